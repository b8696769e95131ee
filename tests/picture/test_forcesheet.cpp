// The force sheet's drawing: the names of its forces and points stay legible where they crowd.
#include "picture/forcesheet.h"

#include "analysis/scales.h"
#include "picture/labelplacer.h"
#include "picturetest.h"
#include "svgruns.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

TForceSheetLayout DrawnSheet(const TForceDetail& detail, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    return DrawForceSheet(painter, QRectF(0, 0, width, height), detail);
}

// In every panel (the free-body drawings, the polygons, the lever) no two labels overlap, each
// stands inside its panel and no arrow or label runs over the panel's line of text, through a turn
// and where the slider's forces shrink to nothing, with gravity on and off, on the window's sheet,
// a small, a wide and a tall one, every 5 degrees (near 305 the lever's arrows reached its
// moments' line).
TEST(ForceSheet, LabelsNeverOverlapAndKeepInTheirPanels) {
    const TLinkageDims dims = DefaultLinkageDims();
    TForceParams weightless = DefaultForceParams(dims, TLengthUnit::Metre);
    weightless.Gravity = false;
    const struct {
        const char* Name;
        TForceParams Params;
        int Width, Height;
    } cases[] = {
        {"defaults", DefaultForceParams(dims, TLengthUnit::Metre), 1100, 820},
        {"defaults, small", DefaultForceParams(dims, TLengthUnit::Metre), 800, 600},
        {"gravity off", weightless, 1100, 820},
        {"wide", DefaultForceParams(dims, TLengthUnit::Metre), 1300, 560},
        {"tall", DefaultForceParams(dims, TLengthUnit::Metre), 700, 900},
        {"window", DefaultForceParams(dims, TLengthUnit::Metre), 980, 600},
    };
    std::vector<double> angles = {151.673};
    for (int deg = 0; deg < 360; deg += 5)
        angles.push_back(deg);
    for (const auto& c : cases) {
        const TForceAnalysis analysis(dims, c.Params, 60, TLengthUnit::Metre);
        for (const double deg : angles) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(deg));
            const TForceDetail detail = analysis.Detail(deg * std::numbers::pi / 180);
            if (!detail.Kin.Assembled)
                continue;
            const TForceSheetLayout layout = DrawnSheet(detail, c.Width, c.Height);
            ASSERT_EQ(layout.Panels.size(), 6u);
            for (const TSheetPanel& panel : layout.Panels) {
                // Every panel names at least three forces (the lever also its six points).
                EXPECT_GE(panel.Labels.size(), 3u);
                // The line of text at the bottom (on the lever the moments) stands clear of
                // every arrow and label.
                for (const QLineF& arrow : panel.Arrows)
                    EXPECT_FALSE(Crosses(arrow, panel.Note))
                        << "an arrow across " << panel.Note.width() << " x " << panel.Note.height();
                for (std::size_t i = 0; i < panel.Labels.size(); ++i) {
                    const TSheetLabel& label = panel.Labels[i];
                    EXPECT_TRUE(panel.Frame.contains(label.Rect)) << label.Text.toStdString();
                    EXPECT_FALSE(label.Rect.intersects(panel.Note)) << label.Text.toStdString();
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(label.Rect.intersects(panel.Labels[j].Rect))
                            << label.Text.toStdString() << " over "
                            << panel.Labels[j].Text.toStdString();
                }
            }
        }
    }
}

// Where the rod's and the slider's given forces crowd, each still has its own label in the group's
// polygon, and every label either stands beside what it names or has a leader line to it.
TEST(ForceSheet, LabelsStandByWhatTheyName) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceAnalysis analysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                  TLengthUnit::Metre);
    const TForceDetail detail = analysis.Detail(151.673 * std::numbers::pi / 180);
    ASSERT_TRUE(detail.Kin.Assembled);
    const TForceSheetLayout layout = DrawnSheet(detail, 1100, 820);
    ASSERT_EQ(layout.Panels.size(), 6u);
    for (const TSheetPanel& panel : layout.Panels)
        for (const TSheetLabel& label : panel.Labels) {
            const double reach =
                std::hypot(std::clamp(label.Anchor.x(), label.Rect.left(), label.Rect.right()) -
                               label.Anchor.x(),
                           std::clamp(label.Anchor.y(), label.Rect.top(), label.Rect.bottom()) -
                               label.Anchor.y());
            EXPECT_TRUE(label.Leader || reach < 5) << label.Text.toStdString();
        }
    QStringList polygon;
    for (const TSheetLabel& label : layout.Panels[1].Labels)
        polygon << label.Text;
    for (const char* name : {"G4", "Fи4", "G5", "Fи5"})
        EXPECT_TRUE(polygon.contains(QString(name))) << name;
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}

namespace {

// Every force of the polygons by its name on the sheet, from the analysis.
std::map<QString, double> ForceValues(const TForceDetail& f) {
    std::map<QString, double> values = {{"R34", Length(f.R34)}, {"R43", Length(f.R34)},
                                        {"R05", Length(f.R05)}, {"R12", Length(f.R12)},
                                        {"R03", Length(f.R03)}, {"Fпс", Length(f.Resistance)}};
    for (std::size_t i = 0; i < 5; ++i) {
        values[QString("G%1").arg(i + 1)] = Length(f.Gravity[i]);
        values[QString("Fи%1").arg(i + 1)] = Length(f.Inertia[i]);
    }
    return values;
}

} // namespace

// Each force polygon lists its forces with their values and their lengths in mm, read back from
// the SVG: the value is the analysis's force to the printed digits, the length is the value over
// the polygon's mu_F written under it, to the printed tenth; mu_F is the typed one, else a round
// one of the course's series.
TEST(ForceSheet, PolygonLengthsAreTheForcesOverTheScale) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceAnalysis analysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                  TLengthUnit::Metre);
    const struct {
        double Deg;
        std::optional<double> Typed;
    } cases[] = {{100, std::nullopt}, {100, 250}, {305, std::nullopt}, {305, 1000}, {20, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Deg) + (c.Typed ? " at " + std::to_string(*c.Typed) : ""));
        const TForceDetail detail = analysis.Detail(c.Deg * std::numbers::pi / 180);
        ASSERT_TRUE(detail.Kin.Assembled);
        TForceSheetLayout layout;
        const QByteArray svg = DrawingSvg(QSize(1100, 820), "forces", [&](QPainter& painter) {
            layout = DrawForceSheet(painter, QRectF(0, 0, 1100, 820), detail, '.', c.Typed);
        });
        const std::vector<TSvgRun> runs = SvgRuns(QString::fromUtf8(svg));
        const std::map<QString, double> values = ForceValues(detail);
        ASSERT_EQ(layout.Panels.size(), 6u);
        for (const std::size_t polygon : {1u, 3u}) {
            const TSheetPanel& panel = layout.Panels[polygon];
            // The SVG writes positions to three decimals: a text at the frame's edge may start a
            // hair left of it.
            const double left = panel.Frame.left() - 0.5, right = panel.Frame.right();
            // The scale as written under the polygon.
            double mu = 0;
            for (const TSvgRun& run : runs) {
                const QRegularExpressionMatch m = QRegularExpression("^μF = ([0-9.e-]+) Н/мм$")
                                                      .match(JoinedRuns(runs, run.Y, left, right));
                if (m.hasMatch() && panel.Note.contains(run.X + 1, run.Y - 1))
                    mu = m.captured(1).toDouble();
            }
            ASSERT_GT(mu, 0) << polygon;
            EXPECT_EQ(mu, c.Typed.value_or(CourseScale(mu)));
            EXPECT_EQ(mu, panel.Scale);
            // Each row: the name at the left, "value Н", "length мм".
            std::size_t rows = 0;
            for (const TSvgRun& mm : runs) {
                if (!mm.Text.endsWith(" мм") || mm.X < left || mm.X >= right)
                    continue;
                const TSvgRun* value = nullptr;
                const TSvgRun* name = nullptr;
                for (const TSvgRun& run : runs) {
                    if (std::abs(run.Y - mm.Y) > 0.01 || run.X < left || run.X >= mm.X)
                        continue;
                    if (run.Text.endsWith(" Н") && (!value || run.X > value->X))
                        value = &run;
                    if (!name || run.X < name->X)
                        name = &run;
                }
                ASSERT_TRUE(value && name) << mm.Text.toStdString();
                const QString force = JoinedRuns(runs, mm.Y, name->X, value->X);
                ASSERT_TRUE(values.contains(force)) << force.toStdString();
                const double newtons = value->Text.chopped(2).toDouble();
                EXPECT_NEAR(newtons, values.at(force), 5e-6 * values.at(force) + 1e-9)
                    << force.toStdString();
                EXPECT_NEAR(mm.Text.chopped(3).toDouble(), newtons / mu, 0.05 + 1e-5 * newtons / mu)
                    << force.toStdString() << " " << mm.Text.toStdString();
                ++rows;
            }
            // Group 4-5: R34, G4, Fи4, G5, Fи5, Fпс, R05; group 2-3: R43, G3, Fи3, G2, Fи2, R12,
            // R03.
            EXPECT_EQ(rows, 7u) << polygon;
            EXPECT_EQ(panel.Lengths.size(), 7u);
        }
    }
}
