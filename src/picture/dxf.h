// A drawing as a DXF document for finishing in a CAD program: what a painter draws on it is
// recorded as lines, polylines, circles, arcs, solid fills and texts, in millimetres at 1:1
// (a unit of the painter is a pixel at 96 dots an inch), y up. Each entity goes on the layer of
// its kind, told by the pen the drawings already use: texts on TEXT, dashed and dotted lines
// (axes, guides and the points' paths) on PATHS, wide lines (the links) on LINKS, other coloured
// lines and fills (the vectors and their heads) on VECTORS, thin black and grey lines on
// DIMENSIONS. The file is of version R12, which every CAD program opens; its texts keep every
// letter beyond ASCII as a \U+ escape.
#pragma once

#include <QByteArray>
#include <QSizeF>

#include <functional>

class QPainter;

// The DXF document of a drawing `size` pixels large, drawn by `draw`.
QByteArray DxfBytes(QSizeF size, const std::function<void(QPainter&)>& draw);

// Millimetres per unit of the painter a DXF document is drawn with.
constexpr double DxfMmPerUnit = 25.4 / 96;
