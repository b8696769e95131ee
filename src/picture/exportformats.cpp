/*
 * Turns a drawing, given as a size, a draw callback and optional page data, into the bytes of a
 * PNG, SVG, PDF or DXF. One table pairs each format's texts with its writer, and the lookups and
 * dialog texts read that table, so a caller finds a row and calls its Write. The PDF and DXF
 * writers prefer a titled sheet, then a bare page, then the screen size, and WritePdfPages chooses
 * the same way page by page. WithNotes acts before the writers: it wraps the callbacks, so no
 * writer has to know about notes.
 */
#include "picture/exportformats.h"

#include "core/translate.h"
#include "picture/dxf.h"
#include "picture/imagefiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cctype>
#include <stdexcept>

namespace {

// The fill has to come before the painter, because a new QImage starts with undefined pixels. The
// ground is white here whatever WhiteGround says.
QImage DrawnImage(const TExportDrawing& drawing) {
    QImage image(drawing.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.Draw(painter, QRectF(QPointF(0, 0), drawing.Size));
    return image;
}

QByteArray WritePng(const TExportDrawing& drawing) {
    return PngBytes(drawing.Picture ? drawing.Picture() : DrawnImage(drawing));
}

QByteArray WriteSvg(const TExportDrawing& drawing) {
    const QRectF area(QPointF(0, 0), drawing.Size);
    return SvgBytes(drawing.Size, drawing.Title.toStdString(), [&](QPainter& painter) {
        if (drawing.WhiteGround)
            painter.fillRect(area, Qt::white);
        drawing.Draw(painter, area);
    });
}

QByteArray BarePdf(const TExportDrawing& drawing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter first and the writer second, so the document is
        // finished in the buffer before bytes is returned.
        QPdfWriter pdf(&buffer);
        // At 72 dots an inch a device unit is one point: a drawing 800 pixels wide gets a page 800
        // points wide and fills it without scaling.
        pdf.setResolution(72);
        if (drawing.BarePage)
            pdf.setPageLayout(*drawing.BarePage);
        else {
            pdf.setPageSize(QPageSize(QSizeF(drawing.Size), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        }
        pdf.setTitle(drawing.Title);
        QPainter painter(&pdf);
        // A bare page's width and height are read only now, since they follow from the layout and
        // resolution set above.
        drawing.Draw(painter, drawing.BarePage ? QRectF(0, 0, pdf.width(), pdf.height())
                                               : QRectF(QPointF(0, 0), drawing.Size));
    }
    return bytes;
}

QByteArray WritePdf(const TExportDrawing& drawing) {
    return drawing.Page ? SheetPdf(*drawing.Page, drawing.Block) : BarePdf(drawing);
}

// The drawing for a CAD program: a page with its title block at its size on paper, a bare page
// (a sheet drawn to scale) filled at its size on paper, a drawing without either at its size on
// the screen.
QByteArray WriteDxf(const TExportDrawing& drawing) {
    if (drawing.Page) {
        // The full sheet counts here, margins included. Dividing by DxfMmPerUnit turns millimetres
        // into drawing units, and DrawSheetPage gets the matching factor, units per millimetre.
        const QSizeF paperMm =
            SheetPageLayout(*drawing.Page).fullRect(QPageLayout::Millimeter).size();
        const QSizeF size = paperMm / DxfMmPerUnit;
        return DxfBytes(size, [&](QPainter& painter) {
            DrawSheetPage(painter, QRectF(QPointF(0, 0), size), 1 / DxfMmPerUnit, *drawing.Page,
                          drawing.Block);
        });
    }
    if (drawing.BarePage) {
        const QSizeF size =
            drawing.BarePage->fullRect(QPageLayout::Millimeter).size() / DxfMmPerUnit;
        return DxfBytes(
            size, [&](QPainter& painter) { drawing.Draw(painter, QRectF(QPointF(0, 0), size)); });
    }
    return DxfBytes(QSizeF(drawing.Size), [&](QPainter& painter) {
        drawing.Draw(painter, QRectF(QPointF(0, 0), drawing.Size));
    });
}

} // namespace

QByteArray WritePdfPages(const std::vector<TExportDrawing>& drawings) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(SheetPdfDotsPerInch);
        // One painter serves the whole document. It begins with the first page, so with an empty
        // list it never begins.
        QPainter painter;
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            const TExportDrawing& drawing = drawings[i];
            QPageLayout layout;
            if (drawing.Page)
                layout = SheetPageLayout(*drawing.Page);
            else if (drawing.BarePage)
                layout = *drawing.BarePage;
            else
                layout = QPageLayout(QPageSize(QSizeF(drawing.Size), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
            // The layout goes in before begin and before newPage, because each of them opens a
            // page with the layout then in force. The document's title comes from the first
            // drawing.
            if (i == 0) {
                pdf.setPageLayout(layout);
                pdf.setTitle(drawing.Page ? drawing.Block.Title : drawing.Title);
                painter.begin(&pdf);
            } else {
                pdf.setPageLayout(layout);
                pdf.newPage();
            }
            // Read anew for each page, as the pages may differ in size.
            const QRectF paper(0, 0, pdf.width(), pdf.height());
            if (drawing.Page)
                DrawSheetPage(painter, paper, SheetPdfDotsPerInch / 25.4, *drawing.Page,
                              drawing.Block);
            else {
                // A page of the drawing's own size in points, at the sheets' resolution.
                painter.save();
                // After this scale one painter unit is a point, so the rectangle (0, 0, Size)
                // covers the page; a bare page stays in device dots and uses paper. The restore
                // below keeps the scale from the next page.
                if (!drawing.BarePage)
                    painter.scale(SheetPdfDotsPerInch / 72.0, SheetPdfDotsPerInch / 72.0);
                const QRectF area = drawing.BarePage ? paper : QRectF(QPointF(0, 0), drawing.Size);
                if (drawing.WhiteGround)
                    painter.fillRect(area, Qt::white);
                drawing.Draw(painter, area);
                painter.restore();
            }
        }
        if (painter.isActive())
            painter.end();
    }
    return bytes;
}

// Size and Draw come from the page version of WithNotes. Picture and Page are wrapped separately,
// and the other fields pass through unchanged.
TExportDrawing WithNotes(const TExportDrawing& drawing, const QStringList& notes) {
    if (notes.isEmpty())
        return drawing;
    TPageDrawing screen;
    screen.Size = drawing.Size;
    screen.Draw = drawing.Draw;
    const TPageDrawing noted = WithNotes(screen, notes);
    const double band = NotesHeight(notes);
    TExportDrawing with = drawing;
    with.Size = noted.Size.toSize();
    with.Draw = noted.Draw;
    // The notes' band is white whatever the drawing paints under itself.
    with.WhiteGround = true;
    if (drawing.Picture)
        with.Picture = [picture = drawing.Picture, notes, band, size = with.Size] {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            DrawNotes(painter, QRectF(0, 0, size.width(), band), notes);
            painter.drawImage(QPointF(0, band), picture());
            return image;
        };
    if (drawing.Page)
        with.Page = WithNotes(*drawing.Page, notes);
    return with;
}

const std::vector<TExportFormat>& ExportFormats() {
    // Built once and kept for the program's life, so pointers and references to rows stay valid.
    // The texts are only marked for translation here and are translated at each call of
    // FormatFilter or FormatSaves. The 8 for PNG is two images of 4 bytes a pixel.
    static const std::vector<TExportFormat> rows = {
        {"PNG", ".png", QT_TRANSLATE_NOOP("ExportFormats", "Рисунок PNG"),
         QT_TRANSLATE_NOOP("ExportFormats", "рисунком PNG"), 8, WritePng},
        {"SVG", ".svg", QT_TRANSLATE_NOOP("ExportFormats", "Рисунок SVG"),
         QT_TRANSLATE_NOOP("ExportFormats", "рисунком SVG"), 0, WriteSvg},
        {"PDF", ".pdf", QT_TRANSLATE_NOOP("ExportFormats", "Документ PDF"),
         QT_TRANSLATE_NOOP("ExportFormats", "листом PDF с основной надписью"), 0, WritePdf},
        {"DXF", ".dxf", QT_TRANSLATE_NOOP("ExportFormats", "Чертёж DXF"),
         QT_TRANSLATE_NOOP("ExportFormats", "чертежом DXF для САПР"), 0, WriteDxf},
    };
    return rows;
}

const TExportFormat* FormatOfFile(const std::string& fileName) {
    for (const TExportFormat& format : ExportFormats()) {
        const std::string extension = format.Extension;
        // Without this test the subtraction below would wrap around for a name shorter than the
        // extension.
        if (fileName.size() < extension.size())
            continue;
        bool same = true;
        // Only the file's name is lowered, so the table must hold small letters: "Plan.PNG" ends
        // in ".png" after folding and matches. The cast keeps tolower defined for bytes above 127.
        for (std::size_t i = 0; i < extension.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(
                               fileName[fileName.size() - extension.size() + i])) == extension[i];
        if (same)
            return &format;
    }
    return nullptr;
}

// Unlike FormatOfFile this compares exactly: ".PNG" throws, as does any extension outside the
// table.
const TExportFormat& ExportFormat(const std::string& extension) {
    for (const TExportFormat& format : ExportFormats())
        if (format.Extension == extension)
            return format;
    throw std::logic_error("no export format " + extension);
}

std::string ExportExtensionsText() {
    const std::vector<TExportFormat>& rows = ExportFormats();
    std::string text = rows.front().Extension;
    // The loop stops before the last row, which is joined by the translated "or" instead of a
    // comma.
    for (std::size_t i = 1; i + 1 < rows.size(); ++i)
        text += std::string(", ") + rows[i].Extension;
    if (rows.size() > 1)
        text += FillText(Translate("ExportFormats", " или %1"), {rows.back().Extension});
    return text;
}

QString FormatFilter(const TExportFormat& format) {
    return QCoreApplication::translate("ExportFormats", format.Filter);
}

QString FormatSaves(const TExportFormat& format) {
    return QCoreApplication::translate("ExportFormats", format.Saves);
}
