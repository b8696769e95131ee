#include "ui/resources.h"

#include <QCoreApplication>
#include <QDir>

std::string ExamplesDirectory() {
    const QDir installed(QCoreApplication::applicationDirPath() + "/../share/richag/examples");
    if (installed.exists())
        return installed.absolutePath().toStdString();
    return RICHAG_SOURCE_EXAMPLES_DIR;
}
