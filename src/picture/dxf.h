// A drawing as a DXF document for finishing in a CAD program: what a painter draws on it is
// recorded as lines, polylines, circles, arcs, solid hatches and texts, in millimetres at 1:1 (a
// unit of the painter is a pixel at 96 dots an inch), y up. The drawings say what they draw
// (TDrawnAs), and each entity goes on the layer of that kind; texts go on TEXT in a text style
// naming the drawing's font file. The file is of version R2007 (AC1021), its texts in UTF-8.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// What a drawing draws, each kind a layer of the DXF document.
enum class EDrawn { Other, Links, Paths, Vectors, Dimensions, Centres, Frame, Plots, Text };

struct TDxfLayer {
    EDrawn Kind;
    const char* Name; // "LINKS"
    int Colour;       // the standard colour number: 1 red, 3 green, 7 black on white
    int LineWeight;   // hundredths of a millimetre, one of the standard weights
};

// The layers, a row per kind.
const std::vector<TDxfLayer>& DxfLayers();
const TDxfLayer& DxfLayer(EDrawn kind);

// While it lives, what the painter draws is of the kind given (the innermost one counts). On a
// painter of anything but a DXF document it does nothing.
class TDrawnAs {
public:
    TDrawnAs(QPainter& painter, EDrawn kind);
    ~TDrawnAs();
    TDrawnAs(const TDrawnAs&) = delete;
    TDrawnAs& operator=(const TDrawnAs&) = delete;

private:
    class TDxfEngine* Engine_;
};

// Draws a text in a rectangle as QPainter::drawText does. A DXF document keeps the text's
// horizontal alignment, so that it stays centred or right-aligned where a CAD program sets it in
// another font.
void DrawText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
              QRectF* bounds = nullptr);

// The DXF document of a drawing `size` pixels large, drawn by `draw`.
QByteArray DxfBytes(QSizeF size, const std::function<void(QPainter&)>& draw);

// Millimetres per unit of the painter a DXF document is drawn with.
constexpr double DxfMmPerUnit = 25.4 / 96;
