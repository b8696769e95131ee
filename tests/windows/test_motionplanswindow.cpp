// The window of the plans of velocities and accelerations: it takes its position from the main
// window, a typed angle or the plan of positions, shows the sheet the picture routine draws, and
// saves the three formats.
#include "guitest.h"
#include "svgruns.h"

#include "analysis/positions.h"
#include "analysis/scales.h"
#include "core/errors.h"
#include "core/numberread.h"
#include "model/step.h"
#include "picture/labelplacer.h"
#include "picture/motionplansdrawing.h"
#include "picture/plan.h"
#include "ui/drawingwindow.h"
#include "ui/scalebox.h"
#include "windows/forceswindow.h"
#include "windows/motionplanswindow.h"
#include "windows/planwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Radian = std::numbers::pi / 180;

TRichagTexts Texts(TRichagField field = TRichagField::CL3, const std::string& text = "9") {
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(field)] = text;
    return texts;
}

class MotionPlansWindow : public TDialogsTest<> {};

// Whether a drawing's SVG has a line of text holding `text`.
bool SvgSays(const TExportDrawing& drawing, const QString& text) {
    const std::vector<TSvgRun> runs =
        SvgRuns(QString::fromUtf8(ExportFormat(".svg").Write(drawing)));
    return std::any_of(runs.begin(), runs.end(),
                       [&](const TSvgRun& run) { return JoinedRuns(runs, run.Y).contains(text); });
}

void Type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->editingFinished();
}

// The box k takes a position's name, the end of the working stroke with its prime too; a name
// the positions do not have is refused naming the box and the names it takes.
TEST_F(MotionPlansWindow, TheBoxKTakesThePositionsByName) {
    TMotionPlansWindow window;
    window.show();
    window.SetTexts(Texts(), '.');
    window.SetPlanPosition(0, 12);
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    ASSERT_EQ(positions[8].Name(), "7'");
    struct TCase {
        const char* Typed;
        const char* Taken; // nothing: refused
    };
    const TCase cases[] = {
        {"7'", "7'"},    {" 3 ", "3"},    {"7\u2032", "7'"}, {"11", "11"},
        {"12", nullptr}, {"8'", nullptr}, {"2,5", nullptr},  {"", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        const std::string before = window.PlanPositionName();
        dialogs.Boxes.clear();
        Type(window.PositionBox(), QString::fromUtf8(c.Typed));
        if (c.Taken) {
            EXPECT_TRUE(dialogs.Boxes.empty());
            EXPECT_EQ(window.PlanPositionName(), c.Taken);
            EXPECT_DOUBLE_EQ(window.CrankAngle(),
                             FindPosition(positions, c.Taken)->PhiDeg * Radian);
            EXPECT_EQ(window.PositionBox()->text().toStdString(), c.Taken);
        } else {
            const auto errors = dialogs.OfKind("error");
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].Text.find("«k»"), std::string::npos) << errors[0].Text;
            EXPECT_NE(errors[0].Text.find("от 0 до 11 или 7'"), std::string::npos)
                << errors[0].Text;
            EXPECT_EQ(window.PlanPositionName(), before);
            EXPECT_EQ(window.PositionBox()->text().toStdString(), before);
        }
    }
}

TEST_F(MotionPlansWindow, TakesItsPositionFromEachSource) {
    TMotionPlansWindow window;
    window.resize(1000, 760);
    window.show();
    window.SetTexts(Texts(), '.');
    ASSERT_TRUE(window.Dims());
    // Before any step the window's position is Fi0; then it follows the steps.
    EXPECT_EQ(window.Source(), TPlansPositionSource::Window);
    EXPECT_DOUBLE_EQ(window.CrankAngle(), window.Dims()->Fi0);
    window.SetCrankAngle(1.25);
    EXPECT_DOUBLE_EQ(window.CrankAngle(), 1.25);

    window.SetAngleDegrees(100);
    EXPECT_EQ(window.Source(), TPlansPositionSource::Angle);
    EXPECT_DOUBLE_EQ(window.CrankAngle(), 100 * Radian);
    window.SetCrankAngle(2.5); // the animation no longer moves it
    EXPECT_DOUBLE_EQ(window.CrankAngle(), 100 * Radian);

    window.SetPlanPosition(5, 24);
    EXPECT_EQ(window.Source(), TPlansPositionSource::PlanPosition);
    EXPECT_DOUBLE_EQ(window.CrankAngle(), PlanPositions(*window.Dims(), 24).PhiDeg[5] * Radian);

    window.SetRpm(90);
    window.SetUnit(TLengthUnit::Millimetre);
    QApplication::processEvents();
    const QImage shown = window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The sheet of a position of the plan names it beside φ.
    EXPECT_EQ(window.SheetPosition(), "5");
    const QImage drawn =
        MotionPlansImage(*window.Dims(), window.CrankAngle(), 90, TLengthUnit::Millimetre,
                         window.Canvas()->width(), window.Canvas()->height(), '.', {}, "5");
    EXPECT_EQ(shown, drawn);

    // A changed field is followed; a bad one is named and nothing can be saved.
    window.SetTexts(Texts(TRichagField::CL3, "0.5"), '.');
    EXPECT_TRUE(window.Message().contains("не собирается")) << window.Message().toStdString();
    window.SetTexts(Texts(TRichagField::CL1, "два"), '.');
    EXPECT_FALSE(window.Dims());
    EXPECT_TRUE(window.Message().contains("«L1»"));
    EXPECT_FALSE(window.Message().contains("CL1")); // the caption the student sees, not the control
    EXPECT_THROW(SaveDrawing(window, ExportFormat(".png")), Exception);
    EXPECT_TRUE(dialogs.SaveRequests.empty());
}

TEST_F(MotionPlansWindow, SavesEachFormatAtThePrintedSize) {
    QTemporaryDir dir;
    TMotionPlansWindow window;
    window.show();
    window.SetTexts(Texts(), '.');
    window.SetAngleDegrees(40);
    for (const char* name : {"plans.png", "plans.svg", "plans.pdf"})
        dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath(name).toStdString(), 1});
    SaveDrawing(window, ExportFormat(".png"));
    SaveDrawing(window, ExportFormat(".svg"));
    SaveDrawing(window, ExportFormat(".pdf"));
    const QImage png(dir.filePath("plans.png"));
    // A4 on its side at 150 dots an inch.
    EXPECT_EQ(png.size(), QSize(1754, 1240));
    const QSvgRenderer svg(dir.filePath("plans.svg"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 1123, 794));
    QFile pdf(dir.filePath("plans.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// The scales are the smallest round ones that fit, and the drawn sheet carries the plans.
// The student's scales live in the one document: a scale typed or picked in any window's box is
// the document's, every window shows it, the drawing is at it, and "авто" gives the round value
// back; a value that is not positive and finite is refused naming the scale, the box showing the
// document's value again.
TEST_F(MotionPlansWindow, ScaleBoxesTypeTheDocumentsScales) {
    auto input = std::make_shared<TUserInput>();
    TMotionPlansWindow plans(input);
    TPlanWindow plan(input);
    TForcesWindow forces(input);
    for (QWidget* window : std::initializer_list<QWidget*>{&plans, &plan, &forces})
        window->show();
    input->SetTexts(DefaultRichagTexts(), '.');
    plans.SetAngleDegrees(100);
    QApplication::processEvents();
    ASSERT_EQ(plans.ScaleBoxes().size(), 2u);
    TScaleBox* velocity = plans.ScaleBoxes()[0];
    TScaleBox* acceleration = plans.ScaleBoxes()[1];
    ASSERT_EQ(velocity->Kind(), TScaleKind::Velocity);
    const auto type = [](TScaleBox* box, const QString& text) {
        box->setEditText(text);
        emit box->lineEdit()->editingFinished();
        QApplication::processEvents();
    };
    struct TCase {
        TScaleBox* Box;
        const char* Typed;
        std::optional<double> Held; // what the document holds after it
        const char* Says;           // the refusal's words; nothing: taken
    };
    const TCase cases[] = {
        {velocity, "0.04", 0.04, nullptr},         {acceleration, " 0.25 ", 0.25, nullptr},
        {velocity, "0", 0.04, "μv, (м/с)/мм"},     {velocity, "-2", 0.04, "больше 0"},
        {velocity, "1e400", 0.04, "μv"},           {velocity, "x", 0.04, "μv"},
        {velocity, "авто", std::nullopt, nullptr}, {plan.ScaleBox(), "0.0025", 0.0025, nullptr},
        {forces.ScaleBox(), "250", 250, nullptr},  {forces.ScaleBox(), "nan", 250, "μF, Н/мм"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        dialogs.Boxes.clear();
        type(c.Box, QString::fromUtf8(c.Typed));
        EXPECT_EQ(input->Scales()[c.Box->Kind()], c.Held);
        const auto errors = dialogs.OfKind("error");
        if (c.Says) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].Text.find(c.Says), std::string::npos) << errors[0].Text;
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_EQ(c.Box->currentText(), c.Held ? QString::fromStdString(ShownNumber(*c.Held, '.'))
                                               : TScaleBox::AutomaticText());
    }
    // The drawings are at the document's scales: mu_v round, mu_a, mu_l and mu_F typed.
    EXPECT_FALSE(input->Scales()[TScaleKind::Velocity].has_value());
    const TPlansSheet sheet = [&] {
        QImage image(1188, 840, QImage::Format_RGB32);
        QPainter painter(&image);
        return DrawMotionPlans(painter, QRectF(image.rect()), *plans.Dims(), plans.CrankAngle(),
                               plans.Rpm(), plans.Unit(), '.', plans.Scales());
    }();
    EXPECT_EQ(sheet.AccelerationScale, 0.25);
    EXPECT_GT(sheet.VelocityScale, 0);
    EXPECT_TRUE(SvgSays(plan.Drawing(), "μl = 0.0025 м/мм"));
    EXPECT_TRUE(SvgSays(forces.SheetDrawing(), "μF = 250 Н/мм"));
    // Dropped down, a box lists "авто" and the series round the scale the drawing is at.
    velocity->showPopup();
    QStringList listed;
    for (int i = 0; i < velocity->count(); ++i)
        listed << velocity->itemText(i);
    velocity->hidePopup();
    QStringList expected = {TScaleBox::AutomaticText()};
    for (const double value : NearCourseScales(sheet.VelocityScale))
        expected << QString::fromStdString(ShownNumber(value, '.'));
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(listed.contains(QString::fromStdString(ShownNumber(sheet.VelocityScale, '.'))));
    // Picked from the list, a value is typed as well.
    velocity->setCurrentIndex(1);
    emit velocity->activated(1);
    EXPECT_EQ(input->Scales()[TScaleKind::Velocity], listed[1].toDouble());
}

TEST(MotionPlansSheet, ScalesAreRound) {
    struct TCase {
        double least, scale;
    };
    // The course's series: 1, 2, 2.5, 4, 5 times a power of ten.
    for (const TCase c : {TCase{0.0013, 0.002},
                          {0.002, 0.002},
                          {0.0021, 0.0025},
                          {0.0026, 0.004},
                          {0.0041, 0.005},
                          {0.7, 1},
                          {6, 10},
                          {12, 20},
                          {0, 1},
                          {NAN, 1},
                          {INFINITY, 1}})
        EXPECT_DOUBLE_EQ(CourseScale(c.least), c.scale) << c.least;
    // The values round a scale of the series, across the powers of ten.
    const struct {
        double Fitting;
        std::vector<double> Near;
    } near[] = {
        {0.002, {0.0005, 0.001, 0.002, 0.0025, 0.004}},
        {1, {0.4, 0.5, 1, 2, 2.5}},
        {0.005, {0.0025, 0.004, 0.005, 0.01, 0.02}},
        {40, {20, 25, 40, 50, 100}},
    };
    for (const auto& c : near) {
        const std::vector<double> got = NearCourseScales(c.Fitting, 2);
        ASSERT_EQ(got.size(), c.Near.size()) << c.Fitting;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_DOUBLE_EQ(got[i], c.Near[i]) << c.Fitting;
        EXPECT_EQ(got[2], CourseScale(c.Fitting)) << c.Fitting; // the very value, not a neighbour
    }

    QImage image(1188, 840, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TPlansSheet sheet = DrawMotionPlans(painter, QRectF(image.rect()), DefaultLinkageDims(),
                                              100 * Radian, 60, TLengthUnit::Centimetre);
    painter.end();
    ASSERT_TRUE(sheet.Plans.Assembled);
    // At 100 degrees (see the guide's picture) the plans fit at 0.002 and 0.01 per millimetre.
    EXPECT_DOUBLE_EQ(sheet.VelocityScale, 0.002);
    EXPECT_DOUBLE_EQ(sheet.AccelerationScale, 0.01);
    // The largest vector drawn at that scale fits the plan's box of 99 by 160 millimetres.
    EXPECT_LT(std::hypot(sheet.Plans.V.P1.x, sheet.Plans.V.P1.y) / sheet.VelocityScale, 99);
}

// The plans' letters stand clear of each other and of the plans' vectors and lines, where the
// points crowd about the pole (at 89.6 degrees c, s4 and b lie by p, n3 by π, n4 by b) and round
// the turn, on the screen's sheet and on a small one.
TEST(MotionPlansSheet, LettersClearOfEachOtherAndOfTheVectors) {
    std::vector<double> angles = {89.6, 269.6};
    for (int deg = 0; deg < 360; deg += 20)
        angles.push_back(deg);
    for (const QSize size : {QSize(1188, 840), QSize(800, 566)}) {
        for (const double deg : angles) {
            SCOPED_TRACE(std::to_string(deg) + " degrees on " + std::to_string(size.width()));
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            const TPlansSheet sheet =
                DrawMotionPlans(painter, QRectF(image.rect()), DefaultLinkageDims(), deg * Radian,
                                60, TLengthUnit::Metre);
            painter.end();
            if (!sheet.Plans.Assembled)
                continue;
            ASSERT_EQ(sheet.Labels.size(), 17u);
            for (std::size_t i = 0; i < sheet.Labels.size(); ++i) {
                const TPlansLetter& label = sheet.Labels[i];
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(label.Box.intersects(sheet.Labels[j].Box))
                        << label.Text.toStdString() << " on " << sheet.Labels[j].Text.toStdString();
                for (const TPlansLine& line : sheet.Lines)
                    EXPECT_FALSE(Crosses(line.Line, label.Box))
                        << label.Text.toStdString() << " across " << line.Name.toStdString();
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
