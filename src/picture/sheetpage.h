// A drawing on a paper page, as it is printed and saved as PDF: an A4 or A3 page in a frame with
// a title block in its bottom right corner (the drawing's name, the program, the dimensions, n
// and the date), the drawing scaled to fit the area above the block. One routine draws the page
// on any painter, so the printer and the PDF file get the same page.
#pragma once

#include "analysis/linkmotion.h"

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QPainter;

// What the title block says.
struct TTitleBlock {
    QString Title;        // the drawing's name: "План положений"
    QString Program;      // "richag 1.0.0"
    QString Dimensions;   // the dimensions line, as DimensionsLine says it
    double Rpm = 0;       // n, rpm; not finite (or not positive) where the drawing has no n
    char Separator = '.'; // the decimal separator n is written with
    QDate Date;
};

// A drawing as a page takes it, in one of three ways:
// - fitted: drawn into the rectangle (0, 0, Size), scaled as large as the area above the block
//   allows (a window's plots);
// - to scale (MmPerUnit > 0): drawn into (0, 0, Size) at Size * MmPerUnit millimetres where the
//   page holds it, its written scales holding on paper (the sheet of plans);
// - filling (FillsArea, MmPerUnit > 0): drawn into the whole area, given in units of MmPerUnit
//   millimetres, so that a drawing that lays itself out for any rectangle and writes its own
//   scales uses the page and keeps them true (the plan of positions, the force sheet). Size
//   then only says its shape.
struct TPageDrawing {
    QSizeF Size;
    double MmPerUnit = 0;
    bool FillsArea = false;
    std::function<void(QPainter&, const QRectF&)> Draw;
};

// The drawing with lines of text above it, one a line: what it was drawn for (the position, the
// given values) and what it found, so that a saved or printed sheet carries what the window
// shows beside it. The drawing's size grows by the lines' band; no lines, no band.
TPageDrawing WithNotes(const TPageDrawing& drawing, const QStringList& notes);
// The height of that band, in the drawing's units, and the lines written into a band.
double NotesHeight(const QStringList& notes);
void DrawNotes(QPainter& painter, const QRectF& band, const QStringList& notes);

// Millimetres per pixel of a drawing laid out for the screen at 96 dots an inch.
constexpr double ScreenMmPerPixel = 25.4 / 96;

// The frame's margins and the title block's size on the paper, millimetres.
constexpr double SheetBindingMarginMm = 20; // on the left, where sheets are bound
constexpr double SheetMarginMm = 5;
constexpr double TitleBlockWidthMm = 185;
constexpr double TitleBlockHeightMm = 40;

// The page for a drawing: landscape where the drawing is wider than tall; A4, or A3 for a
// drawing to scale (not filling) whose printed size A4 cannot hold above the title block. No
// margins: the frame is drawn on the page itself.
QPageLayout SheetPageLayout(const TPageDrawing& drawing);

// Where the drawing goes on a paper of the given size (millimetres): inside the frame, above
// the title block. And the title block's own rectangle.
QRectF SheetDrawingAreaMm(QSizeF paperMm);
QRectF TitleBlockMm(QSizeF paperMm);

// Draws the page on a painter whose origin is the paper's top left corner: `paper` is the
// paper's rectangle in the painter's units, `dotsPerMm` how many of them make a millimetre.
void DrawSheetPage(QPainter& painter, const QRectF& paper, double dotsPerMm,
                   const TPageDrawing& drawing, const TTitleBlock& block);

// The resolution the sheets' PDF documents are drawn at.
constexpr int SheetPdfDotsPerInch = 600;

// The page as a one-page PDF document, on the page SheetPageLayout chooses.
QByteArray SheetPdf(const TPageDrawing& drawing, const TTitleBlock& block);

// The dimensions as the drawings say them: "a = 0.1,  b = 0.35, ..." with the separator given,
// the angles in degrees.
QString DimensionsLine(const TLinkageDims& dims, char separator);
