// The scheme of the linkage: the crank, the slotted lever, the rod and the slider at the initial
// crank angle, fitted into a rectangle, its points and dimensions named, the crank's turning
// marked and, where asked, the motion the course analyses name (the lever's turning, the block's
// sliding along the slot and the Coriolis acceleration). One drawing for the scheme window and
// the class's task sheets; its labels are placed clear of each other and of its lines.
#pragma once

#include "analysis/turn.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// One label the scheme placed: its text and where it was drawn.
struct TSchemeLabel {
    QString Text;
    QRectF Box;
};

// A line the scheme drew that labels keep clear of: a link, a dimension line, an arrow or a
// piece of an arc, named by what it shows ("L1" the crank, "ω1" its arc, "v_rel" the arrow).
struct TSchemeLine {
    QString Name;
    QLineF Line;
};

struct TSchemeDrawing {
    std::vector<TSchemeLabel> Labels;
    std::vector<TSchemeLine> Lines;
};

struct TSchemeStyle {
    double TextPixels = 15; // the labels' height in the painter's units
    bool Motion = true;     // the lever's turning, v_rel and a_cor at the initial angle
};

// The box around the finite points (all zero when none is finite), for fitting a figure.
struct TFiniteBounds {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};
TFiniteBounds FiniteBounds(const std::vector<TPoint2>& points);

// Draws the linkage at crank angle Fi0, scaled to fit the area, with the points O, A, P, B, C,
// S and the dimensions a, b, d, λ, φ0, L1, L2, L3, L22 marked, and the crank's turning ω1.
// Returns what it drew.
TSchemeDrawing DrawMechanismScheme(QPainter& painter, const QRectF& area, const TLinkageDims& dims,
                                   const TSchemeStyle& style = {});
