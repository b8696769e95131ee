// The examples' folder: beside the program in a folder of its own, then where the installed
// program's share folder keeps them, the source tree's when the program runs from its build
// folder.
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

namespace {

bool IsDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString ExamplesDirectoryFor(const QString& exeDir, const QString& installedRelative,
                             const QString& sourceExamples) {
    // A folder of its own (the Windows program, installed or unpacked): the examples beside it.
    if (!exeDir.isEmpty()) {
        const QString beside = QDir::cleanPath(QDir(exeDir).absoluteFilePath("examples"));
        if (IsDirectory(beside))
            return beside;
    }
    if (!exeDir.isEmpty() && !installedRelative.isEmpty()) {
        const QString installed = QDir::cleanPath(
            QDir(exeDir).absoluteFilePath(QStringLiteral("../") + installedRelative));
        if (IsDirectory(installed))
            return installed;
    }
    if (IsDirectory(sourceExamples))
        return QDir::cleanPath(QFileInfo(sourceExamples).absoluteFilePath());
    return {};
}

QString ExamplesDirectory() {
    return ExamplesDirectoryFor(QCoreApplication::applicationDirPath(),
                                QStringLiteral(RICHAG_EXAMPLES_INSTALL_DIR),
                                QStringLiteral(RICHAG_SOURCE_EXAMPLES_DIR));
}

void InstallProgramIcon() {
    Q_INIT_RESOURCE(richag);
    QApplication::setWindowIcon(QIcon(":/richag.svg"));
}
