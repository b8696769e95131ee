// The force sheet drawn for one crank position: the rod-slider group, the block-lever group and
// the crank drawn apart with every force as a scaled arrow (given, inertia, reactions), the force
// polygon of each to a round scale, and the Zhukovsky lever (the plan of velocities turned through
// 90 degrees with the forces at the images of their points). One routine draws on any painter, so
// the screen, PNG, SVG and PDF show the same sheet.
//
// The names of the forces and of the lever's points stay legible where they crowd: every label of
// a panel is placed where it overlaps no other, beside its point when there is room and farther out
// with a leader line when there is not, and always inside its panel; the force arrows end above
// the panel's line of text.
#pragma once

#include "analysis/forces.h"

#include <QByteArray>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;

// A round scale: 1, 2 or 5 times a power of ten, the smallest not below `atLeast`.
double RoundScale(double atLeast);

// A name written on a panel of the sheet: a force's at its arrow, or a point's on the lever.
struct TSheetLabel {
    QString Text;
    QPointF Anchor;      // what it names: the arrow's tip, a polygon side's middle or a point
    QRectF Rect;         // where its text stands, on the target
    bool Leader = false; // set away from its anchor, with a line to it
};

// One panel of the sheet: its frame on the target, the labels placed in it, the force arrows
// drawn in it and the line of text at its bottom (the scale, on the lever the moments too).
struct TSheetPanel {
    QRectF Frame;
    std::vector<TSheetLabel> Labels;
    std::vector<QLineF> Arrows;
    QRectF Note;
    // On a force polygon: its mu_F, N/mm, and where each force's length in mm is written.
    double Scale = 0;
    std::vector<QRectF> Lengths;
};

// What DrawForceSheet drew: the group 4-5, its polygon, the group 2-3, its polygon, the crank
// and the Zhukovsky lever; no panels when the linkage is not assembled.
struct TForceSheetLayout {
    std::vector<TSheetPanel> Panels;
};

// Draws the sheet into the target rectangle, its numbers with the decimal separator given, the
// force polygons at the mu_F given (N/mm of the target at the screen's 96 dots an inch), else at
// the round value of the course's series that fits each. Without assembly only a line saying so.
TForceSheetLayout DrawForceSheet(QPainter& painter, const QRectF& target,
                                 const TForceDetail& detail, char separator = '.',
                                 std::optional<double> forceScale = std::nullopt);

// A drawing made on a painter as the bytes of a PNG picture (white background) or an SVG
// document of the given size in pixels. (PDF pages: picture/sheetpage.h.)
QByteArray DrawingPng(QSize size, const std::function<void(QPainter&)>& draw);
QByteArray DrawingSvg(QSize size, const std::string& title,
                      const std::function<void(QPainter&)>& draw);
