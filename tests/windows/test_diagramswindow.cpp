// The diagrams' window: it shows the sheet the drawing routine draws for the window's texts and
// positions, takes the poles typed in its boxes (an empty box fits the pole, a pole outside its
// range is refused and the box shows what it showed), and has nothing to save while the
// dimensions do not read. The dynamics window gives the energy-mass diagram's tangent angles.
#include "guitest.h"

#include "core/errors.h"
#include "ui/drawingwindow.h"

#include "model/step.h"
#include "picture/coursesheets.h"
#include "windows/diagramswindow.h"
#include "windows/dynamicswindow.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

class DiagramsWindow : public TDialogsTest<> {};

QImage Drawn(const TDiagramsRequest& request, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawKinematicDiagrams(painter, QRectF(QPointF(0, 0), QSizeF(size)), request);
    return image;
}

TEST_F(DiagramsWindow, ShowsTheSheetAndTakesThePoles) {
    TDiagramsWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    window.SetPositions(24);
    QApplication::processEvents();
    TDiagramsRequest request;
    request.Dims = DefaultLinkageDims();
    request.Positions = 24;
    const QImage shown = window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, Drawn(request, window.Canvas()->size()));
    EXPECT_EQ(window.Diagrams().Rows.size(), 25u);

    // Poles typed; an empty box fits its pole.
    window.SetPoles("40", "");
    EXPECT_EQ(window.Diagrams().Scales.H1, 40);
    EXPECT_EQ(window.Diagrams().Scales.H2,
              KinematicDiagrams(request.Dims, request.Working, 24, 60, TLengthUnit::Metre,
                                {40.0, std::nullopt})
                  .Scales.H2);
    QApplication::processEvents();
    request.Poles = {40.0, std::nullopt};
    EXPECT_EQ(window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              Drawn(request, window.Canvas()->size()));
    // Below its range: refused, both poles as they were and the box shows them again.
    EXPECT_THROW(window.SetPoles("2", "20"), Exception);
    EXPECT_EQ(window.Diagrams().Scales.H1, 40);
    EXPECT_NE(window.Diagrams().Scales.H2, 20);
    const auto boxes = window.findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->text(), "40");
    EXPECT_EQ(boxes[1]->text(), "");
    // The poles are the document's, kept in a set with the scales: one set there shows in the
    // box and the diagrams.
    EXPECT_EQ(window.Input().Scales().Poles, (TDiagramPoles{40.0, std::nullopt}));
    TCourseScales kept = window.Input().Scales();
    kept.Poles.H2 = 25;
    window.Input().SetScales(kept);
    EXPECT_EQ(boxes[1]->text(), "25");
    EXPECT_EQ(window.Diagrams().Scales.H2, 25);
    window.SetPoles("40", "");

    window.SetTexts(
        [] {
            TRichagTexts texts = DefaultRichagTexts();
            texts[static_cast<int>(TRichagField::CL1)] = "два";
            return texts;
        }(),
        '.');
    EXPECT_TRUE(window.Message().contains("«два»"));
    EXPECT_THROW(SaveDrawing(window, ExportFormat(".png")), Exception);
    EXPECT_TRUE(dialogs.SaveRequests.empty());
}

// With the defaults (omega1 = 2 pi, delta = 0.05) the window offers muJ and muE from the series
// and gives psi by the course's formula at them.
TEST_F(DiagramsWindow, DynamicsGivesTheTangentAngles) {
    TDynamicsWindow window;
    window.SetTexts(DefaultRichagTexts(), '.');
    const QString results = window.Results();
    ASSERT_TRUE(results.contains("ψmax")) << results.toStdString();
    // The text names the scales; psi follows from them and omega1 = 2 pi by hand.
    const QRegularExpression scales("μJ = ([0-9.e+-]+) кг·м²/мм, μE = ([0-9.e+-]+) Дж/мм");
    const QRegularExpressionMatch m = scales.match(results);
    ASSERT_TRUE(m.hasMatch()) << results.toStdString();
    const double k = m.captured(1).toDouble() / (2 * m.captured(2).toDouble()) * 4 *
                     std::numbers::pi * std::numbers::pi;
    const QRegularExpression angles("ψmax = ([0-9.]+)°, ψmin = ([0-9.]+)°");
    const QRegularExpressionMatch a = angles.match(results);
    ASSERT_TRUE(a.hasMatch());
    EXPECT_NEAR(a.captured(1).toDouble(), std::atan(k * 1.05) * 180 / std::numbers::pi, 1e-4);
    EXPECT_NEAR(a.captured(2).toDouble(), std::atan(k * 0.95) * 180 / std::numbers::pi, 1e-4);

    // The student's scales: tan psi_max = 0.05 / (2 * 2) * (2 pi)^2 * 1.05 = 0.518154,
    // psi_max = 27.3911 degrees; psi_min at 0.95: 25.1175 degrees.
    window.SetEnergyMassScales("0.05", "2");
    const QString typed = window.Results();
    EXPECT_TRUE(typed.contains("μJ = 0.05 кг·м²/мм, μE = 2 Дж/мм")) << typed.toStdString();
    EXPECT_TRUE(typed.contains("ψmax = 27.3911°, ψmin = 25.1175°")) << typed.toStdString();
    // A bad one is refused and both stay as they were.
    EXPECT_THROW(window.SetEnergyMassScales("0.1", "-1"), Exception);
    EXPECT_EQ(window.Results(), typed);
    // The scales are the document's: the course's sheet 3 asks the document for them, and a
    // scale set there (a set opened, say) shows in the window's box and its angles.
    EXPECT_EQ(window.Input().Scales()[TScaleKind::Inertia], 0.05);
    EXPECT_EQ(window.Input().Scales()[TScaleKind::Energy], 2);
    const std::optional<TCourseSheetRequest> sheet = CourseSheetRequest(window.Input());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Plans[TScaleKind::Inertia], 0.05);
    EXPECT_EQ(sheet->Plans[TScaleKind::Energy], 2);
    window.Input().SetScale(TScaleKind::Inertia, 0.1);
    const auto boxes = window.findChildren<QLineEdit*>();
    const auto shows = [&](const QString& text) {
        return std::count_if(boxes.begin(), boxes.end(),
                             [&](const QLineEdit* box) { return box->text() == text; });
    };
    EXPECT_EQ(shows("0.1"), 1);
    // tan psi_max = 0.1 / 4 * (2 pi)^2 * 1.05 = 1.036308: 46.0215 degrees.
    EXPECT_TRUE(window.Results().contains("ψmax = 46.0215°")) << window.Results().toStdString();
    // Emptied, the offered scale again.
    window.SetEnergyMassScales("", "");
    EXPECT_EQ(window.Results(), results);
    EXPECT_EQ(window.Input().Scales(), TCourseScales{});
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
