// What the user enters in one window is what every window shows: the crank speed n, the length
// unit and the given values typed in any open window reach the others and a set saved after
// (which the table tool then computes with alike); every window and every mode of the table tool
// takes or refuses the same n alike; every number box reads "," and "." alike and refuses, naming
// its caption and range, what it cannot take whole. Through the real window and the windows its
// menus make, on Qt's offscreen platform.
#include "core/system.h"
#include "mainwindow/Unit1.h"

#include "analysis/dynamics.h"
#include "core/numberread.h"
#include "files/dimensionset.h"
#include "guitest.h"
#include "model/limits.h"
#include "ui/forcegiven.h"
#include "ui/scalebox.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"
#include "windows/planwindow.h"

#include "table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// As the user types a value and leaves the field.
void Type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->editingFinished();
}

// The real window with every analysis window opened through its menu command.
struct TOpenWindows {
    TOpenWindows() { Open(); }
    ~TOpenWindows() {
        form.reset();
        SetDialogs(nullptr);
    }

    void Open() {
        form.reset();
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        for (const TWindowEntry& entry : AnalysisWindows())
            Extras().Windows().Command(entry)->trigger();
        QApplication::processEvents();
        plots = Extras().Windows().Window<TMotionPlotsWindow>();
        figures = Extras().Windows().Window<TMotionFiguresWindow>();
        plans = Extras().Windows().Window<TMotionPlansWindow>();
        forces = Extras().Windows().Window<TForcesWindow>();
        dynamics = Extras().Windows().Window<TDynamicsWindow>();
        plan = Extras().Windows().Window<TPlanWindow>();
        ASSERT_TRUE(plots && figures && plans && forces && dynamics && plan);
    }

    TWindowExtras& Extras() { return *form->Extras; }

    // The n every window shows, as the user reads it (box text) and as it computes with it.
    void ExpectRpmEverywhere(double rpm, const QString& shown) {
        EXPECT_EQ(plots->Rpm(), rpm);
        EXPECT_EQ(plans->Rpm(), rpm);
        EXPECT_EQ(forces->Given()->Rpm(), rpm);
        EXPECT_EQ(dynamics->Given()->Rpm(), rpm);
        EXPECT_EQ(plots->RpmField()->text(), shown);
        EXPECT_EQ(plans->RpmBox()->text(), shown);
        EXPECT_EQ(forces->Given()->RpmField()->text(), shown);
        EXPECT_EQ(dynamics->Given()->RpmField()->text(), shown);
        ASSERT_TRUE(plots->Analysis() && forces->Analysis() && dynamics->Dynamics());
        EXPECT_DOUBLE_EQ(dynamics->Dynamics()->Summary().Jfw, Flywheel(rpm, dynamics->Delta()));
    }

    // The flywheel the dynamics computes for the document's entries at this n and delta.
    double Flywheel(double rpm, double delta) {
        const TUserInput& input = Extras().Input();
        return LinkageDynamics(*input.Dims(), input.Given(), rpm, input.Unit(), delta)
            .Summary()
            .Jfw;
    }

    void ExpectUnitEverywhere(TLengthUnit unit) {
        EXPECT_EQ(Extras().Input().Unit(), unit);
        EXPECT_EQ(plots->LengthUnit(), unit);
        EXPECT_EQ(figures->LengthUnit(), unit);
        EXPECT_EQ(plans->Unit(), unit);
        EXPECT_EQ(plan->LengthUnit(), unit);
        EXPECT_EQ(forces->Given()->Unit(), unit);
        const int index = static_cast<int>(unit);
        EXPECT_EQ(plans->UnitBox()->currentIndex(), index);
        EXPECT_EQ(forces->Given()->UnitBox()->currentIndex(), index);
        EXPECT_EQ(dynamics->Given()->UnitBox()->currentIndex(), index);
    }

    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
    TMotionPlotsWindow* plots = nullptr;
    TMotionFiguresWindow* figures = nullptr;
    TMotionPlansWindow* plans = nullptr;
    TForcesWindow* forces = nullptr;
    TDynamicsWindow* dynamics = nullptr;
    TPlanWindow* plan = nullptr;
};

class UserEntries : public ::testing::Test, protected TOpenWindows {};

// n, the unit, a mass, delta and the disc typed in one window: every other shows them and
// computes with them, a set saved after keeps them, and the set opened again gives them back.
TEST_F(UserEntries, WhatIsTypedInOneWindowIsEveryWindowsAndTheSets) {
    ExpectRpmEverywhere(DefaultCrankSpeed, "60");
    Type(plots->RpmField(), "90,5");
    ExpectRpmEverywhere(90.5, "90.5");
    Type(dynamics->Given()->RpmField(), "45");
    ExpectRpmEverywhere(45, "45");

    plans->UnitBox()->setCurrentIndex(static_cast<int>(TLengthUnit::Centimetre));
    ExpectUnitEverywhere(TLengthUnit::Centimetre);

    Type(dynamics->Given()->Field(0), "3,5");
    EXPECT_EQ(forces->Given()->Field(0)->text(), "3.5");
    EXPECT_EQ(forces->Analysis()->Params().Mass[0], 3.5);
    Type(dynamics->DeltaField(), "0,1");
    Type(dynamics->DiameterField(), "0.8");
    EXPECT_DOUBLE_EQ(dynamics->Dynamics()->Summary().Jfw, Flywheel(45, 0.1));

    QTemporaryDir dir;
    const std::string saved = dir.filePath("entries.richag").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{saved, 1});
    Extras().Sets().SaveSet->trigger();
    const TDimensionSet set = ReadDimensionSetFile(saved, '.');
    EXPECT_EQ(set.Rpm, 45);
    EXPECT_EQ(set.Unit, TLengthUnit::Centimetre);
    ASSERT_TRUE(set.Forces);
    EXPECT_EQ(set.Forces->Mass[0], 3.5);
    EXPECT_EQ(set.Delta, 0.1);
    EXPECT_EQ(set.DiscDiameter, 0.8);

    Open();
    dialogs.OpenAnswers.push_back(saved);
    Extras().Sets().OpenSet->trigger();
    ExpectRpmEverywhere(45, "45");
    ExpectUnitEverywhere(TLengthUnit::Centimetre);
    EXPECT_EQ(plots->RpmField()->text(), "45");
    EXPECT_EQ(forces->Analysis()->Params().Mass[0], 3.5);
    EXPECT_EQ(dynamics->DeltaField()->text(), "0.1");
    EXPECT_EQ(dynamics->DiameterField()->text(), "0.8");
    EXPECT_DOUBLE_EQ(dynamics->Dynamics()->Summary().Jfw, Flywheel(45, 0.1));
    EXPECT_TRUE(dialogs.OfKind("error").empty());

    // The table tool given the saved set computes with its n, unit and mass: the window's
    // flywheel, as "%.9g" prints it.
    std::ostringstream out, err;
    ASSERT_EQ(RichagTableMain({"--dynamics", "--delta", "0.1", "--params", saved}, out, err), 0)
        << err.str();
    const std::string rows = out.str();
    const auto at = rows.find("\nJ_fw,");
    ASSERT_NE(at, std::string::npos) << rows;
    const double jfw = std::stod(rows.substr(at + 6));
    EXPECT_NEAR(jfw, dynamics->Dynamics()->Summary().Jfw, 1e-8 * jfw);
}

// The figures window shows lengths in metres to four decimals of the model unit, in whichever
// unit is chosen: the default stroke of 0.606068 model units.
TEST_F(UserEntries, FiguresShowFourDecimalsOfTheChosenUnit) {
    const std::pair<TLengthUnit, const char*> cases[] = {
        {TLengthUnit::Metre, "0.6061"},
        {TLengthUnit::Decimetre, "0.06061"},
        {TLengthUnit::Centimetre, "0.006061"},
        {TLengthUnit::Millimetre, "0.0006061"},
    };
    for (const auto& [unit, stroke] : cases) {
        forces->Given()->UnitBox()->setCurrentIndex(static_cast<int>(unit));
        EXPECT_TRUE(figures->Text().contains(QString("Ход ползуна H = ") + stroke + " м"))
            << figures->Text().toStdString();
    }
}

// Before the first step every window shows the crank at Fi0 of the fields, not at 0.
TEST_F(UserEntries, BeforeTheFirstStepTheWindowsShowTheCrankAtFi0) {
    const double fi0 = 60 * std::numbers::pi / 180;
    EXPECT_NEAR(plots->CursorDegrees(), 60, 1e-4);
    EXPECT_NEAR(forces->PositionDegrees(), 60, 1e-4);
    EXPECT_NEAR(dynamics->CursorDegrees(), 60, 1e-4);
    EXPECT_NEAR(plans->CrankAngle(), fi0, 1e-6);
    form->NextRichag->Click();
    // Between steps the window's phase leaves Fi0 out.
    const double stepped = static_cast<double>(form->Model().State.Fi) + fi0;
    EXPECT_NEAR(plans->CrankAngle(), stepped, 1e-6);
    EXPECT_NE(std::round(plots->CursorDegrees()), 60);
}

struct TRpmCase {
    const char* Text;
    std::optional<double> Taken; // nothing: refused
    // The table tool reads a number plain decimal only, with a point: a comma, a letter or an
    // empty text is no number there, whatever the value.
    bool PlainDecimal = true;
};

class CrankSpeedInEveryWindow : public UserEntries,
                                public ::testing::WithParamInterface<TRpmCase> {};

// The same n is taken or refused alike by each window's n box: refused, the message names the
// box and the one rule, and every window keeps the n it had.
TEST_P(CrankSpeedInEveryWindow, IsTakenOrRefusedAlike) {
    const TRpmCase& c = GetParam();
    const std::vector<std::pair<const char*, QLineEdit*>> boxes = {
        {"plots", plots->RpmField()},
        {"plans", plans->RpmBox()},
        {"forces", forces->Given()->RpmField()},
        {"dynamics", dynamics->Given()->RpmField()},
    };
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name);
        Type(plots->RpmField(), "60");
        dialogs.Boxes.clear();
        Type(box, QString::fromUtf8(c.Text));
        if (c.Taken) {
            EXPECT_TRUE(dialogs.Boxes.empty());
            ExpectRpmEverywhere(*c.Taken, QString::fromStdString(ShownNumber(*c.Taken, '.')));
        } else {
            const auto errors = dialogs.OfKind("error");
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].Text.find("«n, об/мин»"), std::string::npos) << errors[0].Text;
            EXPECT_NE(errors[0].Text.find("от 0.01 до 1000000"), std::string::npos)
                << errors[0].Text;
            ExpectRpmEverywhere(60, "60");
        }
    }

    // Every mode of the table tool that takes n: the same n taken, the same refused for its
    // range; a text that is no plain decimal is refused as no number.
    QTemporaryDir dir;
    const std::string file = dir.filePath("plans.png").toStdString();
    // The check reads a table of values: one value to check.
    const std::string values = dir.filePath("values.csv").toStdString();
    {
        QFile table(QString::fromStdString(values));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("v_C,3,1.6\n");
    }
    const TTableOption& rpm =
        *std::find_if(TableOptions().begin(), TableOptions().end(),
                      [](const TTableOption& o) { return o.Name == "--rpm"; });
    int modes = 0;
    for (const TTableMode& mode : TableModes()) {
        if (!(rpm.Modes & ModeBit(mode.Id)))
            continue;
        ++modes;
        std::vector<std::string> args = {std::string(mode.Option.Name)};
        if (mode.Option.Kind == TOptionKind::File)
            args.push_back(mode.Id == TModeId::Note    ? dir.filePath("note.odt").toStdString()
                           : mode.Id == TModeId::Check ? values
                                                       : file);
        if (mode.Id == TModeId::Sheet)
            args.insert(args.end(), {"1", dir.filePath("sheet.pdf").toStdString()});
        if (mode.Id == TModeId::Plans)
            args.insert(args.end(), {"--phi", "10"});
        if (mode.Id == TModeId::Dynamics)
            args.insert(args.end(), {"--delta", "0.05"});
        args.insert(args.end(), {"--every", "90", "--rpm", c.Text});
        // The plans, the diagrams, the note, the check and the sheets take no --every.
        if (mode.Id == TModeId::Plans || mode.Id == TModeId::Diagrams || mode.Id == TModeId::Note ||
            mode.Id == TModeId::Check || mode.Id == TModeId::Sheet)
            args.erase(args.end() - 4, args.end() - 2);
        SCOPED_TRACE(mode.Option.Name);
        std::ostringstream out, err;
        const int status = RichagTableMain(args, out, err);
        if (c.Taken && c.PlainDecimal) {
            EXPECT_EQ(status, 0) << err.str();
            EXPECT_EQ(ParseTableOptions(args).Rpm, *c.Taken);
        } else {
            EXPECT_EQ(status, 2);
            EXPECT_EQ(err.str().rfind(std::string("richag-table: --rpm: «") + c.Text + "» — " +
                                          (c.PlainDecimal ? "вне диапазона" : "не число"),
                                      0),
                      0u)
                << err.str();
        }
    }
    EXPECT_EQ(modes, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CrankSpeedInEveryWindow,
    ::testing::Values(TRpmCase{"0", std::nullopt}, TRpmCase{"-60", std::nullopt},
                      TRpmCase{"-30", std::nullopt}, TRpmCase{"0.005", std::nullopt},
                      TRpmCase{"0,005", std::nullopt, false}, TRpmCase{"0.01", 0.01},
                      TRpmCase{"0,01", 0.01, false}, TRpmCase{"1000000", 1e6}, TRpmCase{"1e6", 1e6},
                      TRpmCase{"1000001", std::nullopt}, TRpmCase{"1.1e6", std::nullopt},
                      TRpmCase{"1e9", std::nullopt}, TRpmCase{"250.5", 250.5},
                      TRpmCase{"1,5", 1.5, false}, TRpmCase{"1,5e3", 1500, false},
                      TRpmCase{"быстро", std::nullopt, false}, TRpmCase{"", std::nullopt, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The user's locale for as long as it lives: the window takes its separator from it when made.
class TLocaleScope {
public:
    explicit TLocaleScope(const char* locale) {
        if (const char* before = std::getenv("LC_ALL"))
            before_ = before;
        SetEnvironment("LC_ALL", locale);
        available_ = std::setlocale(LC_ALL, locale) != nullptr;
        QLocale::setDefault(QLocale(locale));
    }
    ~TLocaleScope() {
        if (before_)
            SetEnvironment("LC_ALL", before_->c_str());
        else
            SetEnvironment("LC_ALL", std::nullopt);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
    bool Available() const { return available_; }

private:
    std::optional<std::string> before_;
    bool available_ = false;
};

struct TBoxCase {
    const char* Box;
    const char* Text;
    std::optional<double> Taken; // nothing: refused, naming the caption
    const char* Caption;
};

class NumberBoxes : public ::testing::TestWithParam<const char*> {
protected:
    TLocaleScope locale{GetParam()};
    TOpenWindows w;

    QLineEdit* Box(const std::string& box) const {
        if (box == "angle")
            return w.plans->AngleBox();
        if (box == "k")
            return w.plans->PositionBox();
        if (box == "position")
            return w.forces->PositionField();
        if (box == "delta")
            return w.dynamics->DeltaField();
        if (box == "disc")
            return w.dynamics->DiameterField();
        if (box == "ratio")
            return w.dynamics->RatioField();
        return w.forces->Given()->Field(0); // "m1"
    }
    // What the box's window took.
    double Taken(const std::string& box) const {
        if (box == "angle" || box == "k")
            return w.plans->CrankAngle() * 180 / std::numbers::pi;
        if (box == "position")
            return w.forces->PositionDegrees();
        if (box == "delta")
            return w.dynamics->Delta();
        if (box == "disc")
            return w.dynamics->Disc().Diameter;
        if (box == "ratio")
            return w.dynamics->Input().DiscWidthRatio();
        return w.forces->Given()->Params().Mass[0];
    }
};

// Every number box under one rule, with the locale's separator shown in the window (C: ".",
// ru_RU: ","): "," and "." both read as the decimal sign, nothing is cut off, a refusal names
// the box and its range and leaves the value as it was.
TEST_P(NumberBoxes, ReadBothSeparatorsAndRefuseWhatTheyCannotTakeWhole) {
    ASSERT_TRUE(locale.Available()) << "the locale " << GetParam() << " is missing";
    const char separator = std::string(GetParam()) == "C" ? '.' : ',';
    const std::vector<TBoxCase> cases = {
        {"angle", "1,5", 1.5, nullptr},
        {"angle", "12.5", 12.5, nullptr},
        {"angle", "400", std::nullopt, "φ, °"},
        {"angle", "1e10", std::nullopt, "φ, °"},
        {"angle", "15x", std::nullopt, "φ, °"},
        {"k", "99", std::nullopt, "k"},
        {"k", "2,5", std::nullopt, "k"},
        {"position", "1,5", 1.5, nullptr},
        {"position", "400", std::nullopt, "Положение кривошипа φ, °"},
        {"delta", "0,1", 0.1, nullptr},
        {"delta", "1", std::nullopt, "δ"},
        {"delta", "0.2.", std::nullopt, "δ"},
        // psi before a diameter is typed: with one, the box shows what that disc has.
        {"ratio", "0,3", 0.3, nullptr},
        {"ratio", "1", std::nullopt, "ψ = b/D"},
        {"disc", "0,75", 0.75, nullptr},
        {"disc", "0", std::nullopt, "D, м"},
        {"m1", "4,25", 4.25, nullptr},
        {"m1", "4.5", 4.5, nullptr},
        {"m1", "-1", std::nullopt, "m1, кг"},
        {"m1", "2e9", std::nullopt, "m1, кг"},
    };
    for (const TBoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.Box) + " «" + c.Text + "»");
        const double before = Taken(c.Box);
        w.dialogs.Boxes.clear();
        Type(Box(c.Box), QString::fromUtf8(c.Text));
        if (c.Taken) {
            EXPECT_TRUE(w.dialogs.Boxes.empty());
            EXPECT_NEAR(Taken(c.Box), *c.Taken, 1e-9);
            // Shown back with the window's one separator.
            QString shown = QString::number(*c.Taken, 'g', 6);
            shown.replace('.', QChar(separator));
            EXPECT_EQ(Box(c.Box)->text(), shown);
        } else {
            const auto errors = w.dialogs.OfKind("error");
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].Text.find(std::string("«") + c.Caption + "»"), std::string::npos)
                << errors[0].Text;
            EXPECT_NE(errors[0].Text.find("нужно"), std::string::npos) << errors[0].Text;
            EXPECT_EQ(Taken(c.Box), before);
        }
    }
}

// A window taken down while shown, a number half typed in the box that has the focus: Qt closes
// such a window only once the window's own parts are gone, and the box losing its focus then
// must reach nothing. The shared document keeps what it had, and no message is shown.
TEST(WindowTakenDown, TakesNothingFromTheBoxInFocus) {
    TInstalledDialogs dialogs;
    struct TCase {
        const char* Name;
        std::function<std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::shared_ptr<TUserInput>)>
            Make;
        const char* Typed;
    };
    const auto plots = [](std::shared_ptr<TUserInput> input) {
        auto window = std::make_unique<TMotionPlotsWindow>(std::move(input));
        QLineEdit* box = window->RpmField();
        return std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::move(window), box);
    };
    const auto plans = [](std::shared_ptr<TUserInput> input) {
        auto window = std::make_unique<TMotionPlansWindow>(std::move(input));
        QLineEdit* box = window->RpmBox();
        return std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::move(window), box);
    };
    const auto delta = [](std::shared_ptr<TUserInput> input) {
        auto window = std::make_unique<TDynamicsWindow>(std::move(input));
        QLineEdit* box = window->DeltaField();
        return std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::move(window), box);
    };
    const auto ratio = [](std::shared_ptr<TUserInput> input) {
        auto window = std::make_unique<TDynamicsWindow>(std::move(input));
        QLineEdit* box = window->RatioField();
        return std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::move(window), box);
    };
    const auto velocityScale = [](std::shared_ptr<TUserInput> input) {
        auto window = std::make_unique<TMotionPlansWindow>(std::move(input));
        QLineEdit* box = window->ScaleBoxes()[0]->lineEdit();
        return std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::move(window), box);
    };
    const auto forceScale = [](std::shared_ptr<TUserInput> input) {
        auto window = std::make_unique<TForcesWindow>(std::move(input));
        QLineEdit* box = window->ScaleBox()->lineEdit();
        return std::pair<std::unique_ptr<QWidget>, QLineEdit*>(std::move(window), box);
    };
    const std::vector<TCase> cases = {
        {"plots, n", plots, "77"},
        {"plans, n", plans, "77"},
        {"plans, mu_v", velocityScale, "0.04"},
        {"forces, mu_F", forceScale, "-3"},
        {"dynamics, delta", delta, "0.2"},
        {"dynamics, psi", ratio, "0.3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto input = std::make_shared<TUserInput>();
        input->SetTexts(DefaultRichagTexts(), '.');
        const double rpm = input->Rpm(), fluctuation = input->Delta();
        const double psi = input->DiscWidthRatio();
        auto [window, box] = c.Make(input);
        window->show();
        QApplication::setActiveWindow(window.get());
        box->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        box->setText(c.Typed);
        window.reset();
        EXPECT_EQ(input->Rpm(), rpm);
        EXPECT_EQ(input->Delta(), fluctuation);
        EXPECT_EQ(input->DiscWidthRatio(), psi);
        EXPECT_EQ(input->Scales(), TCourseScales{});
        EXPECT_TRUE(dialogs.Boxes.empty());
    }
}

// On Windows the window's separator is the user's (the Russian case runs as a Russian user), the
// C library's locale named as Windows names it.
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Locales, NumberBoxes, ::testing::Values("C", "Russian_Russia.1251"),
#else
INSTANTIATE_TEST_SUITE_P(Locales, NumberBoxes, ::testing::Values("C", "ru_RU.UTF-8"),
#endif
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "C" : "Russian");
                         });

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
