// The bytes of the picture files the program writes beside BMP: a PNG of a finished picture, and
// an SVG of a drawing made on a painter. Every SVG has its size as its view box, in pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <string>

class QPainter;

QByteArray PngBytes(const QImage& image);

// Runs `draw` on a painter over an SVG document of the given size.
QByteArray SvgBytes(QSize size, const std::string& title,
                    const std::function<void(QPainter&)>& draw);
