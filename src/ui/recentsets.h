// The dimension sets opened or saved last, most recent first, kept in the program's settings
// between runs.
#pragma once

#include <QStringList>

inline constexpr int RecentSetsMax = 8;

// The list as kept: absolute paths, at most RecentSetsMax, no path twice.
QStringList RecentSets();
// Puts the file first (moving it up when it is there already) and drops the oldest beyond the
// limit.
void AddRecentSet(const QString& file);
void RemoveRecentSet(const QString& file);
