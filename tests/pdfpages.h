// Reading a PDF file back with the system's own readers (poppler's pdfinfo and pdftotext): the
// page count, the first page's size with the paper's name, and the text; and the first page as
// a picture (poppler's pdftoppm).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct TPdfPage {
    int Pages = 0;
    double WidthPt = 0, HeightPt = 0;
    QString Paper; // "A4", "A3", or empty for another size
    QString Text;  // whitespace runs made single spaces
};

inline QString RunReader(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline TPdfPage ReadPdfPage(const QString& path) {
    TPdfPage page;
    const QString info = RunReader("pdfinfo", {path});
    const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)").match(info);
    page.Pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const QRegularExpressionMatch size =
        QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+) pts(?: \\((\\w+)\\))?").match(info);
    if (size.hasMatch()) {
        page.WidthPt = size.captured(1).toDouble();
        page.HeightPt = size.captured(2).toDouble();
        page.Paper = size.captured(3);
    }
    page.Text = RunReader("pdftotext", {path, "-"}).simplified();
    return page;
}

inline TPdfPage ReadPdfPage(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    file.close();
    return ReadPdfPage(path);
}

// The first page drawn at the given dots an inch.
inline QImage RenderPdfPage(const QString& path, int dotsPerInch) {
    const QString stem = path + "-page";
    RunReader("pdftoppm", {"-r", QString::number(dotsPerInch), "-png", "-singlefile", path, stem});
    QImage image(stem + ".png");
    QFile::remove(stem + ".png");
    return image;
}

// How much of a rectangle of the picture is not white, from 0 to 1.
inline double InkIn(const QImage& image, const QRect& rect) {
    const QRect within = rect & image.rect();
    if (within.isEmpty())
        return 0;
    int ink = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++ink;
    return double(ink) / (within.width() * within.height());
}
