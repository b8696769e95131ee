// The force and dynamics windows: they follow the texts and the crank angle, take their given
// values, say why a turn has no flywheel, and save files that readers open.
#include "analysis/givenvalues.h"
#include "guitest.h"
#include "pdfpages.h"

#include "analysis/dynamics.h"
#include "analysis/positions.h"
#include "core/errors.h"
#include "model/limits.h"
#include "model/step.h"
#include "picture/presenttext.h"
#include "ui/drawingwindow.h"
#include "ui/forcegiven.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/motionplanswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

TRichagTexts Texts(TRichagField field = TRichagField::CL3, const std::string& text = "9") {
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(field)] = text;
    return texts;
}

void Type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->editingFinished();
}

class ForceWindows : public TDialogsTest<> {
protected:
    // Saves through the scripted dialog and checks what each file holds.
    void ExpectFiles(const QTemporaryDir& dir, QSize png, int count) {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            SCOPED_TRACE(name.toStdString());
            const QString path = dir.filePath(name);
            if (name.endsWith(".png")) {
                EXPECT_TRUE(png.isEmpty() ? !QImage(path).isNull() : QImage(path).size() == png);
            } else if (name.endsWith(".svg")) {
                EXPECT_TRUE(QSvgRenderer(path).isValid());
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray head = file.read(16);
            if (name.endsWith(".pdf")) {
                EXPECT_TRUE(head.startsWith("%PDF-"));
            } else if (name.endsWith(".csv")) {
                EXPECT_TRUE(head.startsWith("phi_deg,"));
            }
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), count);
    }
};

TEST_F(ForceWindows, ForcesFollowTheTextsTheAngleAndTheGivenValues) {
    TForcesWindow window;
    window.resize(1000, 760);
    window.show();
    window.SetTexts(Texts(), '.');
    ASSERT_TRUE(window.Analysis());
    window.SetCrankAngle(std::numbers::pi / 2 + 2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(window.PositionDegrees(), 90);
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceResult expected =
        TForceAnalysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60, TLengthUnit::Metre)
            .At(std::numbers::pi / 2);
    ASSERT_TRUE(window.Result());
    EXPECT_DOUBLE_EQ(window.Result()->Mb, expected.Mb);
    EXPECT_GT(window.Table()->rowCount(), 10);

    // The slider's mass and the unit typed in: the sheet is made again with them.
    Type(window.Given()->Field(4), "0");
    EXPECT_EQ(window.Analysis()->Params().Mass[4], 0);
    window.Given()->UnitBox()->setCurrentIndex(2);
    EXPECT_EQ(window.Given()->Unit(), TLengthUnit::Centimetre);
    EXPECT_NE(window.Result()->Mb, expected.Mb);
    // A bad given value is refused; the last good values stay. Beyond 1e9 the turn's energies
    // overflow, so such a value is refused as a negative one is.
    for (const char* bad : {"-1", "2e9"}) {
        dialogs.Boxes.clear();
        Type(window.Given()->Field(0), bad);
        EXPECT_FALSE(dialogs.Boxes.empty()) << bad;
        EXPECT_GE(window.Analysis()->Params().Mass[0], 0);
        EXPECT_LE(window.Analysis()->Params().Mass[0], MaxGivenValue);
    }

    window.SetTexts(Texts(TRichagField::CL1, "два"), '.');
    EXPECT_FALSE(window.Analysis());
    EXPECT_TRUE(window.Message().contains("«L1»"));
    EXPECT_FALSE(window.Message().contains("CL1")); // the caption the student sees, not the control
    EXPECT_THROW(window.SaveTable(), Exception);
}

// The position box beside φ: a position chosen by its name sets φ to its crank angle, and φ
// typed at a position's angle is named in the box; between positions the box says "—". The
// positions follow the working stroke chosen in the given values and the count of steps.
TEST_F(ForceWindows, ForcesStepThroughTheCoursePositions) {
    TForcesWindow window;
    window.show();
    window.SetTexts(Texts(), '.');
    const TLinkageDims dims = DefaultLinkageDims();
    const std::vector<TCoursePosition> slow = CoursePositions(dims, TWorkingStroke::Slow, 12);
    QComboBox* box = window.PositionBox();
    ASSERT_EQ(box->count(), int(slow.size()) + 1);
    EXPECT_EQ(box->itemText(0), "—");
    for (const TCoursePosition& position : slow) {
        window.SetPosition(QString::fromStdString(position.Name()));
        EXPECT_DOUBLE_EQ(window.PositionDegrees(), position.PhiDeg) << position.Name();
        EXPECT_EQ(box->currentText().toStdString(), position.Name());
    }
    // Chosen in the box as a user does.
    box->setCurrentIndex(3);
    emit box->activated(3);
    EXPECT_DOUBLE_EQ(window.PositionDegrees(), slow[2].PhiDeg);
    Type(window.PositionField(), QString::number(slow[4].PhiDeg, 'g', 17));
    EXPECT_EQ(box->currentText().toStdString(), slow[4].Name());
    Type(window.PositionField(), "1");
    EXPECT_EQ(box->currentText(), "—");

    // The growing stroke working: position 0 moves to the smallest s.
    window.Given()->WorkingBox()->setCurrentIndex(
        window.Given()->WorkingBox()->findData(int(TWorkingStroke::Increasing)));
    window.SetPosition("0");
    EXPECT_DOUBLE_EQ(window.PositionDegrees(),
                     CoursePositions(dims, TWorkingStroke::Increasing, 12)[0].PhiDeg);
    window.SetPositionCount(36);
    EXPECT_EQ(box->count(), int(CoursePositions(dims, TWorkingStroke::Increasing, 36).size()) + 1);
    EXPECT_EQ(box->currentText(), "0");
}

TEST_F(ForceWindows, ForcesSaveEveryFormat) {
    QTemporaryDir dir;
    TForcesWindow window;
    window.resize(1000, 760);
    window.show();
    window.SetTexts(Texts(), '.');
    QApplication::processEvents();
    for (const char* name : {"sheet.png", "sheet.svg", "sheet.pdf", "plots.png", "plots.svg",
                             "plots.pdf", "table.csv"})
        dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath(name).toStdString(), 1});
    for (const char* extension : {".png", ".svg", ".pdf"})
        SaveDrawing(window.SheetDrawing(), ExportFormat(extension));
    window.Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    for (const char* extension : {".png", ".svg", ".pdf"})
        SaveDrawing(window.PlotsDrawing(), ExportFormat(extension));
    window.SaveTable();
    // Each picture with its notes above it.
    const QSize band(0, int(NotesHeight(window.Notes())));
    EXPECT_EQ(QImage(dir.filePath("sheet.png")).size(), window.Canvas()->size() + band);
    EXPECT_EQ(QImage(dir.filePath("plots.png")).size(), window.Plots()->size() + band);
    ExpectFiles(dir, {}, 7);
}

// The two windows show one set of given values: what is typed in one is what the other shows
// and computes with; the defaults follow the dimensions and the unit until values are given, and
// only given values are what a dimension set keeps.
TEST_F(ForceWindows, BothWindowsShowOneSetOfGivenValues) {
    const auto given = std::make_shared<TUserInput>();
    TForcesWindow forces(given);
    TDynamicsWindow dynamics(given);
    forces.SetTexts(Texts(), '.');
    dynamics.SetTexts(Texts(), '.');
    const TLinkageDims dims = DefaultLinkageDims();
    EXPECT_TRUE(given->Given() == DefaultForceParams(dims, TLengthUnit::Metre));
    EXPECT_FALSE(given->KeptGiven());
    ASSERT_TRUE(dynamics.Dynamics());
    const double heavy = dynamics.Dynamics()->Summary().Md;
    const auto drive = [](const TLinkageDims& at, const TForceParams& params) {
        return LinkageDynamics(at, params, 60, TLengthUnit::Metre, 0.05).Summary().Md;
    };

    // Typed in the force window: the dynamics window shows it and computes with it.
    Type(forces.Given()->Field(4), "0,5");
    EXPECT_EQ(dynamics.Given()->Field(4)->text(), "0.5");
    EXPECT_DOUBLE_EQ(dynamics.Dynamics()->Summary().Md, drive(dims, given->Given()));
    EXPECT_NE(dynamics.Dynamics()->Summary().Md, heavy);
    ASSERT_TRUE(given->KeptGiven());
    EXPECT_EQ(given->KeptGiven()->Mass[4], 0.5);
    // Given values stay as given when the dimensions change; the others keep their exact value.
    forces.SetTexts(Texts(TRichagField::CL3, "8"), '.');
    EXPECT_EQ(given->Given().Mass[4], 0.5);
    EXPECT_EQ(given->Given().Mass[0], DefaultForceParams(dims, TLengthUnit::Metre).Mass[0]);
    // The stroke picked in the dynamics window is the force window's too.
    dynamics.Given()->WorkingBox()->setCurrentIndex(2);
    EXPECT_EQ(forces.Analysis()->Params().Working, TWorkingStroke::Decreasing);
    EXPECT_EQ(forces.Given()->WorkingBox()->currentIndex(), 2);

    // "По умолчанию" and a set without the section: the defaults for the dimensions again.
    given->LoadGiven(std::nullopt);
    TLinkageDims longer = dims;
    longer.L3 = 8;
    EXPECT_TRUE(given->Given() == DefaultForceParams(longer, TLengthUnit::Metre));
    EXPECT_FALSE(given->KeptGiven());
    EXPECT_EQ(dynamics.Given()->WorkingBox()->currentIndex(), 0);
    // Defaults follow the unit; a unit picked in a box is the document's, for every window.
    forces.Given()->UnitBox()->setCurrentIndex(3);
    EXPECT_EQ(given->Unit(), TLengthUnit::Millimetre);
    EXPECT_EQ(dynamics.Given()->Unit(), TLengthUnit::Millimetre);
    EXPECT_TRUE(given->Given() == DefaultForceParams(longer, TLengthUnit::Millimetre));
    dynamics.SetLengthUnit(TLengthUnit::Metre);
    EXPECT_EQ(forces.Given()->UnitBox()->currentIndex(), 0);

    // A set's section: both windows take it whole and keep it whatever the dimensions.
    const TForceParams section{.Mass = {1, 2, 3, 4, 5},
                               .J1 = 0.1,
                               .J3 = 0.3,
                               .J4 = 0.4,
                               .Resistance = 1234.5,
                               .Gravity = false,
                               .Working = TWorkingStroke::Increasing,
                               .Diagram = {}};
    given->LoadGiven(section);
    EXPECT_TRUE(forces.Analysis()->Params() == section);
    // One document: the dimensions typed through the force window are the dynamics window's.
    EXPECT_DOUBLE_EQ(dynamics.Dynamics()->Summary().Md, drive(longer, section));
    EXPECT_FALSE(dynamics.Given()->GravityBox()->isChecked());
    EXPECT_EQ(forces.Given()->Field(*GivenValueRow("F"))->text(), "1234.5");
    dynamics.SetTexts(Texts(TRichagField::CL3, "9.5"), '.');
    EXPECT_TRUE(given->KeptGiven() == section);
    given->FillDefaultGiven();
    EXPECT_FALSE(given->Given() == section);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// The plots count in plain numbers (the default linkage's reactions run to tens of thousands of
// newtons, which "%g" writes "1e+04"), and the energy-mass diagram's two tangents differ in colour,
// line and name, so that its legend tells them apart.
// The resistance's diagram in the given values: the overrun fills the table of points, a point
// typed in the table is the document's (both windows compute with it, the set keeps it), a text
// that is no diagram is refused and leaves the diagram as it was, and removing the points leaves
// the whole stroke at full F.
TEST_F(ForceWindows, ResistanceDiagramIsGivenInTheTableAndByTheOverrun) {
    const auto given = std::make_shared<TUserInput>();
    TForcesWindow forces(given);
    TDynamicsWindow dynamics(given);
    forces.SetTexts(Texts(), '.');
    dynamics.SetTexts(Texts(), '.');
    TForceGivenBox& box = *forces.Given();
    QTableWidget& table = *box.DiagramTable();
    EXPECT_EQ(table.rowCount(), 0);

    Type(box.OverrunField(), "0,05");
    EXPECT_EQ(given->Given().Diagram, OverrunDiagram(0.05));
    EXPECT_EQ(dynamics.Given()->DiagramTable()->rowCount(), 6);
    EXPECT_EQ(table.item(1, 0)->text(), "0.05");
    EXPECT_TRUE(given->KeptGiven());
    EXPECT_DOUBLE_EQ(dynamics.Dynamics()->Summary().Md,
                     LinkageDynamics(DefaultLinkageDims(), given->Given(), 60, TLengthUnit::Metre,
                                     given->Delta())
                         .Summary()
                         .Md);

    table.item(3, 0)->setText("0.8");
    const TResistanceDiagram typed = {{0, 0}, {0.05, 0}, {0.05, 1}, {0.8, 1}, {0.95, 0}, {1, 0}};
    EXPECT_EQ(given->Given().Diagram, typed);
    EXPECT_TRUE(forces.Analysis()->Params().Diagram == typed);

    for (const char* bad : {"x", "1.5", "0.01"}) { // no number, above F, s/H going back
        dialogs.Boxes.clear();
        table.item(4, bad[0] == '1' ? 1 : 0)->setText(bad);
        EXPECT_FALSE(dialogs.Boxes.empty()) << bad;
        EXPECT_EQ(given->Given().Diagram, typed) << bad;
        EXPECT_EQ(table.item(4, 0)->text(), "0.95") << bad;
    }
    dialogs.Boxes.clear();
    Type(box.OverrunField(), "0.5");
    EXPECT_FALSE(dialogs.Boxes.empty());
    EXPECT_EQ(given->Given().Diagram, typed);

    // Removing the points between the ends one by one: fewer than two is the whole stroke at full
    // F.
    QPushButton* remove = nullptr;
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text() == "Убрать точку")
            remove = button;
    ASSERT_TRUE(remove);
    dialogs.Boxes.clear();
    table.setCurrentCell(0, 0); // the stroke's start stays
    remove->click();
    EXPECT_FALSE(dialogs.Boxes.empty());
    EXPECT_EQ(given->Given().Diagram, typed);
    for (int i = 0; i < 5; ++i) {
        table.setCurrentCell(1, 0);
        remove->click();
    }
    EXPECT_TRUE(given->Given().Diagram.empty());
    EXPECT_EQ(table.rowCount(), 0);
}

TEST_F(ForceWindows, PlotsInPlainNumbersAndTangentsToldApart) {
    TForcesWindow forces;
    TDynamicsWindow dynamics;
    for (TForceGivenWindow* window :
         {static_cast<TForceGivenWindow*>(&forces), static_cast<TForceGivenWindow*>(&dynamics)}) {
        window->resize(1100, 900);
        window->show();
        window->SetTexts(Texts(), '.');
    }
    forces.Tabs()->setCurrentIndex(1); // the plots
    QApplication::processEvents();
    const QRegularExpression exponent(">[-−]?[0-9.,]+[eE][-+]?[0-9]+<");
    const QRegularExpression number(">[-−]?[0-9]+([.,][0-9]+)?<");
    for (QWidget* plots : {forces.Plots(), dynamics.Plots()}) {
        const QString svg = QString::fromUtf8(
            ExportFormat(".svg").Write(WidgetDrawing(*plots, TTitleBlock{}, "plots")));
        EXPECT_FALSE(svg.contains(exponent)) << svg.toStdString().substr(0, 2000);
        EXPECT_GE(svg.count(number), 20);
    }

    QChart* diagram = nullptr;
    for (QChartView* view : dynamics.Plots()->findChildren<QChartView*>())
        if (view->chart()->title().startsWith("Энергия"))
            diagram = view->chart();
    ASSERT_NE(diagram, nullptr);
    std::vector<QLineSeries*> tangents;
    for (QAbstractSeries* series : diagram->series())
        if (series->name().startsWith("касательная"))
            tangents.push_back(static_cast<QLineSeries*>(series));
    ASSERT_EQ(tangents.size(), 2u);
    EXPECT_NE(tangents[0]->name(), tangents[1]->name());
    EXPECT_NE(tangents[0]->pen().color(), tangents[1]->pen().color());
    EXPECT_NE(tangents[0]->pen().style(), tangents[1]->pen().style());
    for (QLineSeries* tangent : tangents)
        EXPECT_TRUE(diagram->legend()->markers(tangent).front()->isVisible());
}

// Every text of the dynamics plots is read whole. A chart too short for its title, legend, labels
// and axis title shortens them to "..." (the energy-mass diagram's J_r labels and axis title did,
// with a desktop font of 10 points or more, or with the golden pictures' fonts). Checked with the
// window shown before its sheet is figured, at its own size and filling a classroom's 1366 x 768
// screen, in metres and in millimetres (the longest labels), in the usual font and in a larger one.
TEST_F(ForceWindows, DynamicsPlotsShowEveryLabelWhole) {
    const QFont usual = QApplication::font();
    for (const int points : {usual.pointSize(), 11}) {
        QFont font = usual;
        font.setPointSize(points);
        QApplication::setFont(font);
        TDynamicsWindow dynamics;
        const QSize own = dynamics.size();
        dynamics.show();
        QApplication::processEvents();
        dynamics.SetTexts(Texts(), '.');
        for (const int unit : {0, 3}) {
            dynamics.Given()->UnitBox()->setCurrentIndex(unit);
            for (const QSize size : {own, QSize(1366, 768) - QSize(16, 86)}) {
                SCOPED_TRACE(std::to_string(points) + " pt, " + std::to_string(size.width()) +
                             " x " + std::to_string(size.height()) + ", unit " +
                             std::to_string(unit));
                dynamics.resize(size);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                int texts = 0;
                for (QChartView* view : dynamics.Plots()->findChildren<QChartView*>()) {
                    for (QGraphicsItem* item : view->scene()->items()) {
                        QString text;
                        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
                            text = rich->toPlainText();
                        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                            text = simple->text();
                        if (text.isEmpty() || !item->isVisible())
                            continue;
                        ++texts;
                        EXPECT_FALSE(text.contains("...") || text.contains(QChar(0x2026)))
                            << "\"" << text.toStdString() << "\" in "
                            << view->chart()->title().toStdString() << ", " << view->width()
                            << " x " << view->height();
                    }
                }
                EXPECT_GT(texts, 60);
            }
        }
    }
    QApplication::setFont(usual);
}

// J = m D^2 / 8 and m = rho pi D^2 b / 4.
// Where the crank's pin passes through the lever's pivot, both sheets stay empty and say why.
TEST_F(ForceWindows, BothSheetsSayWhyALeverThatJumpsHasNoForces) {
    TRichagTexts jumps = Texts(TRichagField::Ca, "0");
    jumps[static_cast<int>(TRichagField::Cb)] = "2";
    TForcesWindow forces;
    forces.SetTexts(jumps, '.');
    ASSERT_TRUE(forces.Result());
    EXPECT_FALSE(forces.Result()->Assembled);
    EXPECT_TRUE(forces.Message().contains("ось кулисы A")) << forces.Message().toStdString();
    TDynamicsWindow dynamics;
    dynamics.SetTexts(jumps, '.');
    EXPECT_FALSE(dynamics.Dynamics());
    EXPECT_TRUE(dynamics.Message().contains("ось кулисы A")) << dynamics.Message().toStdString();
}

TEST(SteelDisc, WidthAndMassOfTheDisc) {
    const TDisc disc = SteelDisc(100, 0.8);
    EXPECT_NEAR(disc.Mass * 0.8 * 0.8 / 8, 100, 1e-9);
    EXPECT_NEAR(SteelDensity * std::numbers::pi * 0.8 * 0.8 / 4 * disc.Width, disc.Mass, 1e-9);
}

// By hand: a steel disc 1 m across and 0.2 m wide weighs 7800 pi / 4 * 0.2 = 1225.22 kg and has
// J = m D^2 / 8 = 153.153 kg m^2; the course's rule with psi = 0.2 gives that disc back from J.
// D goes as psi^(-1/5): psi / 32 gives D = 2.
TEST(SteelDisc, OfTheCourseWidthRatioByHand) {
    const double j = 7800 * std::numbers::pi * 0.2 / 32;
    const TDisc disc = SteelDiscOfWidthRatio(j, 0.2);
    EXPECT_NEAR(disc.Diameter, 1, 1e-12);
    EXPECT_NEAR(disc.Width, 0.2, 1e-12);
    EXPECT_NEAR(disc.Mass, 1225.2211349, 1e-6);
    EXPECT_NEAR(SteelDiscOfWidthRatio(j, 0.2 / 32).Diameter, 2, 1e-12);
    EXPECT_EQ(SteelDiscOfWidthRatio(0, 0.2).Mass, 0);
}

// A crank angle typed in the force window takes the range the plans window takes, 0 to 360
// degrees, and says so of any other.
TEST_F(ForceWindows, CrankAnglesTakeOneRangeInEveryWindow) {
    const auto given = std::make_shared<TUserInput>();
    TForcesWindow forces(given);
    TMotionPlansWindow plans(given);
    forces.SetTexts(Texts(), '.');
    for (QLineEdit* box : {forces.PositionField(), plans.AngleBox()})
        for (const char* text : {"-30", "360.5", "720"}) {
            SCOPED_TRACE(text);
            dialogs.Boxes.clear();
            Type(box, text);
            ASSERT_EQ(dialogs.Boxes.size(), 1u);
            EXPECT_NE(dialogs.Boxes[0].Text.find("от 0 до 360"), std::string::npos)
                << dialogs.Boxes[0].Text;
        }
    dialogs.Boxes.clear();
    Type(forces.PositionField(), "300");
    EXPECT_EQ(forces.PositionDegrees(), 300);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// The window offers the disc of psi = 0.2 for the flywheel it finds; a diameter the user types
// stays (the width follows from J), whatever else changes, until the field is emptied.
TEST_F(ForceWindows, DynamicsOfferTheDiscOfTheCourseAndKeepTheUsersDiameter) {
    TDynamicsWindow window;
    window.show();
    window.SetTexts(Texts(), '.');
    ASSERT_TRUE(window.Dynamics());
    const double jfw = window.Dynamics()->Summary().Jfw;
    const double offered = std::pow(32 * jfw / (std::numbers::pi * 7800 * 0.2), 0.2);
    EXPECT_NEAR(window.Disc().Diameter, offered, 1e-9 * offered);
    EXPECT_NEAR(window.Disc().Width, 0.2 * offered, 1e-9 * offered);
    EXPECT_NEAR(window.DiameterField()->text().toDouble(), offered, 1e-5 * offered);

    Type(window.DiameterField(), "0.8");
    EXPECT_EQ(window.Disc().Diameter, 0.8);
    EXPECT_NEAR(window.Disc().Mass * 0.8 * 0.8 / 8, jfw, 1e-9 * jfw);
    Type(window.DeltaField(), "0.1");
    const double looser = window.Dynamics()->Summary().Jfw;
    EXPECT_EQ(window.DiameterField()->text(), "0.8");
    EXPECT_NEAR(window.Disc().Mass * 0.8 * 0.8 / 8, looser, 1e-9 * looser);
    EXPECT_TRUE(window.Results().contains("D задан")) << window.Results().toStdString();
    // The psi box shows the ratio that disc has, b / D by its mass, and takes none of its own.
    const double width = window.Disc().Mass / (7800 * std::numbers::pi * 0.8 * 0.8 / 4);
    EXPECT_NEAR(window.RatioField()->text().toDouble(), width / 0.8, 1e-5 * width / 0.8);
    EXPECT_TRUE(window.RatioField()->isReadOnly());
    // A diameter so small that the disc is wider than it is round says so.
    Type(window.DiameterField(), "0.05");
    EXPECT_GT(window.RatioField()->text().toDouble(), 1);
    EXPECT_TRUE(window.Results().contains("шире своего диаметра"))
        << window.Results().toStdString();

    Type(window.DiameterField(), "");
    EXPECT_FALSE(window.RatioField()->isReadOnly());
    EXPECT_EQ(window.RatioField()->text(), "0.2");
    Type(window.RatioField(), "0.1");
    const double wider = std::pow(32 * looser / (std::numbers::pi * 7800 * 0.1), 0.2);
    EXPECT_NEAR(window.Disc().Diameter, wider, 1e-9 * wider);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ForceWindows, DynamicsFollowAndSayWhyThereIsNoFlywheel) {
    TDynamicsWindow window;
    window.resize(1000, 860);
    window.show();
    window.SetTexts(Texts(), '.');
    ASSERT_TRUE(window.Dynamics());
    const double tight = window.Dynamics()->Summary().Jfw;
    EXPECT_TRUE(window.Results().contains("приближённо"));
    Type(window.DeltaField(), "0.2");
    EXPECT_EQ(window.Delta(), 0.2);
    EXPECT_LT(window.Dynamics()->Summary().Jfw, tight);
    Type(window.DeltaField(), "1");
    EXPECT_EQ(window.Delta(), 0.2);
    EXPECT_FALSE(dialogs.Boxes.empty());
    window.SetCrankAngle(std::numbers::pi);
    EXPECT_DOUBLE_EQ(window.CursorDegrees(), 180);

    window.SetTexts(Texts(TRichagField::CL3, "4"), '.');
    EXPECT_FALSE(window.Dynamics());
    EXPECT_TRUE(window.Message().contains("полный оборот"));
    EXPECT_THROW(SaveDrawing(window.PlotsDrawing(), ExportFormat(".png")), Exception);

    QTemporaryDir dir;
    window.SetTexts(Texts(), '.');
    QApplication::processEvents();
    for (const char* name : {"d.png", "d.svg", "d.pdf", "d.csv"})
        dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath(name).toStdString(), 1});
    for (const char* extension : {".png", ".svg", ".pdf"})
        SaveDrawing(window.PlotsDrawing(), ExportFormat(extension));
    window.SaveTable();
    ExpectFiles(dir, window.Plots()->size() + QSize(0, int(NotesHeight(window.Notes()))), 4);
}

// The text of an SVG document: its text elements' contents, one run of spaces between them.
QString SvgText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QStringList runs;
    const QRegularExpression text("<text[^>]*>([^<]*)</text>");
    for (auto it = text.globalMatch(svg); it.hasNext();)
        runs << it.next().captured(1);
    return runs.join(' ').simplified();
}

// Every exported sheet and plot of the force and dynamics windows says what it was drawn for and
// what it found: the position, the given values (one typed, so that it differs from any default)
// and the results, read back from the PDF's text and the SVG's; the PNG's notes band holds ink.
TEST_F(ForceWindows, EveryExportCarriesThePositionTheGivenValuesAndTheResults) {
    const auto given = std::make_shared<TUserInput>();
    TForcesWindow forces(given);
    TDynamicsWindow dynamics(given);
    for (QWidget* window : {static_cast<QWidget*>(&forces), static_cast<QWidget*>(&dynamics)}) {
        window->resize(1100, 800);
        window->show();
    }
    forces.SetTexts(Texts(), '.');
    dynamics.SetTexts(Texts(), '.');
    Type(forces.Given()->Field(0), "7.25");
    forces.SetPositionDegrees(30);
    dynamics.SetCrankAngle(30 * std::numbers::pi / 180);
    QApplication::processEvents();
    ASSERT_TRUE(forces.Result() && forces.Result()->Assembled && dynamics.Dynamics());
    const TForceResult r = *forces.Result();
    const TDynamicsSummary& s = dynamics.Dynamics()->Summary();
    // Each number as every shown text writes it (the run's sign: "." here).
    const auto shown = [](double value) { return PresentText(value, TUse::Sheet, '.'); };
    const QString givens = "m1 = 7.25 кг";
    const QString force = "F = " + shown(given->Given().Resistance) + " Н";
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Save;
        QStringList Says;
    } exports[] = {
        {"sheet",
         [&](const std::string& e) { SaveDrawing(forces.SheetDrawing(), ExportFormat(e)); },
         {"φ = 30°", givens, force, "Мур = " + shown(r.Mb), "R01 = " + shown(r.R01), "n = 60"}},
        {"force-plots",
         [&](const std::string& e) { SaveDrawing(forces.PlotsDrawing(), ExportFormat(e)); },
         {"φ = 30°", givens, "Мур = " + shown(r.MbZhukovsky)}},
        {"dynamics",
         [&](const std::string& e) { SaveDrawing(dynamics.PlotsDrawing(), ExportFormat(e)); },
         {"φ = 30°", givens, force, "δ = 0.05", "Md = " + shown(s.Md), "Jм = " + shown(s.Jfw),
          "D = ", "масса"}},
    };
    QTemporaryDir dir;
    for (const auto& item : exports)
        for (const char* extension : {".pdf", ".svg", ".png"}) {
            SCOPED_TRACE(std::string(item.Name) + extension);
            const QString path = dir.filePath(QString(item.Name) + extension);
            dialogs.SaveAnswers.push_back(TSaveAnswer{path.toStdString(), 1});
            item.Save(extension);
            if (std::string(extension) == ".png") {
                const QImage image(path);
                ASSERT_FALSE(image.isNull());
                EXPECT_GT(InkIn(image, QRect(0, 0, image.width(), 60)), 0.01);
                continue;
            }
            // Spaces left out: a reader may split a word where the drawing changed its face.
            const QString text =
                (std::string(extension) == ".pdf" ? ReadPdfPage(path).Text : SvgText(path))
                    .remove(' ');
            for (const QString& says : item.Says)
                EXPECT_TRUE(text.contains(QString(says).remove(' ')))
                    << says.toStdString() << " not in " << text.left(600).toStdString();
        }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
