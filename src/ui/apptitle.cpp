/*
 * Turns the running executable's path into a title and a file name; while no application object
 * exists the path is empty, and so are both.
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
    // A file "RICHAG.EXE" gives "Richag"; of several extensions just the last is dropped.
    return (name.left(1) + name.mid(1).toLower()).toStdString();
}

std::string ApplicationTitle() {
    return TitleFromPath(ExecutablePath().toStdString());
}

std::string ExeFileName() {
    return QFileInfo(ExecutablePath()).fileName().toStdString();
}
