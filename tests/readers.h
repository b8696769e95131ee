// What a test reads its pictures back with, where the system differs. Qt looks for its image
// format plugins (the GIF reader among them) beside the program only once an application object
// exists; on Windows, where no system folder of Qt's plugins holds them, a test without one finds
// them beside itself after FindImagePluginsBesideTest(). An SVG's rendered size comes from
// Debian's rsvg-convert where it is (a reader of its own), else from QtSvg's renderer.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "testprogram.h"

#ifdef _WIN32
#include <QSvgRenderer>
#else
#include <QImage>
#endif

inline void FindImagePluginsBesideTest() {
#ifdef _WIN32
    QCoreApplication::addLibraryPath(QFileInfo(TestProgramPath()).absolutePath());
#endif
}

// The size an SVG reader renders the file at; an empty size with the reason when it could not.
inline QSize RenderedSvgSize(const QString& file, QString& reason) {
#ifdef _WIN32
    const QSvgRenderer renderer(file);
    if (!renderer.isValid())
        reason = "QtSvg could not read " + file;
    return renderer.defaultSize();
#else
    const QTemporaryDir temp;
    const QString rendered = temp.filePath("rendered.png");
    QProcess convert;
    convert.start("rsvg-convert", {file, "-o", rendered});
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0) {
        reason = "rsvg-convert: " + QString::fromUtf8(convert.readAllStandardError());
        return {};
    }
    return QImage(rendered, "PNG").size();
#endif
}
