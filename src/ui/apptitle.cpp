/*
 * Derives the names the program shows for itself from the path of its executable; without an
 * application object they come out empty.
 */
#include "ui/apptitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString ExecutablePath() {
    if (QCoreApplication::instance() == nullptr)
        return {};
    return QCoreApplication::applicationFilePath();
}

} // namespace

std::string TitleFromPath(std::string_view path) {
    const QString name = QFileInfo(QString::fromUtf8(path.data(), path.size())).completeBaseName();
    if (name.isEmpty())
        return {};
    // The first letter stays as it is and the rest goes to lower case: "RICHAG.exe" gives
    // "Richag", "richag" stays "richag".
    return (name.left(1) + name.mid(1).toLower()).toStdString();
}

std::string ApplicationTitle() {
    return TitleFromPath(ExecutablePath().toStdString());
}

std::string ExeFileName() {
    // On Windows the program's file is "richag.exe"; the box names it as on other systems.
    QString name = QFileInfo(ExecutablePath()).fileName();
#ifdef _WIN32
    if (name.endsWith(".exe", Qt::CaseInsensitive))
        name.chop(4);
#endif
    return name.toStdString();
}
