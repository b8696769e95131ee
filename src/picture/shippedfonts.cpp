/*
 * Registers the .ttf and .otf files of the fonts folder with Qt in name order, counting only those
 * it accepts.
 */
#include "picture/shippedfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

int AddFontsBesideProgram() {
    const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath("fonts"));
    int added = 0;
    for (const QString& name : folder.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0)
            ++added;
    return added;
}
