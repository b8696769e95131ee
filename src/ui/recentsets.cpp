#include "ui/recentsets.h"

#include "core/system.h"
#include "files/fileaccess.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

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

// An entry of the settings' list: a string, or the name's bytes when it is not text.
QVariant Entry(const std::string& name) {
    if (IsText(name))
        return QStringOfName(name);
    return QByteArray::fromStdString(name);
}

std::string NameOfEntry(const QVariant& entry) {
    if (entry.typeId() == QMetaType::QByteArray)
        return entry.toByteArray().toStdString();
    return NameOfQString(entry.toString());
}

void Remove(std::vector<std::string>& list, const std::string& name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

void Keep(const std::vector<std::string>& list) {
    QVariantList entries;
    for (const std::string& name : list)
        if (entries.size() < RecentSetsMax)
            entries.append(Entry(name));
    QSettings().setValue(RecentKey, entries);
}

} // namespace

std::vector<std::string> RecentSets() {
    std::vector<std::string> list;
    for (const QVariant& entry : QSettings().value(RecentKey).toList()) {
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
