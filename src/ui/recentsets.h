// The dimension sets opened or saved last, most recent first, kept in the program's settings
// between runs.
#pragma once

#include <string>
#include <vector>

inline constexpr int RecentSetsMax = 8;

// The list as kept: absolute names (the system's own, as files/fileaccess.h takes them), at most
// RecentSetsMax, no name twice. A name that is text is kept as text, as it always was; one that
// is not (bytes that are no UTF-8, on Linux) is kept as its bytes, percent-encoded in a text, so
// it opens again as named.
std::vector<std::string> RecentSets();
// Puts the file first (moving it up when it is there already) and drops the oldest beyond the
// limit.
void AddRecentSet(const std::string& file);
void RemoveRecentSet(const std::string& file);
