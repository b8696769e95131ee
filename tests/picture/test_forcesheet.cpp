// The force sheet's drawing: the names of its forces and points stay legible where they crowd.
#include "picture/forcesheet.h"

#include "picture/labelplacer.h"
#include "picturetest.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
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
