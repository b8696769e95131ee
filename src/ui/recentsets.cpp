/*
 * Keeps the list of recent files in QSettings, with no copy in memory: each change reads it with
 * RecentSets, edits it and writes it back through Keep.
 */
#include "ui/recentsets.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char* const RecentKey = "sets/recent";

QString Absolute(const QString& file) {
    return QFileInfo(file).absoluteFilePath();
}

void Keep(QStringList list) {
    // Of equal paths the first stays, so the most recent place survives, and trimming then takes
    // the oldest from the end.
    list.removeDuplicates();
    while (list.size() > RecentSetsMax)
        list.removeLast();
    QSettings().setValue(RecentKey, list);
}

} // namespace

QStringList RecentSets() {
    QStringList list = QSettings().value(RecentKey).toStringList();
    list.removeAll(QString());
    list.removeDuplicates();
    return list.mid(0, RecentSetsMax);
}

void AddRecentSet(const QString& file) {
    const QString path = Absolute(file);
    QStringList list = RecentSets();
    list.removeAll(path);
    list.prepend(path);
    Keep(list);
}

void RemoveRecentSet(const QString& file) {
    QStringList list = RecentSets();
    // Removes the entry both as given and as an absolute path, so either form of the name works.
    list.removeAll(file);
    list.removeAll(Absolute(file));
    Keep(list);
}
