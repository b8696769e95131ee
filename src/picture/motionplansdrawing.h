// The sheet of the plans of velocities and accelerations at one crank position: the two plans as
// the graphical method builds them, each to a round scale written on the sheet, with the letters
// of the textbooks placed clear of each other and of the vectors, and the table of every value
// beside them. The sheet is an A4 page on its side; one routine draws it on any painter, so the
// screen, PNG, SVG and PDF show the same drawing, and the scales hold at the printed size.
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/motionplans.h"
#include "analysis/scales.h"
#include "analysis/turn.h"
#include "picture/exportformats.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPainter;

// The printed size of the sheet, millimetres.
constexpr double PlansSheetWidthMm = 297;
constexpr double PlansSheetHeightMm = 210;

// The sheet takes the student's mu_v and mu_a, (m/s)/mm and (m/s^2)/mm; where one is not given,
// the round value of the course's series that fits the plan's room.

// A letter of a plan as placed, and a line the letters keep clear of.
struct TPlansLetter {
    QString Text; // the letter and its subscript: "p1", "s4", "π"
    QRectF Box;
};
struct TPlansLine {
    QString Name; // "pc", "n4c": from the point to the point
    QLineF Line;
};

// What a drawn sheet shows: the plans, and their scales in (m/s)/mm and (m/s^2)/mm at the
// printed size (NaN without a plan); the letters of both plans and the lines drawn on them, in
// the painter's units.
struct TPlansSheet {
    TMotionPlans Plans;
    double VelocityScale = 0;
    double AccelerationScale = 0;
    std::vector<TPlansLetter> Labels;
    std::vector<TPlansLine> Lines;
};

// The parts of a sheet: what stays as the crank turns (the frames, the captions' titles, the
// notes, the table's letters, units and rules, all the same at every angle where the mechanism
// is assembled, and the frames alone where it is not) and what moves with the crank. They do
// not overlap: the still part drawn first and the moving one over it give the whole sheet.
enum TSheetParts : unsigned { SheetStill = 1, SheetMoving = 2, SheetWhole = 3 };

// Draws the sheet for the crank angle phi (radians, Fi0 included) into the target, the page kept
// in proportion and centred, its numbers with the decimal separator given; only the parts asked
// for (a mask of TSheetParts). A course position's name ("5'") is written beside φ when given.
TPlansSheet DrawMotionPlans(QPainter& painter, const QRectF& target, const TLinkageDims& dims,
                            double phi, double rpm, TLengthUnit unit, char separator = '.',
                            const TCourseScales& scales = {}, const std::string& position = {},
                            unsigned parts = SheetWhole);

// The round scale the sheet takes for mu_v or mu_a at the crank angle phi (radians, Fi0 included)
// where none is given; nothing for another scale or where the linkage does not assemble.
std::optional<double> PlansSheetScale(TScaleKind kind, const TLinkageDims& dims, double phi,
                                      double rpm, TLengthUnit unit);

// The sheet as a picture of the size given, and as every export format takes it: a picture at
// 150 dots an inch, a document of the page's size at the screen's 96, a bare A4 page.
QImage MotionPlansImage(const TLinkageDims& dims, double phi, double rpm, TLengthUnit unit,
                        int width, int height, char separator = '.',
                        const TCourseScales& scales = {}, const std::string& position = {});
TExportDrawing MotionPlansDrawing(const TLinkageDims& dims, double phi, double rpm,
                                  TLengthUnit unit, char separator = '.',
                                  const TCourseScales& scales = {},
                                  const std::string& position = {});
