#include "picture/imagefiles.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(QSize size, const std::string& title,
                    const std::function<void(QPainter&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // At the screen's 96 dots an inch, readers show the document at its size in pixels.
    svg.setResolution(96);
    svg.setTitle(QString::fromStdString(title));
    QPainter painter(&svg);
    draw(painter);
    painter.end();
    // The generator writes the size in millimetres to three decimals, which readers turn back
    // into pixels a hair above the whole number and round up (1000 x 750 shown as 1000 x 751):
    // the size is written in pixels instead, exactly.
    const QByteArray written = "<svg width=\"";
    const qsizetype start = bytes.indexOf(written);
    const qsizetype end = bytes.indexOf('\n', start);
    if (start >= 0 && end > start)
        bytes.replace(start, end - start,
                      "<svg width=\"" + QByteArray::number(size.width()) + "\" height=\"" +
                          QByteArray::number(size.height()) + "\"");
    return bytes;
}
