#include "ui/recentsets.h"

#include "core/system.h"
#include "files/fileaccess.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const char* const RecentKey = "sets/recent";

// Whether the name is text: shown and kept as a string, it gives the same name back.
bool IsText(const std::string& name) {
    return NameOfQString(QStringOfName(name)) == name;
}

std::string Absolute(const std::string& file) {
    if (IsText(file))
        return NameOfQString(QFileInfo(QStringOfName(file)).absoluteFilePath());
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(PathOfName(file), ec);
    return ec ? file : NameOfPath(path.lexically_normal());
}

// An entry of the settings' list: the name as text, or, for a name that is not text, its bytes
// percent-encoded after BytesMark. Every name kept is absolute, so no text entry begins so (a
// POSIX name begins with "/", a Windows one with its drive or "//"); the settings file holds
// texts alone.
const QString BytesMark = QStringLiteral("bytes:");

QString Entry(const std::string& name) {
    if (IsText(name))
        return QStringOfName(name);
    return BytesMark + QString::fromLatin1(QByteArray::fromStdString(name).toPercentEncoding("/"));
}

std::string NameOfEntry(const QString& entry) {
    if (entry.startsWith(BytesMark))
        return QByteArray::fromPercentEncoding(entry.mid(BytesMark.size()).toLatin1())
            .toStdString();
    return NameOfQString(entry);
}

void Remove(std::vector<std::string>& list, const std::string& name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

void Keep(const std::vector<std::string>& list) {
    QStringList entries;
    for (const std::string& name : list)
        if (entries.size() < RecentSetsMax)
            entries.append(Entry(name));
    QSettings().setValue(RecentKey, entries);
}

} // namespace

std::vector<std::string> RecentSets() {
    std::vector<std::string> list;
    for (const QString& entry : QSettings().value(RecentKey).toStringList()) {
        const std::string name = NameOfEntry(entry);
        if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end() &&
            int(list.size()) < RecentSetsMax)
            list.push_back(name);
    }
    return list;
}

void AddRecentSet(const std::string& file) {
    const std::string path = Absolute(file);
    std::vector<std::string> list = RecentSets();
    Remove(list, path);
    list.insert(list.begin(), path);
    Keep(list);
}

void RemoveRecentSet(const std::string& file) {
    std::vector<std::string> list = RecentSets();
    Remove(list, file);
    Remove(list, Absolute(file));
    Keep(list);
}
