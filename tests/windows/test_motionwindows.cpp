// The analysis windows: the plots of a turn, their cursor and values, their PNG, SVG and CSV,
// and the figures' text.
#include "guitest.h"

#include "analysis/positions.h"
#include "model/step.h"
#include "picture/forcesheet.h"
#include "picture/motionplansdrawing.h"
#include "ui/drawingwindow.h"
#include "ui/forcegiven.h"
#include "ui/frameupdates.h"
#include "ui/turnplot.h"
#include "windows/forceswindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

TRichagTexts With(TRichagField field, const std::string& text) {
    auto texts = DefaultRichagTexts();
    texts[static_cast<int>(field)] = text;
    return texts;
}

class MotionWindows : public TDialogsTest<> {};

TEST_F(MotionWindows, PlotsFollowTheTextsAndTheCrank) {
    TMotionPlotsWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    ASSERT_TRUE(window.Analysis());
    EXPECT_EQ(window.Analysis()->Samples.size(), 720u);
    EXPECT_TRUE(window.Message().isEmpty());

    // The same texts again compute nothing new.
    const TTurnAnalysis* before = &*window.Analysis();
    const double sBefore = window.Analysis()->Samples[10].Pose.S;
    window.SetTexts(DefaultRichagTexts(), '.');
    EXPECT_EQ(&*window.Analysis(), before);

    window.SetTexts(With(TRichagField::CL3, "9.5"), '.');
    EXPECT_NE(window.Analysis()->Samples[10].Pose.S, sBefore);

    // The three plots line up: a crank angle lies at the same x in each, whatever the labels.
    for (const QSize size : {QSize(700, 700), QSize(1100, 500)}) {
        window.resize(size);
        QApplication::processEvents();
        for (int plot = 1; plot < 3; ++plot) {
            EXPECT_NEAR(window.PlotArea(plot).left(), window.PlotArea(0).left(), 0.5);
            EXPECT_NEAR(window.PlotArea(plot).right(), window.PlotArea(0).right(), 0.5);
        }
    }

    window.SetCrankAngle(1.447197556 + 2 * 3.141592653589793);
    EXPECT_NEAR(window.CursorDegrees(), 82.918, 1e-3);

    // A bad field names itself and clears the plots.
    window.SetTexts(With(TRichagField::Ca, "x"), '.');
    EXPECT_FALSE(window.Analysis());
    EXPECT_TRUE(window.Message().contains("в поле «a»: «x»"));
}

TEST_F(MotionWindows, ValuesUnderTheMouseAndTheCrankSpeed) {
    TMotionPlotsWindow window;
    window.SetTexts(DefaultRichagTexts(), '.');
    window.ShowValuesAt(90);
    EXPECT_TRUE(window.HoverText().startsWith("φ = 90°   s = 19.1147"))
        << window.HoverText().toStdString();

    const double v60 = window.Analysis()->Samples[180].V;
    window.RpmField()->setText("120");
    emit window.RpmField()->editingFinished();
    EXPECT_EQ(window.Rpm(), 120);
    EXPECT_NEAR(window.Analysis()->Samples[180].V, 2 * v60, 1e-9);

    // A text that is no number keeps the speed and says so.
    window.RpmField()->setText("быстро");
    emit window.RpmField()->editingFinished();
    EXPECT_EQ(window.Rpm(), 120);
    EXPECT_EQ(dialogs.OfKind("error").size(), 1u);

    window.SetTexts(With(TRichagField::CL3, "3"), '.');
    window.ShowValuesAt(0);
    EXPECT_TRUE(window.HoverText().contains("не собирается"));
}

// The value axes count in plain decimals with the window's separator; the line under the
// mouse stands at one angle in all three plots and goes, with the values, when the mouse
// leaves; the line above the plots names the dimensions and n.
TEST_F(MotionWindows, TicksInPlainDecimalsAndOneLineUnderTheMouse) {
    TMotionPlotsWindow window;
    window.resize(700, 700);
    window.show();
    for (const char separator : {'.', ','}) {
        window.SetTexts(With(TRichagField::CL2, separator == ',' ? "2,5" : "2.5"), separator);
        for (int plot = 0; plot < 3; ++plot) {
            const QStringList labels = window.TickLabels(plot);
            ASSERT_GE(labels.size(), 2);
            QStringList distinct = labels;
            EXPECT_EQ(distinct.removeDuplicates(), 0) << labels.join(" ").toStdString();
            for (const QString& label : labels) {
                EXPECT_FALSE(label.contains('e') || label.contains('E')) << label.toStdString();
                EXPECT_FALSE(label.contains(separator == ',' ? '.' : ',')) << label.toStdString();
            }
        }
        EXPECT_TRUE(window.DimensionsText().contains(separator == ',' ? "L2 = 2,5" : "L2 = 2.5"))
            << window.DimensionsText().toStdString();
        EXPECT_TRUE(window.DimensionsText().contains("n = 60 об/мин"));
    }

    window.ShowValuesAt(123);
    for (int plot = 0; plot < 3; ++plot)
        EXPECT_EQ(window.HoverDegrees(plot), std::optional<double>(123));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.findChildren<QChartView*>().front()->viewport(), &leave);
    EXPECT_EQ(window.HoverText(), " ");
    for (int plot = 0; plot < 3; ++plot)
        EXPECT_FALSE(window.HoverDegrees(plot));
}

// The extreme positions' dots stand on the curve of s in every length unit, one at every angle
// where the smallest or the largest s is reached; the crank-angle axes carry their numbers.
TEST_F(MotionWindows, ExtremesOnTheCurveInEveryUnitAndTheAngleAxisNumbered) {
    TMotionPlotsWindow window;
    window.resize(900, 760);
    window.show();
    const struct {
        const char* Name;
        TRichagTexts Texts;
        std::vector<double> SMinAt, SMaxAt; // degrees, to the tenth
    } cases[] = {
        {"default", DefaultRichagTexts(), {}, {}},
        {"s min twice",
         [] {
             auto texts = With(TRichagField::CL1, "1.5");
             texts[static_cast<int>(TRichagField::CL3)] = "5";
             return texts;
         }(),
         {20.7, 174.2},
         {}},
    };
    for (const auto& c : cases) {
        window.SetTexts(c.Texts, '.');
        for (const TLengthUnit unit : {TLengthUnit::Metre, TLengthUnit::Decimetre,
                                       TLengthUnit::Centimetre, TLengthUnit::Millimetre}) {
            SCOPED_TRACE(std::string(c.Name) + " in " + LengthUnitCode(unit));
            window.SetLengthUnit(unit);
            QApplication::processEvents();
            QChart* chart = window.findChildren<QChartView*>().front()->chart();
            double low = INFINITY, high = -INFINITY;
            std::vector<QPointF> dots;
            for (QAbstractSeries* series : chart->series()) {
                if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
                    for (const QPointF& p : scatter->points())
                        dots.push_back(p);
                } else if (auto* line = qobject_cast<QLineSeries*>(series);
                           line && line->pen().width() == 2) {
                    for (const QPointF& p : line->points()) {
                        low = std::min(low, p.y());
                        high = std::max(high, p.y());
                    }
                }
            }
            const TTurnFigures& f = window.Analysis()->Figures;
            ASSERT_EQ(dots.size(), f.PhiSMinAll.size() + f.PhiSMaxAll.size());
            const double tolerance = 1e-3 * (high - low);
            std::vector<double> minAt, maxAt;
            for (const QPointF& dot : dots) {
                const bool top = std::fabs(dot.y() - high) < tolerance;
                EXPECT_TRUE(top || std::fabs(dot.y() - low) < tolerance)
                    << dot.y() << " not at " << low << " or " << high;
                (top ? maxAt : minAt).push_back(std::round(dot.x() * 10) / 10);
            }
            if (!c.SMinAt.empty()) {
                EXPECT_EQ(minAt, c.SMinAt);
            }
            EXPECT_GE(minAt.size(), 1u);
            EXPECT_GE(maxAt.size(), 1u);
        }
    }
    window.SetLengthUnit(TLengthUnit::Metre);

    // The crank-angle axis of each of the three plots says its angles.
    const QString svg = QString::fromUtf8(ExportFormat(".svg").Write(window.Drawing()));
    for (const char* angle :
         {">0<", ">45<", ">90<", ">135<", ">180<", ">225<", ">270<", ">315<", ">360<"})
        EXPECT_GE(svg.count(angle), 3) << angle;
}

TEST_F(MotionWindows, SavesPlotsThatReadersOpen) {
    QTemporaryDir dir;
    TMotionPlotsWindow window;
    window.resize(700, 700);
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');

    const QString png = dir.filePath("plots");
    dialogs.SaveAnswers.push_back(TSaveAnswer{png.toStdString(), 1});
    SaveDrawing(window, ExportFormat(".png"));
    QImage image(png + ".png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window.Plots()->size());

    const QString svg = dir.filePath("plots.SVG");
    dialogs.SaveAnswers.push_back(TSaveAnswer{svg.toStdString(), 1});
    SaveDrawing(window, ExportFormat(".svg"));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));

    // Saving again over the file asks first; No leaves it alone.
    const auto sizeBefore = QFileInfo(png + ".png").size();
    dialogs.SaveAnswers.push_back(TSaveAnswer{(png + ".png").toStdString(), 1});
    dialogs.YesNoAnswers.push_back(false);
    SaveDrawing(window, ExportFormat(".png"));
    EXPECT_EQ(dialogs.OfKind("question").size(), 1u);
    EXPECT_EQ(QFileInfo(png + ".png").size(), sizeBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(MotionWindows, CopiesTheTableInThePlotsUnitsWithThemInItsHeader) {
    // The plots show metres whatever the unit, and so does the table; the header names the
    // units, the s column's too.
    const QString header =
        "\"Угол кривошипа φ, ° (phi_deg)\",\"Перемещение ползуна s, м (s)\","
        "\"Скорость ползуна v, м/с (v)\",\"Ускорение ползуна a, м/с² (a)\","
        "\"Аналог скорости ds/dφ, м (ds_dphi)\",\"Аналог ускорения d²s/dφ², м (d2s_dphi2)\","
        "\"Угол кулисы θ, ° (theta_deg)\",\"Угол шатуна ε, ° (eps_deg)\","
        "\"Угол μ, ° (mu_deg)\",\"Угол давления γ, ° (gamma_deg)\"";
    const TLinkageDims dims = DefaultLinkageDims();
    for (const auto& [unit, metres] :
         {std::pair{TLengthUnit::Metre, 1.0}, std::pair{TLengthUnit::Centimetre, 0.01},
          std::pair{TLengthUnit::Millimetre, 0.001}}) {
        TMotionPlotsWindow window;
        window.SetTexts(DefaultRichagTexts(), '.');
        window.SetLengthUnit(unit);
        window.CopyTable();
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 361);
        EXPECT_EQ(lines[0], header);
        // The row at 90 degrees: s as the pose gives it in model units, times the unit.
        const QStringList cells = lines[91].split(',');
        ASSERT_EQ(cells.size(), 10);
        EXPECT_EQ(cells[0], "90");
        const double s = PoseAt(dims, std::numbers::pi / 2).S * metres;
        EXPECT_NEAR(cells[1].toDouble(), s, 1e-8 * std::fabs(s)) << cells[1].toStdString();
        EXPECT_EQ(window.TableCsv(), QApplication::clipboard()->text().toStdString());
    }
}

// Squeezed to its smallest, each window's n box still shows the fastest n whole (a box cut to
// its layout's least showed "1500" as "500"), and the plots' subtitle writes n in plain digits.
TEST_F(MotionWindows, EveryNBoxShowsItsDigitsWhole) {
    const auto input = std::make_shared<TUserInput>();
    input->SetTexts(DefaultRichagTexts(), '.');
    input->SetRpm(1000000);
    TMotionPlotsWindow plots(input);
    TMotionPlansWindow plans(input);
    TForcesWindow forces(input);
    const std::pair<QWidget*, QLineEdit*> boxes[] = {{&plots, plots.RpmField()},
                                                     {&plans, plans.RpmBox()},
                                                     {&forces, forces.Given()->RpmField()}};
    for (const auto& [window, box] : boxes) {
        window->show();
        window->resize(window->minimumSizeHint());
        QApplication::processEvents();
        EXPECT_EQ(box->text(), "1000000");
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance("1000000") + 8)
            << box->width();
    }
    QTemporaryDir dir;
    const QString svg = dir.filePath("plots.svg");
    dialogs.SaveAnswers.push_back(TSaveAnswer{svg.toStdString(), 1});
    SaveDrawing(plots.Drawing(), ExportFormat(".svg"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("n = 1000000")) << text.left(2000).toStdString();
    EXPECT_FALSE(text.contains("1e+06"));
}

TEST_F(MotionWindows, FiguresListTheQuickReturn) {
    TMotionFiguresWindow window;
    window.SetTexts(DefaultRichagTexts(), ',');
    const QString text = window.Text();
    EXPECT_TRUE(text.contains("Ход ползуна H = 0,6061 м")) << text.toStdString();
    EXPECT_TRUE(text.contains("Коэффициент изменения средней скорости K = 1,6903"));
    // The strokes by their work, following the working stroke chosen in the force sheet's box:
    // the slow one unless chosen (226,19° of the turn, s falling), else the one chosen.
    const struct {
        TWorkingStroke Working;
        const char* WorkingLine;
        const char* IdleLine;
    } strokes[] = {
        {TWorkingStroke::Slow, "Угол рабочего хода (s убывает) = 226,19°",
         "Угол холостого хода (s растёт) = 133,81°"},
        {TWorkingStroke::Increasing, "Угол рабочего хода (s растёт) = 133,81°",
         "Угол холостого хода (s убывает) = 226,19°"},
        {TWorkingStroke::Decreasing, "Угол рабочего хода (s убывает) = 226,19°",
         "Угол холостого хода (s растёт) = 133,81°"},
    };
    for (const auto& stroke : strokes) {
        TForceParams params = window.Input().Given();
        params.Working = stroke.Working;
        window.Input().SetGiven(params, false);
        EXPECT_TRUE(window.Text().contains(stroke.WorkingLine)) << window.Text().toStdString();
        EXPECT_TRUE(window.Text().contains(stroke.IdleLine));
        EXPECT_FALSE(window.Text().contains("прям"));
        EXPECT_FALSE(window.Text().contains("обратн"));
    }
    EXPECT_TRUE(text.contains("собирается при всех"));

    window.SetTexts(With(TRichagField::CL3, "3"), ',');
    EXPECT_TRUE(window.Text().contains("не собирается: от "));
    window.SetTexts(With(TRichagField::CL1, "?"), ',');
    EXPECT_TRUE(window.Text().contains("в поле «L1»: «?»"));
    EXPECT_FALSE(window.Text().contains("CL1"));

    window.CopyText();
    EXPECT_EQ(QApplication::clipboard()->text(), window.Text());
}

// The figures say in words what an awkward linkage does.
TEST_F(MotionWindows, FiguresSayWhatAnAwkwardLinkageDoes) {
    struct TCase {
        std::vector<std::pair<TRichagField, const char*>> texts;
        std::vector<const char*> said;
    };
    const TCase cases[] = {
        {{{TRichagField::CL3, "5"}},
         {"меняет направление движения 4 раз", "наибольшее s = 14,0200 м при φ = 78,22°",
          "s min = 13,9034 м при φ = 17,33° и 177,57° (достигается 2 раза",
          "Ход, на котором s убывает, — от последнего прихода в s max (φ = 304,40°)"}},
        {{{TRichagField::Ca, "1,32"},
          {TRichagField::Cb, "-0,66"},
          {TRichagField::Cd, "6,8"},
          {TRichagField::Clambda, "120"},
          {TRichagField::CL1, "1,09"},
          {TRichagField::CL2, "3,62"},
          {TRichagField::CL3, "12,54"}},
         {"s max = 8,8311 м при φ = 44,26° и 357,32°", "K = 2,1798"}},
        {{{TRichagField::CL1, "0"}}, {"Ползун неподвижен", "K не определены"}},
        {{{TRichagField::Ca, "0"}, {TRichagField::Cb, "2"}},
         {"перескакивает", "K = — (ход совершается скачком"}},
        {{{TRichagField::CL3, "3"}}, {"K = — (механизм разбирается"}},
    };
    TMotionFiguresWindow window;
    for (const TCase& c : cases) {
        auto texts = DefaultRichagTexts();
        for (const auto& [field, text] : c.texts)
            texts[static_cast<int>(field)] = text;
        window.SetTexts(texts, ',');
        const QString text = window.Text();
        for (const char* said : c.said)
            EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said << "\n"
                                                                << text.toStdString();
    }
    window.SetTexts(DefaultRichagTexts(), ',');
    EXPECT_FALSE(window.Text().contains("меняет направление"));
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}

namespace {

// Every deferred drawing done, the charts kept as drawn (a moment after they last changed) and
// every window's pixels flushed to the screen.
void SettleScreen() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 150 || PendingFrameUpdates() > 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QApplication::processEvents();
}

// What the screen shows of a widget, as the window's pixels were last flushed there.
QImage OnScreen(QWidget& widget) {
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The cursors move over the charts as kept, the plans' sheet over its still part as kept and the
// force sheet at each position: after every step what the screen shows is what drawing
// everything anew gives, pixel for pixel.
TEST_F(MotionWindows, WhatFollowsTheCrankShowsAsDrawnAnew) {
    TMotionPlotsWindow plots;
    TMotionPlansWindow plans;
    TForcesWindow forces;
    for (QWidget* window : {static_cast<QWidget*>(&plots), static_cast<QWidget*>(&plans),
                            static_cast<QWidget*>(&forces)})
        window->show();
    plots.SetTexts(DefaultRichagTexts(), '.');
    plans.SetTexts(DefaultRichagTexts(), '.');
    forces.SetTexts(DefaultRichagTexts(), '.');
    SettleScreen();
    QChartView* chart = plots.findChild<QChartView*>();
    ASSERT_TRUE(chart);
    for (const double degrees : {20.0, 21.0, 95.0, 300.0, 301.5}) {
        SCOPED_TRACE(degrees);
        plots.SetCrankAngle(degrees * std::numbers::pi / 180);
        plans.SetCrankAngle(degrees * std::numbers::pi / 180);
        forces.SetCrankAngle(degrees * std::numbers::pi / 180);
        SettleScreen();
        QImage anew;
        {
            const TChartsDrawnAnew drawnAnew(*chart);
            anew = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        EXPECT_TRUE(OnScreen(*chart) == anew);
        QImage sheet(plans.Canvas()->size(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        DrawMotionPlans(painter, QRectF(sheet.rect()), *plans.Dims(), plans.CrankAngle(),
                        plans.Rpm(), plans.Unit(), plans.Separator());
        painter.end();
        EXPECT_TRUE(OnScreen(*plans.Canvas()) == sheet);
        ASSERT_TRUE(forces.Analysis());
        QImage forceSheet(forces.Canvas()->size(), QImage::Format_RGB32);
        forceSheet.fill(Qt::white);
        QPainter forcePainter(&forceSheet);
        DrawForceSheet(forcePainter, QRectF(forceSheet.rect()),
                       forces.Analysis()->Detail(TurnRadians(forces.PositionDegrees())),
                       forces.Separator(), forces.Scale());
        forcePainter.end();
        EXPECT_TRUE(OnScreen(*forces.Canvas()) == forceSheet);
    }
}
