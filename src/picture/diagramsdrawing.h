// The sheet of the slider's kinematic diagrams: s(phi) at the course's positions, v(phi) and
// a(phi) by the method of chords, each at its scale with its pole and its distance H drawn, over
// the exact curves at the same scales, and the table comparing v_C and a_C by the diagrams and by
// the plans at every position. An A4 page on its side; one routine draws it on any painter, so the
// screen, PNG, SVG and PDF show the same drawing, and the scales hold at the printed size.
#pragma once

#include "analysis/kinematicdiagrams.h"
#include "picture/exportformats.h"

#include <QImage>
#include <QRectF>

class QPainter;

constexpr double DiagramsSheetWidthMm = 297;
constexpr double DiagramsSheetHeightMm = 210;

// What the sheet is drawn for.
struct TDiagramsRequest {
    TLinkageDims Dims;
    TWorkingStroke Working = TWorkingStroke::Slow;
    int Positions = 12;
    double Rpm = 60;
    TLengthUnit Unit = TLengthUnit::Metre;
    TDiagramPoles Poles;
    char Separator = '.';
};

// Draws the sheet into the target, the page kept in proportion and centred; returns the
// diagrams it shows.
TKinematicDiagrams DrawKinematicDiagrams(QPainter& painter, const QRectF& target,
                                         const TDiagramsRequest& request);

// The sheet as every export format takes it: a picture at 150 dots an inch, a document of the
// page's size at the screen's 96, a bare A4 page.
TExportDrawing KinematicDiagramsDrawing(const TDiagramsRequest& request);
