// The course's A1 sheets: the page read back from the PDF by the system's readers (its size,
// every title field in the block, a length of the plan of positions measured between its
// letters against the scale the sheet writes), and the tiles on smaller paper (how many, that
// they cover the sheet and overlap by the stated width).
#include "picture/coursesheets.h"

#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "analysis/kinematicdiagrams.h"
#include "analysis/turn.h"
#include "core/errors.h"
#include "core/lengthunit.h"
#include "core/present.h"
#include "englishsheets.h"
#include "pdfpages.h"
#include "picturetest.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

constexpr double PointsPerMm = 72 / 25.4;

TCourseSheetRequest Request() {
    TCourseSheetRequest request;
    request.Note.Dims = DefaultLinkageDims();
    request.Note.Given = DefaultForceParams(request.Note.Dims, request.Note.Unit);
    request.Note.Phi = Radians(60);
    request.Note.Title = {"Иванов И. И.", "М-21", "Петров П. П.", "7", "Технический университет",
                          "Кафедра ТММ"};
    request.Note.Date = QDate(2027, 1, 3);
    return request;
}

// The centre of the first word of the page that is `word` alone, in millimetres from the page's
// top left corner (pdftotext -bbox gives points).
std::optional<QPointF> WordCentre(const QString& bbox, const QString& word) {
    const QRegularExpression re(QString("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                        "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1</word>")
                                    .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = re.match(bbox);
    if (!m.hasMatch())
        return std::nullopt;
    return QPointF(m.captured(1).toDouble() + m.captured(3).toDouble(),
                   m.captured(2).toDouble() + m.captured(4).toDouble()) /
           2 / PointsPerMm;
}

TEST(CourseSheets, EachIsAnA1PageWithEveryTitleFieldInItsBlock) {
    const QTemporaryDir dir;
    const TCourseSheetRequest request = Request();
    for (const TCourseSheet& sheet : CourseSheets()) {
        SCOPED_TRACE(sheet.Number);
        const QString path = dir.filePath(QString("%1.pdf").arg(sheet.Stem));
        const TPdfPage page =
            ReadPdfPage(CourseSheetPdf(sheet, request, *SheetPaperByName("A1")), path);
        EXPECT_EQ(page.Pages, 1);
        EXPECT_NEAR(page.WidthPt / PointsPerMm, 841, 0.5);
        EXPECT_NEAR(page.HeightPt / PointsPerMm, 594, 0.5);
        for (const char* field :
             {"Иванов И. И.", "М-21", "Петров П. П.", "Курсовой проект, вариант 7",
              "Технический университет", "Кафедра ТММ", "03.01.27", "Листов 3"})
            EXPECT_TRUE(page.Text.contains(field)) << field;
        EXPECT_TRUE(page.Text.contains(CourseSheetName(sheet))) << page.Text.toStdString();
        EXPECT_TRUE(page.Text.contains(QString("Лист %1").arg(sheet.Number)));
    }
}

// O and A are written at the pivots; their distance on paper is the frame's length O-A over the
// scale the sheet writes, and the scale is one of the course's series.
TEST(CourseSheets, ThePlanOfPositionsIsDrawnAtTheScaleWritten) {
    const QTemporaryDir dir;
    for (const TLengthUnit unit : {TLengthUnit::Metre, TLengthUnit::Centimetre}) {
        SCOPED_TRACE(int(unit));
        TCourseSheetRequest request = Request();
        request.Note.Unit = unit;
        const TCourseSheet& sheet = *CourseSheetByNumber(1);
        QPicture ignored;
        QPainter painter(&ignored);
        const TDrawnSheet drawn = DrawCourseSheet(painter, 1, sheet, request);
        painter.end();
        const double mu = drawn.LengthScale; // m/mm
        const double mantissa = mu / std::pow(10.0, std::floor(std::log10(mu)));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 4) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << mu;

        const QString path = dir.filePath("sheet1.pdf");
        const TPdfPage page =
            ReadPdfPage(CourseSheetPdf(sheet, request, *SheetPaperByName("A1")), path);
        const QString written = QString("μl = %1 м/мм").arg(mu);
        EXPECT_TRUE(page.Text.contains(written)) << written.toStdString();
        const QString bbox = RunReader("pdftotext", {"-bbox", path, "-"});
        const std::optional<QPointF> o = WordCentre(bbox, "O");
        const std::optional<QPointF> a = WordCentre(bbox, "A");
        ASSERT_TRUE(o && a);
        const TLinkageDims& dims = request.Note.Dims;
        const double metres = std::hypot(dims.a, dims.b) * MetresPerUnit(unit);
        // The letters stand a little beside their points; a scale one step off moves them by a
        // fifth at least.
        EXPECT_NEAR(std::hypot(a->x() - o->x(), a->y() - o->y()), metres / mu, 3);
    }
}

// A linkage that comes apart over part of the turn: every sheet is still drawn with its block,
// and the dynamics sheet says why it has no diagrams.
TEST(CourseSheets, ALinkageThatComesApartStillGetsItsSheetsAndTheReason) {
    TCourseSheetRequest request = Request();
    request.Note.Dims.L3 = 4;
    ASSERT_FALSE(TurnFigures(request.Note.Dims).Unassemblable.empty());
    std::string reason;
    try {
        LinkageDynamics(request.Note.Dims, request.Note.Given, request.Note.Rpm, request.Note.Unit,
                        request.Note.Delta);
    } catch (const Exception& e) {
        reason = e.what();
    }
    ASSERT_FALSE(reason.empty());
    const QTemporaryDir dir;
    for (const TCourseSheet& sheet : CourseSheets()) {
        SCOPED_TRACE(sheet.Number);
        const TPdfPage page = ReadPdfPage(CourseSheetPdf(sheet, request, *SheetPaperByName("A1")),
                                          dir.filePath("apart.pdf"));
        EXPECT_EQ(page.Pages, 1);
        EXPECT_TRUE(page.Text.contains("Иванов И. И."));
        if (sheet.Number == 3) {
            EXPECT_TRUE(page.Text.contains(QString::fromStdString(reason).simplified()))
                << reason << " not in " << page.Text.toStdString();
        }
    }
}

// The energy-mass diagram's tangents, of slopes omega^2 / 2 for omega = omega1 (1 +- delta / 2),
// are drawn through (-J_fw, -T0). They touch the diagram there only if the flywheel found by
// integrating the motion is the one the construction gives: every point of the turn on or below
// the upper one and on or above the lower one, each touched somewhere.
TEST(CourseSheets, TheEnergyMassTangentsTouchTheDiagram) {
    const TCourseSheetRequest request = Request();
    const TNoteRequest& n = request.Note;
    const TDynamics dynamics = LinkageDynamics(n.Dims, n.Given, n.Rpm, n.Unit, n.Delta);
    const TDynamicsSummary& s = dynamics.Summary();
    const double omega1 = 2 * std::numbers::pi * n.Rpm / 60;
    ASSERT_GT(s.Jfw, 0);
    EXPECT_NEAR(s.OmegaMax, omega1 * (1 + n.Delta / 2), 1e-9 * omega1);
    EXPECT_NEAR(s.OmegaMin, omega1 * (1 - n.Delta / 2), 1e-9 * omega1);
    for (const double omega : {s.OmegaMax, s.OmegaMin}) {
        const double k = omega * omega / 2;
        double highest = -INFINITY, lowest = INFINITY;
        for (double deg = 0; deg < 360; deg += 0.05) {
            const TDynamicsRow row = dynamics.At(Radians(deg));
            const double above = row.DT + s.T0 - k * (row.Jr + s.Jfw); // J
            highest = std::max(highest, above);
            lowest = std::min(lowest, above);
        }
        const double scale = k * (s.JrMax + s.Jfw);
        if (omega == s.OmegaMax) {
            EXPECT_NEAR(highest, 0, 1e-6 * scale);
        } else {
            EXPECT_NEAR(lowest, 0, 1e-6 * scale);
        }
    }
}

// In English every text of the sheets is English: the block's graphs, the drawings' names and
// scales, the tiles' lines.
TEST(CourseSheets, InEnglishNoRussianIsLeft) {
    const TEnglishSheets english;
    TCourseSheetRequest request = Request();
    request.Note.Title = {"I. Ivanov", "M-21", "P. Petrov", "7", "Tech University", "Machines"};
    const QTemporaryDir dir;
    for (const TCourseSheet& sheet : CourseSheets())
        for (const char* paper : {"A1", "A4"}) {
            SCOPED_TRACE(std::to_string(sheet.Number) + paper);
            const TPdfPage page =
                ReadPdfPage(CourseSheetPdf(sheet, request, *SheetPaperByName(paper)),
                            dir.filePath("english.pdf"));
            EXPECT_FALSE(HasCyrillic(page.Text)) << page.Text.toStdString();
            EXPECT_TRUE(page.Text.contains("Course project, variant 7") &&
                        page.Text.contains("Sheets 3"));
        }
}

// The scales a student typed are the ones drawn and written: μl of the plan of positions, and
// μJ and μE of the energy-mass diagram with the course's tangent angles at them.
TEST(CourseSheets, TheStudentsScalesAreTheOnesWritten) {
    TCourseSheetRequest request = Request();
    request.LengthScale = 0.05;
    request.Plans[TScaleKind::Inertia] = 5;
    request.Plans[TScaleKind::Energy] = 25;
    const QTemporaryDir dir;
    const TPdfPage first =
        ReadPdfPage(CourseSheetPdf(*CourseSheetByNumber(1), request, *SheetPaperByName("A1")),
                    dir.filePath("first.pdf"));
    EXPECT_TRUE(first.Text.contains("μl = 0.05 м/мм")) << first.Text.toStdString();
    const TPdfPage third =
        ReadPdfPage(CourseSheetPdf(*CourseSheetByNumber(3), request, *SheetPaperByName("A1")),
                    dir.filePath("third.pdf"));
    const TTangentAngles angles =
        EnergyMassTangents(5, 25, 2 * std::numbers::pi * request.Note.Rpm / 60, request.Note.Delta);
    for (const QString& text :
         {QString("μJ = 5 кг·м²/мм"), QString("μE = 25 Дж/мм"),
          QString("ψmax = %1°")
              .arg(QString::fromStdString(PresentNumber(angles.PsiMax, TUse::Sheet))),
          QString("ψmin = %1°")
              .arg(QString::fromStdString(PresentNumber(angles.PsiMin, TUse::Sheet)))})
        EXPECT_TRUE(third.Text.contains(text))
            << text.toStdString() << " not in " << third.Text.toStdString();
}

TEST(CourseSheets, TilesCoverTheSheetAndOverlapByTheStatedWidth) {
    const struct {
        const char* Paper;
        int Rows, Columns; // by hand: the fewer pages of the two ways round
    } cases[] = {{"A1", 1, 1}, {"A3", 2, 4}, {"A4", 3, 5}};
    const QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Paper);
        const TSheetTiling tiling = TileSheet(*SheetPaperByName(c.Paper));
        EXPECT_EQ(tiling.Rows, c.Rows);
        EXPECT_EQ(tiling.Columns, c.Columns);
        ASSERT_EQ(int(tiling.Tiles.size()), c.Rows * c.Columns);
        const QRectF paper = tiling.Page.fullRect(QPageLayout::Millimeter);
        const QRectF sheetRect(0, 0, CourseSheetWidthMm, CourseSheetHeightMm);
        for (const TSheetTile& tile : tiling.Tiles) {
            EXPECT_TRUE(sheetRect.contains(tile.SheetMm));
            EXPECT_TRUE(QRectF(QPointF(0, 0), paper.size()).contains(tile.PageMm));
            EXPECT_EQ(tile.PageMm.size(), tile.SheetMm.size());
        }
        // Every point of the sheet is on a page.
        for (double x = 0.25; x < CourseSheetWidthMm; x += 3)
            for (double y = 0.25; y < CourseSheetHeightMm; y += 3) {
                bool covered = false;
                for (const TSheetTile& tile : tiling.Tiles)
                    covered = covered || tile.SheetMm.contains(x, y);
                ASSERT_TRUE(covered) << x << ", " << y;
            }
        // Neighbours overlap by the stated width, across and down.
        for (const TSheetTile& tile : tiling.Tiles)
            for (const TSheetTile& next : tiling.Tiles) {
                const QRectF both = tile.SheetMm & next.SheetMm;
                if (next.Row == tile.Row && next.Column == tile.Column + 1) {
                    EXPECT_NEAR(both.width(), TileOverlapMm, 1e-9);
                }
                if (next.Column == tile.Column && next.Row == tile.Row + 1) {
                    EXPECT_NEAR(both.height(), TileOverlapMm, 1e-9);
                }
            }
        const QString path = dir.filePath(QString("%1.pdf").arg(c.Paper));
        const TPdfPage page = ReadPdfPage(
            CourseSheetPdf(*CourseSheetByNumber(2), Request(), *SheetPaperByName(c.Paper)), path);
        EXPECT_EQ(page.Pages, c.Rows * c.Columns);
        EXPECT_EQ(page.Paper, c.Paper);
        if (c.Rows * c.Columns > 1) {
            EXPECT_TRUE(page.Text.contains(
                QString("Лист 2: ряд 1 из %1, столбец 1 из %2").arg(c.Rows).arg(c.Columns)))
                << page.Text.left(400).toStdString();
        }
    }
}

// A tile shows its part of the sheet: the sheet's bottom right corner (the title block) is on
// the last page, where the part ends, at the page's margin.
TEST(CourseSheets, ATileDrawsItsPartOfTheSheet) {
    const TSheetTiling tiling = TileSheet(*SheetPaperByName("A4"));
    const TSheetTile& last = tiling.Tiles.back();
    const double dotsPerMm = 2;
    const QSizeF paper = tiling.Page.fullRect(QPageLayout::Millimeter).size() * dotsPerMm;
    QImage page(paper.toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage sheet(QSize(int(CourseSheetWidthMm * dotsPerMm), int(CourseSheetHeightMm * dotsPerMm)),
                 QImage::Format_RGB32);
    {
        QPainter painter(&page);
        DrawSheetTile(painter, dotsPerMm, tiling, last, *CourseSheetByNumber(3), Request());
        QPainter whole(&sheet);
        DrawCourseSheet(whole, dotsPerMm, *CourseSheetByNumber(3), Request());
    }
    // The block's outline: ink on the whole sheet and on the tile at the same place.
    const QRect blockOnSheet(int((CourseSheetWidthMm - 100) * dotsPerMm),
                             int((CourseSheetHeightMm - 40) * dotsPerMm), int(90 * dotsPerMm),
                             int(30 * dotsPerMm));
    const QPointF shift = (last.PageMm.topLeft() - last.SheetMm.topLeft()) * dotsPerMm;
    const QRect blockOnTile = blockOnSheet.translated(shift.toPoint());
    EXPECT_GT(InkIn(sheet, blockOnSheet), 0.02);
    EXPECT_NEAR(InkIn(page, blockOnTile), InkIn(sheet, blockOnSheet), 0.01);
    // Outside the part, in the margin beside it, only marks: nearly white.
    EXPECT_LT(InkIn(page, QRect(int((last.PageMm.right() + 2) * dotsPerMm),
                                int(last.PageMm.top() * dotsPerMm), int(6 * dotsPerMm),
                                int(last.PageMm.height() * dotsPerMm))),
              0.01);
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}
