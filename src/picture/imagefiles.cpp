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
    return bytes;
}
