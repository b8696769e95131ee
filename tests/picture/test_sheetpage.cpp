// The paper page of the drawings: which paper and which way round, where the drawing goes, and
// what the title block says, read back from the PDF by the system's readers.
#include "picture/sheetpage.h"

#include "pdfpages.h"
#include "picturetest.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

TTitleBlock Block() {
    TTitleBlock block;
    block.Title = "План положений";
    block.Program = "richag 1.0.0";
    block.Dimensions = DimensionsLine(DefaultLinkageDims(), '.');
    block.Rpm = 75;
    block.Date = QDate(2026, 3, 9);
    return block;
}

// A drawing that fills its rectangle black and writes a word in it.
TPageDrawing Solid(QSizeF size, double mmPerUnit = 0, bool fills = false) {
    TPageDrawing drawing;
    drawing.Size = size;
    drawing.MmPerUnit = mmPerUnit;
    drawing.FillsArea = fills;
    drawing.Draw = [](QPainter& painter, const QRectF& target) {
        painter.fillRect(target, Qt::black);
        QFont font;
        font.setPixelSize(int(target.height() / 10));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(target, Qt::AlignCenter, "ЧЕРТЁЖ");
    };
    return drawing;
}

// The paper, its orientation and the title block, read back from the PDF.
TEST(SheetPage, PaperOrientationAndTitleBlockInThePdf) {
    struct TCase {
        const char* what;
        TPageDrawing drawing;
        const char* paper;
        bool landscape;
    };
    const TCase cases[] = {
        {"wide plots, fitted", Solid({900, 600}), "A4", true},
        {"tall plots, fitted", Solid({500, 800}), "A4", false},
        {"a plan filling the page", Solid({900, 700}, ScreenMmPerPixel, true), "A4", true},
        {"the plans sheet to scale, 297 x 210 mm", Solid({2970, 2100}, 0.1), "A3", true},
        {"a small drawing to scale", Solid({1000, 500}, 0.1), "A4", true},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TPageDrawing& drawing = c.drawing;
        const QPageLayout layout = SheetPageLayout(drawing);
        EXPECT_EQ(layout.orientation() == QPageLayout::Landscape, c.landscape);
        const TPdfPage page = ReadPdfPage(SheetPdf(drawing, Block()), dir.filePath("page.pdf"));
        EXPECT_EQ(page.Pages, 1);
        EXPECT_EQ(page.Paper, c.paper);
        EXPECT_EQ(page.WidthPt > page.HeightPt, c.landscape);
        for (const char* text : {"ЧЕРТЁЖ", "План положений", "richag 1.0.0", "n = 75 об/мин",
                                 "09.03.2026", "λ = 55°, φ0 = 60°, L1 = 2, L2 = 2, L3 = 9"})
            EXPECT_TRUE(page.Text.contains(QString::fromUtf8(text)))
                << text << " not in: " << page.Text.toStdString();
    }
}

// The dark pixels' bounding box of a page drawn at `dotsPerMm` on white.
QRect DarkBox(const QImage& image, const QRect& within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the drawing lands: inside the area above the title block, as large as it fits, at its
// printed size when drawn to scale; a filling drawing is given the whole area.
TEST(SheetPage, DrawingStaysInItsAreaAtItsScale) {
    constexpr double dotsPerMm = 2;
    const auto draw = [&](const TPageDrawing& drawing) {
        const QPageLayout layout = SheetPageLayout(drawing);
        const QSizeF paperMm = layout.fullRect(QPageLayout::Millimeter).size();
        QImage image((paperMm * dotsPerMm).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawSheetPage(painter, QRectF(QPointF(0, 0), paperMm * dotsPerMm), dotsPerMm, drawing,
                      Block());
        painter.end();
        const QRectF area = SheetDrawingAreaMm(paperMm);
        const QRect areaDots(
            QRectF(area.topLeft() * dotsPerMm, area.size() * dotsPerMm).toAlignedRect());
        return std::pair{DarkBox(image, areaDots.adjusted(1, 1, -1, -1)), areaDots};
    };
    const QSizeF a4Landscape(297, 210);
    const QRectF area = SheetDrawingAreaMm(a4Landscape);
    EXPECT_LT(area.bottom(), TitleBlockMm(a4Landscape).top());

    { // Fitted: the width or the height of the area, the proportion kept.
        const auto [box, areaDots] = draw(Solid({900, 600}));
        EXPECT_TRUE(areaDots.contains(box));
        const double expected = std::min(area.width() / 900, area.height() / 600);
        EXPECT_NEAR(box.width(), 900 * expected * dotsPerMm, 3);
        EXPECT_NEAR(box.height(), 600 * expected * dotsPerMm, 3);
    }
    { // To scale: 100 by 50 mm on paper.
        const auto [box, areaDots] = draw(Solid({1000, 500}, 0.1));
        EXPECT_NEAR(box.width(), 100 * dotsPerMm, 2);
        EXPECT_NEAR(box.height(), 50 * dotsPerMm, 2);
    }
    { // Filling: the whole area.
        const auto [box, areaDots] = draw(Solid({900, 700}, ScreenMmPerPixel, true));
        EXPECT_NEAR(box.width(), areaDots.width() - 2, 3);
        EXPECT_NEAR(box.height(), areaDots.height() - 2, 3);
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}
