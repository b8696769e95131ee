// The plan of positions: the linkage drawn in the course's positions (N equal steps of the crank
// from the start of the working stroke, and its end with a prime), numbered at P, B and C, with the
// two extreme positions in bold, the paths of B and C, the guide, the ground at O and A and a scale
// bar. One routine draws on any painter, so the screen, PNG, SVG and PDF show the same plan.
//
// The numbers stay legible where positions crowd: points drawn at one spot share one label
// ("1, 11"), and every label is placed where it overlaps no other, near its point when there is
// room and farther out with a leader line when there is not. A slider stroke short beside the
// drawing is shown again, enlarged, in a boxed inset with the slider's positions and numbers.
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/positions.h"
#include "analysis/turn.h"
#include "picture/exportformats.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPainter;

// Millimetres of the printed plan per unit of the target: a picture at the screen's 96 dots an
// inch, where mu_l (m/mm) holds.
constexpr double PlanMmPerPixel = 25.4 / 96;

// The inset appears when the stroke is shorter than this fraction of the drawing's width.
constexpr double PlanInsetStrokeFraction = 0.25;

// A text written on the plan: a position's numbers, "s min", "s max", "O" or "A".
struct TPlanLabel {
    QString Text;
    QPointF Anchor;       // the point it names, on the target
    QRectF Rect;          // where its text stands, on the target
    bool InInset = false; // it names a slider position in the inset
    bool Leader = false;  // set away from its point, with a line to it
};

struct TPlanLayout {
    std::vector<TCoursePosition> Positions; // in their order, the prime one after its step
    std::vector<double> PhiDeg;             // the crank angle of each position, degrees
    std::vector<int> Skipped; // indices of positions where the linkage cannot be assembled
    // What DrawPositionPlan placed: the labels, the drawing's scale (target units per length
    // unit), and the inset's frame and scale (an empty frame when there is no inset).
    std::vector<TPlanLabel> Labels;
    double Scale = 0;
    double LengthScale = 0; // mu_l, m/mm: the one typed or the round value that fits
    QRectF Inset;
    double InsetScale = 0;
};

// The course's positions for N steps and the working stroke, and which of them cannot be
// assembled.
TPlanLayout PlanPositions(const TLinkageDims& dims, int positions,
                          TWorkingStroke working = TWorkingStroke::Slow);

// Draws the plan into the target rectangle with a margin, whatever the dimensions' scale, at the
// mu_l given (m/mm of the target at PlanMmPerPixel) or at the round value of the course's series
// that fits; the scale and each link's length in mm are written beside the scale bar.
// Skipped positions are listed under the drawing; the scale bar says the length unit; numbers
// with the decimal separator given.
TPlanLayout DrawPositionPlan(QPainter& painter, const QRectF& target, const TLinkageDims& dims,
                             int positions, TLengthUnit unit = TLengthUnit::Metre,
                             char separator = '.', TWorkingStroke working = TWorkingStroke::Slow,
                             std::optional<double> lengthScale = std::nullopt);

// The plan as a white picture of the given size, and as every export format takes it: a picture
// or document of that size, a bare page of that size in points.
QImage PlanImage(const TLinkageDims& dims, int positions, int width, int height,
                 TLengthUnit unit = TLengthUnit::Metre, char separator = '.',
                 TWorkingStroke working = TWorkingStroke::Slow,
                 std::optional<double> lengthScale = std::nullopt);
TExportDrawing PlanDrawing(const TLinkageDims& dims, int positions, int width, int height,
                           TLengthUnit unit = TLengthUnit::Metre, char separator = '.',
                           TWorkingStroke working = TWorkingStroke::Slow,
                           std::optional<double> lengthScale = std::nullopt);
