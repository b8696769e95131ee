// The examples' and the guides' folders: beside the program in a folder of its own, then where
// the installed program's share folder keeps them, the source tree's when the program runs from
// its build folder.
#include "ui/resources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#ifndef RICHAG_EXAMPLES_INSTALL_DIR
#define RICHAG_EXAMPLES_INSTALL_DIR "share/richag/examples"
#endif
#ifndef RICHAG_SOURCE_EXAMPLES_DIR
#define RICHAG_SOURCE_EXAMPLES_DIR ""
#endif
#ifndef RICHAG_GUIDES_INSTALL_DIR
#define RICHAG_GUIDES_INSTALL_DIR "share/doc/richag"
#endif
#ifndef RICHAG_SOURCE_GUIDES_DIR
#define RICHAG_SOURCE_GUIDES_DIR ""
#endif

namespace {

bool IsDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The first of exeDir/besideName, exeDir/../installedRelative and source that is a folder.
QString ShippedDirectoryFor(const QString& exeDir, const QString& besideName,
                            const QString& installedRelative, const QString& source) {
    // A folder of its own (the Windows program, installed or unpacked): the files beside it.
    if (!exeDir.isEmpty()) {
        const QString beside = QDir::cleanPath(QDir(exeDir).absoluteFilePath(besideName));
        if (IsDirectory(beside))
            return beside;
    }
    if (!exeDir.isEmpty() && !installedRelative.isEmpty()) {
        const QString installed = QDir::cleanPath(
            QDir(exeDir).absoluteFilePath(QStringLiteral("../") + installedRelative));
        if (IsDirectory(installed))
            return installed;
    }
    if (IsDirectory(source))
        return QDir::cleanPath(QFileInfo(source).absoluteFilePath());
    return {};
}

} // namespace

QString ExamplesDirectoryFor(const QString& exeDir, const QString& installedRelative,
                             const QString& sourceExamples) {
    return ShippedDirectoryFor(exeDir, QStringLiteral("examples"), installedRelative,
                               sourceExamples);
}

QString GuidesDirectoryFor(const QString& exeDir, const QString& installedRelative,
                           const QString& sourceGuides) {
    return ShippedDirectoryFor(exeDir, QStringLiteral("docs"), installedRelative, sourceGuides);
}

QString ExamplesDirectory() {
    return ExamplesDirectoryFor(QCoreApplication::applicationDirPath(),
                                QStringLiteral(RICHAG_EXAMPLES_INSTALL_DIR),
                                QStringLiteral(RICHAG_SOURCE_EXAMPLES_DIR));
}

QString GuidesDirectory() {
    return GuidesDirectoryFor(QCoreApplication::applicationDirPath(),
                              QStringLiteral(RICHAG_GUIDES_INSTALL_DIR),
                              QStringLiteral(RICHAG_SOURCE_GUIDES_DIR));
}

void InstallProgramIcon() {
    // Registers the resource explicitly, which Qt needs when it is linked from a static library.
    // It must come before the icon is loaded from ":/".
    Q_INIT_RESOURCE(richag);
    QApplication::setWindowIcon(QIcon(":/richag.svg"));
}
