// The plan of positions: where its positions lie, what it skips, that it fits any target, and
// that its PNG, SVG and PDF files open in real readers.
#include "picture/plan.h"

#include "picturetest.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

bool AllWhite(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

int Ink(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

// The plan's positions are the course's: for the defaults the slow stroke is the one with s
// falling, so position 0 stands at the largest s and the end of that stroke, the smallest s, is
// a position of its own with a prime.
TEST(Plan, PositionsStartWhereTheWorkingStrokeBegins) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TTurnFigures figures = TurnFigures(dims);
    for (const int n : PositionCounts) {
        const TPlanLayout layout = PlanPositions(dims, n);
        ASSERT_EQ(layout.PhiDeg.size(), std::size_t(n) + 1);
        ASSERT_EQ(layout.Positions.size(), layout.PhiDeg.size());
        EXPECT_EQ(layout.PhiDeg[0], figures.PhiSMax);
        int primes = 0;
        for (std::size_t i = 0; i < layout.Positions.size(); ++i) {
            EXPECT_EQ(layout.PhiDeg[i], layout.Positions[i].PhiDeg);
            if (layout.Positions[i].Prime) {
                ++primes;
                EXPECT_NEAR(layout.PhiDeg[i], figures.PhiSMin, 1e-9);
            }
        }
        EXPECT_EQ(primes, 1);
        EXPECT_TRUE(layout.Skipped.empty());
        // With the growing stroke working, position 0 is the smallest s.
        EXPECT_EQ(PlanPositions(dims, n, TWorkingStroke::Increasing).PhiDeg[0], figures.PhiSMin);
    }
}

// The numbers drawn are the positions' names, the prime one too.
TEST(Plan, NamesThePrimePosition) {
    QImage image(1000, 750, QImage::Format_RGB32);
    QPainter painter(&image);
    const TPlanLayout layout =
        DrawPositionPlan(painter, QRectF(0, 0, 1000, 750), DefaultLinkageDims(), 12);
    bool found = false;
    for (const TPlanLabel& label : layout.Labels)
        found = found || label.Text.contains("7'");
    EXPECT_TRUE(found);
}

TEST(Plan, SkipsWhatCannotBeAssembledAndSaysSo) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L3 = 3;
    const TPlanLayout layout = PlanPositions(dims, 12);
    ASSERT_FALSE(layout.Skipped.empty());
    EXPECT_LT(layout.Skipped.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const bool skipped =
            std::find(layout.Skipped.begin(), layout.Skipped.end(), i) != layout.Skipped.end();
        // The first position is where the linkage assembles again, at the edge of the gap: drawn
        // there.
        EXPECT_EQ(skipped, i != 0 && !PoseAt(dims, layout.PhiDeg[i] * M_PI / 180).Assembled) << i;
    }
    // The list under the drawing adds ink to the bottom strip.
    const QImage with = PlanImage(dims, 12, 800, 600);
    const QRect footer(0, 560, 800, 40);
    EXPECT_FALSE(AllWhite(with, footer));
    EXPECT_TRUE(AllWhite(PlanImage(DefaultLinkageDims(), 12, 800, 600), QRect(300, 570, 500, 30)));
}

// What a plan's SVG draws: the lines of each colour from end to end, and the texts where they
// start.
struct TDrawnPlan {
    std::vector<std::pair<QPointF, QPointF>> Lines(const char* colour) const {
        std::vector<std::pair<QPointF, QPointF>> found;
        const QRegularExpression line(QString("stroke=\"") + colour +
                                      "\"[^>]*>\\s*<polyline[^>]*points=\"([-0-9.e]+),([-0-9.e]+) "
                                      "([-0-9.e]+),([-0-9.e]+) \"");
        for (auto m = line.globalMatch(Svg); m.hasNext();) {
            const auto match = m.next();
            found.push_back({{match.captured(1).toDouble(), match.captured(2).toDouble()},
                             {match.captured(3).toDouble(), match.captured(4).toDouble()}});
        }
        return found;
    }
    std::vector<QPointF> Texts(const QString& text) const {
        std::vector<QPointF> found;
        const QRegularExpression at(
            "<text[^>]* x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"[^>]*>([^<]*)</text>");
        for (auto m = at.globalMatch(Svg); m.hasNext();) {
            const auto match = m.next();
            if (match.captured(3).trimmed() == text)
                found.push_back({match.captured(1).toDouble(), match.captured(2).toDouble()});
        }
        return found;
    }
    QString Svg;
};

TDrawnPlan DrawnPlan(const TLinkageDims& dims, int positions) {
    return {QString::fromUtf8(ExportFormat(".svg").Write(PlanDrawing(dims, positions, 1000, 750)))};
}

TPlanLayout DrawnLayout(const TLinkageDims& dims, int positions, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    return DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions);
}

double Distance(QPointF p, QPointF q) {
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The lever is drawn from A through B, and on to the pin where the pin lies farther out.
TEST(Plan, LeverReachesThePinOrB) {
    TLinkageDims longLever = DefaultLinkageDims();
    longLever.L2 = 8; // longer than A is ever from the pin
    for (const TLinkageDims& dims : {DefaultLinkageDims(), longLever}) {
        const TDrawnPlan plan = DrawnPlan(dims, 8);
        const auto cranks = plan.Lines("#ff0000");
        const auto levers = plan.Lines("#008000");
        // Each pose drawn draws its crank, then its lever.
        ASSERT_GE(levers.size(), 4u);
        ASSERT_EQ(cranks.size(), levers.size());
        // O and A where the crank and the lever start: the drawing's scale.
        const double scale =
            Distance(levers[0].first, cranks[0].first) / std::hypot(dims.a, dims.b);
        for (std::size_t i = 0; i < levers.size(); ++i) {
            const QPointF pin = cranks[i].second;
            const double reach = Distance(levers[i].first, pin) / scale;
            EXPECT_NEAR(Distance(levers[i].first, levers[i].second) / scale,
                        std::max(dims.L2, reach), 1e-3)
                << i;
            if (reach > dims.L2) {
                EXPECT_LT(Distance(levers[i].second, pin), 0.01) << i;
            }
        }
    }
}

// The bold extremes stand where the slider is at the smallest and at the largest s: the points
// their labels name lie apart by the stroke along the guide, at the scale of the drawing or of
// the inset that shows them. Also where the smallest s is at the edge of a gap and where the
// largest is where the pin passes through A.
TEST(Plan, ExtremesAreDrawnAtTheirOwnAngles) {
    TLinkageDims gap = DefaultLinkageDims();
    gap.L3 = 3;
    TLinkageDims jump = DefaultLinkageDims();
    jump.a = 2;
    jump.b = 0;
    for (const TLinkageDims& dims : {DefaultLinkageDims(), gap, jump}) {
        const TTurnFigures figures = TurnFigures(dims);
        const TPlanLayout layout = DrawnLayout(dims, 12, 1000, 750);
        const TPlanLabel* smallest = nullptr;
        const TPlanLabel* largest = nullptr;
        for (const TPlanLabel& label : layout.Labels) {
            if (label.Text == "s min")
                smallest = &label;
            if (label.Text == "s max")
                largest = &label;
        }
        ASSERT_TRUE(smallest && largest);
        EXPECT_EQ(smallest->InInset, largest->InInset);
        const double scale = smallest->InInset ? layout.InsetScale : layout.Scale;
        const QPointF apart = largest->Anchor - smallest->Anchor;
        EXPECT_NEAR(apart.x(), figures.Stroke * std::cos(dims.Lambda) * scale, 0.05);
        EXPECT_NEAR(apart.y(), -figures.Stroke * std::sin(dims.Lambda) * scale, 0.05);
    }
}

// A centric slider-crank: the lever turns about O with the crank and is as long, so B is the
// pin, and positions k and N - k put the slider at one spot.
TLinkageDims CentricSliderCrank() {
    TLinkageDims dims;
    dims.Lambda = M_PI;
    dims.L1 = 1.5;
    dims.L2 = 1.5;
    dims.L3 = 4.5;
    dims.L22 = 1.5;
    dims.Scale = 20;
    return dims;
}

const TPlanLabel* LabelSaying(const TPlanLayout& layout, const QString& text) {
    for (const TPlanLabel& label : layout.Labels)
        if (label.Text == text)
            return &label;
    return nullptr;
}

// Where positions crowd (the default slider's short stroke, 36 positions about B, the
// slider-crank's symmetric pairs, a gap), no label overlaps another, each stays on the target,
// and points drawn at one spot share one label.
TEST(Plan, LabelsNeverOverlap) {
    TLinkageDims gap = DefaultLinkageDims();
    gap.L3 = 3;
    const struct {
        const char* Name;
        TLinkageDims Dims;
        int Positions;
        int Width, Height;
    } cases[] = {
        {"default 12", DefaultLinkageDims(), 12, 1000, 750},
        {"default 36", DefaultLinkageDims(), 36, 1000, 750},
        {"default 36, small", DefaultLinkageDims(), 36, 640, 480},
        {"default 36, tall", DefaultLinkageDims(), 36, 600, 900},
        {"slider-crank 12", CentricSliderCrank(), 12, 1000, 750},
        {"slider-crank 36", CentricSliderCrank(), 36, 800, 600},
        {"gap 24", gap, 24, 1000, 750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPlanLayout layout = DrawnLayout(c.Dims, c.Positions, c.Width, c.Height);
        // O, A, the extremes and at least some numbers.
        ASSERT_GT(layout.Labels.size(), 6u);
        const QRectF target(0, 0, c.Width, c.Height);
        for (std::size_t i = 0; i < layout.Labels.size(); ++i) {
            const TPlanLabel& label = layout.Labels[i];
            EXPECT_TRUE(target.contains(label.Rect)) << label.Text.toStdString();
            EXPECT_EQ(label.InInset, layout.Inset.contains(label.Rect)) << label.Text.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(label.Rect.intersects(layout.Labels[j].Rect))
                    << label.Text.toStdString() << " over " << layout.Labels[j].Text.toStdString();
            // A label beside its point touches it; one set farther away has a leader line.
            const double away = std::hypot(std::max({label.Rect.left() - label.Anchor.x(), 0.0,
                                                     label.Anchor.x() - label.Rect.right()}),
                                           std::max({label.Rect.top() - label.Anchor.y(), 0.0,
                                                     label.Anchor.y() - label.Rect.bottom()}));
            if (!label.Leader) {
                EXPECT_LT(away, 12) << label.Text.toStdString();
            }
        }
    }
    // The slider-crank's slider is numbered in pairs, each number once.
    const TPlanLayout pairs = DrawnLayout(CentricSliderCrank(), 12, 1000, 750);
    for (const char* pair : {"1, 11", "2, 10", "3, 9", "4, 8", "5, 7"})
        EXPECT_TRUE(LabelSaying(pairs, pair)) << pair;
    // Position 11 is named twice: at the slider with 1, and once where its pin and B meet.
    EXPECT_EQ(std::count_if(
                  pairs.Labels.begin(), pairs.Labels.end(),
                  [](const TPlanLabel& label) { return label.Text.split(", ").contains("11"); }),
              2);
}

// A stroke short beside the drawing is shown again, enlarged, in an inset with the slider's
// numbers; a long one is not. The inset keeps off the drawing, and the drawing marks the part
// it enlarges.
TEST(Plan, ShortStrokeGetsAnInset) {
    const struct {
        TLinkageDims Dims;
        bool Inset;
    } cases[] = {{DefaultLinkageDims(), true}, {CentricSliderCrank(), false}};
    for (const auto& c : cases) {
        const TPlanLayout layout = DrawnLayout(c.Dims, 12, 1000, 750);
        EXPECT_EQ(!layout.Inset.isEmpty(), c.Inset);
        const auto inInset = std::count_if(layout.Labels.begin(), layout.Labels.end(),
                                           [](const TPlanLabel& label) { return label.InInset; });
        if (!c.Inset) {
            EXPECT_EQ(inInset, 0);
            EXPECT_EQ(layout.InsetScale, 0);
            continue;
        }
        EXPECT_GE(inInset, 4);
        EXPECT_TRUE(QRectF(0, 0, 1000, 750).contains(layout.Inset));
        // Enlarged a whole number of times, and the stroke fills a good part of the inset.
        const double times = layout.InsetScale / layout.Scale;
        EXPECT_GE(times, 2);
        EXPECT_EQ(times, std::round(times));
        const double stroke = TurnFigures(c.Dims).Stroke * layout.InsetScale;
        EXPECT_GT(stroke, 0.3 * layout.Inset.width());
        EXPECT_LT(stroke, layout.Inset.width() * M_SQRT2);
        // The drawing beside it: O and A are outside the inset.
        EXPECT_FALSE(layout.Inset.contains(LabelSaying(layout, "O")->Anchor));
        EXPECT_FALSE(layout.Inset.contains(LabelSaying(layout, "A")->Anchor));
    }
}

// The paths of the centres of mass are drawn and named at the point they pass a quarter turn after
// phi = 0: S1 halfway along the crank, S3 halfway along the lever's drawn length toward the pin,
// S4 halfway along the rod.
TEST(Plan, NamesThePathsOfTheCentresOfMass) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TPlanLayout layout = DrawnLayout(dims, 12, 1000, 750);
    const QPointF o = LabelSaying(layout, "O")->Anchor;
    const auto mapped = [&](double x, double y) {
        return o + QPointF(x * layout.Scale, -y * layout.Scale);
    };
    const double pinY = dims.L1; // the pin at phi = 90 degrees
    const double theta = std::atan2(pinY - dims.b, -dims.a);
    const TPose pose = PoseAt(dims, M_PI / 2);
    ASSERT_TRUE(pose.Assembled);
    const std::pair<const char*, QPointF> expected[] = {
        {"S1", mapped(0, pinY / 2)},
        {"S3",
         mapped(dims.a + dims.L22 / 2 * std::cos(theta), dims.b + dims.L22 / 2 * std::sin(theta))},
        {"S4", mapped((pose.B.x + pose.C.x) / 2, (pose.B.y + pose.C.y) / 2)},
    };
    for (const auto& [name, at] : expected) {
        const TPlanLabel* label = LabelSaying(layout, name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_NEAR(label->Anchor.x(), at.x(), 0.01) << name;
        EXPECT_NEAR(label->Anchor.y(), at.y(), 0.01) << name;
    }
}

// A single position that cannot be assembled is named under the drawing.
TEST(Plan, ListsASingleSkippedPosition) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L3 = 4.048f; // a gap of about 17 degrees, from the smallest s on
    // The growing stroke works (no two whole strokes to compare): position 0 is where the linkage
    // assembles again, and the last step, 10 degrees before it, falls in the gap.
    const TPlanLayout layout = PlanPositions(dims, 36);
    ASSERT_EQ(layout.Skipped.size(), 1u);
    EXPECT_EQ(layout.Positions[layout.Skipped[0]].Name(), "35");
    EXPECT_TRUE(DrawnPlan(dims, 36).Svg.contains("Механизм не собирается в положениях: 35<"));
}

TEST(Plan, FitsTheTargetWithAMarginWhateverTheSizes) {
    TLinkageDims huge = DefaultLinkageDims();
    for (double* length : {&huge.a, &huge.b, &huge.d, &huge.L1, &huge.L2, &huge.L3})
        *length *= 1000;
    TLinkageDims tiny = DefaultLinkageDims();
    for (double* length : {&tiny.a, &tiny.b, &tiny.d, &tiny.L1, &tiny.L2, &tiny.L3})
        *length /= 1000;
    for (const TLinkageDims& dims : {DefaultLinkageDims(), huge, tiny}) {
        const QImage image = PlanImage(dims, 12, 640, 480);
        EXPECT_GT(Ink(image), 2000);
        // A strip along the sides and the top stays clear (the title sits at the top middle).
        EXPECT_TRUE(AllWhite(image, QRect(0, 0, 8, 480)));
        EXPECT_TRUE(AllWhite(image, QRect(632, 0, 8, 480)));
        EXPECT_TRUE(AllWhite(image, QRect(0, 0, 200, 6)));
        EXPECT_TRUE(AllWhite(image, QRect(0, 474, 640, 6)));
    }
    // The same plan in the same dimensions at another scale draws alike.
    EXPECT_EQ(PlanImage(huge, 12, 640, 480).size(), QSize(640, 480));
}

TEST(Plan, FilesOpenInRealReaders) {
    const TLinkageDims dims = DefaultLinkageDims();
    QImage png;
    ASSERT_TRUE(
        png.loadFromData(ExportFormat(".png").Write(PlanDrawing(dims, 12, 900, 700)), "PNG"));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), PlanImage(dims, 12, 900, 700));

    const QByteArray svg = ExportFormat(".svg").Write(PlanDrawing(dims, 12, 900, 700));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 900, 700));

    QTemporaryDir dir;
    const QString svgFile = dir.filePath("plan.svg");
    const QString pdfFile = dir.filePath("plan.pdf");
    for (const auto& [name, bytes] :
         {std::pair{svgFile, svg},
          {pdfFile, ExportFormat(".pdf").Write(PlanDrawing(dims, 12, 900, 700))}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QProcess convert;
    convert.start("rsvg-convert", {svgFile, "-o", dir.filePath("svg.png")});
    ASSERT_TRUE(convert.waitForFinished(60000));
    EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    QImage fromSvg(dir.filePath("svg.png"));
    EXPECT_EQ(fromSvg.size(), QSize(900, 700));

    QProcess info;
    info.start("pdfinfo", {pdfFile});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_EQ(info.exitCode(), 0);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages: +1\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains("900 x 700 pts")) << text.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}
