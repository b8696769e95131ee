/*
 * Chooses a paper page for a drawing and draws the finished sheet: the drawing first, then the
 * frame and the title block. SheetPdf takes its page from SheetPageLayout, opens a painter on it
 * and hands over to DrawSheetPage. Both the page choice and the drawing measure against
 * SheetDrawingAreaMm, which in turn rests on TitleBlockMm, so a change to the block's size moves
 * all of them. Geometry is worked out in millimetres and turned into painter units just before
 * drawing. WithNotes wraps a drawing before it goes to the page.
 */
#include "picture/sheetpage.h"

#include "picture/dxf.h"
#include "picture/presenttext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Millimetres in a typographic point: the block's letters are sized on paper.
constexpr double MmPerPoint = 25.4 / 72;

// The block's rows and its left column, millimetres.
constexpr double TitleRowMm = 12;
constexpr double DimensionsRowMm = TitleBlockHeightMm - 2 * TitleRowMm;
constexpr double TitleColumnMm = 125;
constexpr double CellPaddingMm = 2;

// The dots a PDF page is drawn in, per inch.

QSizeF PaperMm(const QPageLayout& layout) {
    return layout.fullRect(QPageLayout::Millimeter).size();
}

// The printed size of a drawing to scale, millimetres.
QSizeF PrintedMm(const TPageDrawing& drawing) {
    return drawing.Size * drawing.MmPerUnit;
}

// Both arguments must be in the same unit: SheetPageLayout compares millimetres, DrawSheetPage
// painter dots. The tolerance keeps rounding from rejecting a drawing exactly as large as the
// area.
bool Holds(const QRectF& area, QSizeF size) {
    return size.width() <= area.width() + 1e-9 && size.height() <= area.height() + 1e-9;
}

QFont BlockFont(double heightMm, bool bold = false) {
    QFont font;
    // The device turns points into dots by its own resolution, so the size is right on paper only
    // where that resolution agrees with the caller's dotsPerMm. A 5 mm face is 5 / 0.3528 = 14.2
    // points.
    font.setPointSizeF(heightMm / MmPerPoint);
    font.setBold(bold);
    return font;
}

} // namespace

// On upright A4, 210 by 297 mm, the block's top is at 252, so the area runs from (25, 10) to (200,
// 247): 175 by 237 mm. On very small paper a side may come out zero or negative, which
// DrawSheetPage tests before drawing.
QRectF SheetDrawingAreaMm(QSizeF paperMm) {
    const QRectF frame(SheetBindingMarginMm, SheetMarginMm,
                       paperMm.width() - SheetBindingMarginMm - SheetMarginMm,
                       paperMm.height() - 2 * SheetMarginMm);
    const QRectF inside = frame.adjusted(SheetMarginMm, SheetMarginMm, -SheetMarginMm, 0);
    return QRectF(inside.topLeft(),
                  QPointF(inside.right(), TitleBlockMm(paperMm).top() - SheetMarginMm));
}

QRectF TitleBlockMm(QSizeF paperMm) {
    const double right = paperMm.width() - SheetMarginMm;
    const double bottom = paperMm.height() - SheetMarginMm;
    const double width =
        std::min(TitleBlockWidthMm, paperMm.width() - SheetBindingMarginMm - SheetMarginMm);
    return QRectF(right - width, bottom - TitleBlockHeightMm, width, TitleBlockHeightMm);
}

QPageLayout SheetPageLayout(const TPageDrawing& drawing) {
    // A square drawing goes upright, since only a strictly greater width turns the page.
    const auto orientation = drawing.Size.width() > drawing.Size.height() ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait;
    const QMarginsF none(0, 0, 0, 0);
    const QPageLayout a4(QPageSize(QPageSize::A4), orientation, none, QPageLayout::Millimeter);
    // The area of A4 on its side is 262 by 150 mm, so a drawing printed 300 mm wide goes to A3.
    // There is no larger step: what A3 cannot hold either is shrunk by DrawSheetPage.
    if (drawing.MmPerUnit > 0 && !drawing.FillsArea &&
        !Holds(SheetDrawingAreaMm(PaperMm(a4)), PrintedMm(drawing)))
        return QPageLayout(QPageSize(QPageSize::A3), orientation, none, QPageLayout::Millimeter);
    return a4;
}

void DrawSheetPage(QPainter& painter, const QRectF& paper, double dotsPerMm,
                   const TPageDrawing& drawing, const TTitleBlock& block) {
    const QSizeF paperMm = paper.size() / dotsPerMm;
    const auto dots = [&](const QRectF& mm) {
        return QRectF(paper.topLeft() + mm.topLeft() * dotsPerMm, mm.size() * dotsPerMm);
    };
    painter.save();
    painter.fillRect(paper, Qt::white);

    // The drawing: filling its area, or centred in it, at its printed size when it is drawn to
    // scale and fits, otherwise as large as the area allows.
    const QRectF area = dots(SheetDrawingAreaMm(paperMm));
    if (drawing.Draw && area.width() > 0 && area.height() > 0) {
        // The inner save keeps the clip, the scale and the pens set by Draw away from the frame,
        // which is drawn in paper dots.
        painter.save();
        painter.setClipRect(area);
        // The drawing gets the area in its own units: at ScreenMmPerPixel the 175 by 237 mm of
        // upright A4 become about 661 by 896.
        if (drawing.FillsArea && drawing.MmPerUnit > 0) {
            const double scale = drawing.MmPerUnit * dotsPerMm;
            painter.translate(area.topLeft());
            painter.scale(scale, scale);
            drawing.Draw(painter, QRectF(QPointF(0, 0), area.size() / scale));
        } else if (drawing.Size.width() > 0 && drawing.Size.height() > 0) {
            double scale = std::min(area.width() / drawing.Size.width(),
                                    area.height() / drawing.Size.height());
            // The true scale replaces the fitted one even where the drawing could be larger. A
            // drawing too big for it keeps the fitted scale, so nothing is cut off.
            if (drawing.MmPerUnit > 0 && Holds(area, PrintedMm(drawing) * dotsPerMm))
                scale = drawing.MmPerUnit * dotsPerMm;
            const QSizeF size = drawing.Size * scale;
            painter.translate(area.center() - QPointF(size.width(), size.height()) / 2);
            painter.scale(scale, scale);
            drawing.Draw(painter, QRectF(QPointF(0, 0), drawing.Size));
        }
        painter.restore();
    }

    // The frame and the title block's lines.
    const QRectF frame = dots(QRectF(SheetBindingMarginMm, SheetMarginMm,
                                     paperMm.width() - SheetBindingMarginMm - SheetMarginMm,
                                     paperMm.height() - 2 * SheetMarginMm));
    const QRectF titleMm = TitleBlockMm(paperMm);
    const QRectF title = dots(titleMm);
    const TDrawnAs frameLines(painter, EDrawn::Frame);
    // Without this the caller's brush would fill the rectangles and cover the drawing.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0.7 * dotsPerMm));
    painter.drawRect(frame);
    painter.drawRect(title);
    painter.setPen(QPen(Qt::black, 0.35 * dotsPerMm));
    // The share keeps room for the right-hand cells: the full 185 mm block gives min(125, 120.25)
    // = 120.25 mm, leaving 64.75 mm for the program and the date.
    const double column = std::min(TitleColumnMm, titleMm.width() * 0.65);
    const auto cell = [&](double x, double y, double w, double h) {
        return dots(QRectF(titleMm.left() + x, titleMm.top() + y, w, h));
    };
    const QRectF titleCell = cell(0, 0, column, TitleRowMm);
    const QRectF programCell = cell(column, 0, titleMm.width() - column, TitleRowMm);
    const QRectF dimensionsCell = cell(0, TitleRowMm, titleMm.width(), DimensionsRowMm);
    const QRectF rpmCell = cell(0, TitleRowMm + DimensionsRowMm, column, TitleRowMm);
    const QRectF dateCell =
        cell(column, TitleRowMm + DimensionsRowMm, titleMm.width() - column, TitleRowMm);
    painter.drawLine(dimensionsCell.topLeft(), dimensionsCell.topRight());
    painter.drawLine(dimensionsCell.bottomLeft(), dimensionsCell.bottomRight());
    painter.drawLine(programCell.topLeft(), programCell.bottomLeft());
    painter.drawLine(dateCell.topLeft(), dateCell.bottomLeft());

    // The texts, each inside its cell.
    const double pad = CellPaddingMm * dotsPerMm;
    const auto text = [&](const QRectF& where, const QFont& font, const QString& what, int flags) {
        painter.setFont(font);
        DrawText(painter, where.adjusted(pad, pad / 2, -pad, -pad / 2), flags | Qt::TextWordWrap,
                 what);
    };
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int centre = Qt::AlignCenter;
    text(titleCell, BlockFont(5, true), block.Title, left);
    text(programCell, BlockFont(3.5), block.Program, centre);
    text(dimensionsCell, BlockFont(2.8), block.Dimensions, left);
    const bool hasRpm = std::isfinite(block.Rpm) && block.Rpm > 0;
    text(rpmCell, BlockFont(3.5),
         hasRpm ? QCoreApplication::translate("SheetPage", "n = %1 об/мин")
                      .arg(PresentText(block.Rpm, TUse::Sheet, block.Separator))
                : QString(),
         left);
    text(dateCell, BlockFont(3.5), block.Date.toString("dd.MM.yyyy"), centre);
    painter.restore();
}

QByteArray SheetPdf(const TPageDrawing& drawing, const TTitleBlock& block) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter first and then the writer, which completes the
        // document in the buffer before bytes is returned.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(SheetPdfDotsPerInch);
        // Resolution and layout are set before the painter starts, as the page's size in dots
        // depends on both. With no margins in the layout, pdf.width() and pdf.height() span the
        // whole paper, at 600 / 25.4 = 23.6 dots a millimetre.
        pdf.setPageLayout(SheetPageLayout(drawing));
        pdf.setTitle(block.Title);
        pdf.setCreator(block.Program);
        QPainter painter(&pdf);
        DrawSheetPage(painter, QRectF(0, 0, pdf.width(), pdf.height()), SheetPdfDotsPerInch / 25.4,
                      drawing, block);
    }
    return bytes;
}

QString DimensionsLine(const TLinkageDims& dims, char separator) {
    const auto number = [separator](double value) {
        return PresentText(value, TUse::Sheet, separator);
    };
    return "a = " + number(dims.a) + ",  b = " + number(dims.b) + ",  d = " + number(dims.d) +
           ",  λ = " + number(Degrees(dims.Lambda)) + "°,  φ0 = " + number(Degrees(dims.Fi0)) +
           "°,  L1 = " + number(dims.L1) + ",  L2 = " + number(dims.L2) +
           ",  L3 = " + number(dims.L3);
}

namespace {

// The notes' lines: one every NoteLineHeight units, in a face NoteFontHeight units high.
constexpr double NoteLineHeight = 15;
constexpr int NoteFontHeight = 11;
constexpr double NoteMargin = 6;

} // namespace

double NotesHeight(const QStringList& notes) {
    // Three notes take 6 + 3 * 15 = 51 units.
    return notes.isEmpty() ? 0 : NoteMargin + NoteLineHeight * notes.size();
}

void DrawNotes(QPainter& painter, const QRectF& band, const QStringList& notes) {
    painter.save();
    QFont font("Liberation Sans");
    font.setPixelSize(NoteFontHeight);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Half the margin goes above the lines and half stays below: three lines start at 3, 18 and 33
    // and end at 48 of 51. A long note is not wrapped, as each has just one line's height.
    for (qsizetype i = 0; i < notes.size(); ++i)
        painter.drawText(QRectF(band.left() + NoteMargin,
                                band.top() + NoteMargin / 2 + NoteLineHeight * double(i),
                                band.width() - 2 * NoteMargin, NoteLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, notes[i]);
    painter.restore();
}

TPageDrawing WithNotes(const TPageDrawing& drawing, const QStringList& notes) {
    const double band = NotesHeight(notes);
    if (band == 0)
        return drawing;
    TPageDrawing noted = drawing;
    noted.Size = QSizeF(drawing.Size.width(), drawing.Size.height() + band);
    // The lambda owns copies of the notes and of the old Draw, so the result may outlive both
    // arguments.
    noted.Draw = [draw = drawing.Draw, notes, band](QPainter& painter, const QRectF& target) {
        DrawNotes(painter, QRectF(target.left(), target.top(), target.width(), band), notes);
        painter.save();
        painter.translate(target.left(), target.top() + band);
        // The wrapped drawing still gets a rectangle starting at (0, 0), shorter by the band; the
        // height stops at zero when the target is lower than the band.
        draw(painter, QRectF(0, 0, target.width(), std::max(0.0, target.height() - band)));
        painter.restore();
    };
    return noted;
}
