// The student's check: values typed at a position are marked within or beyond the allowed error
// of the program's, through the real window and through richag-table --check, on one table of
// hand cases. The program's values are taken here by other routes: the velocities and
// accelerations from the plans' graphical construction, the balancing moment by the Zhukovsky
// lever.
#include "guitest.h"
#include "toolrun.h"

#include "analysis/linkmotion.h"
#include "analysis/motionplans.h"
#include "analysis/positions.h"
#include "files/dimensionset.h"
#include "model/step.h"
#include "picture/motionplansdrawing.h"
#include "ui/scalebox.h"
#include "windows/checkwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The values at a position by the independent routes.
double ByHand(const std::string& code, double phiDeg) {
    const TLinkageDims dims = DefaultLinkageDims();
    const double phi = phiDeg * std::numbers::pi / 180;
    const TMotionPlans plans = BuildMotionPlans(dims, phi, 60, TLengthUnit::Metre);
    if (code == "v_C")
        return std::abs(plans.V.VC);
    if (code == "omega3")
        return std::abs(plans.V.Omega3);
    if (code == "a_C")
        return std::abs(plans.Acc.AC);
    if (code == "eps4")
        return std::abs(plans.Acc.Eps4);
    const TForceAnalysis forces(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                TLengthUnit::Metre);
    return std::abs(forces.At(phi).MbZhukovsky); // "M_b"
}

// The largest |v_C| over the turn, every degree, by the plans.
double LargestVC() {
    double largest = 0;
    for (int deg = 0; deg < 360; ++deg)
        largest = std::max(largest, ByHand("v_C", deg));
    return largest;
}

std::string Digits(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

struct THandCase {
    const char* Name;
    const char* Position;
    double Factor;  // the typed value is the hand value times this
    double Allowed; // %
    bool Within;
};

const THandCase HandCases[] = {
    {"v_C", "3", 1.0, 5, true},     {"v_C", "3", 1.05, 5, true},    // at the allowed error
    {"v_C", "3", 0.95, 5, true},    {"v_C", "3", 1.0501, 5, false}, // just beyond it
    {"v_C", "3", -1.0, 5, true},                                    // a sign is not compared
    {"v_C", "3", 1.08, 10, true},   {"v_C", "3", 1.08, 5, false},   {"omega3", "5", 1.06, 5, false},
    {"omega3", "5", 0.97, 5, true}, {"a_C", "9", 1.049, 5, true},   {"eps4", "1", 0.9, 5, false},
    {"M_b", "2", 1.03, 5, true},    {"M_b", "2", 1.2, 5, false},
};

// A vector's length on its plan in mm by the closed-form kinematics, at a scale per mm.
double LengthByHand(const std::string& code, double phiDeg, double scale) {
    const TLinkKinematics k = LinkKinematicsAt(
        DefaultLinkageDims(), phiDeg * std::numbers::pi / 180, 60, TLengthUnit::Metre);
    if (code == "pb")
        return std::hypot(k.B.Vel.x, k.B.Vel.y) / scale;
    if (code == "pc")
        return std::abs(k.VC) / scale;
    if (code == "pi_b")
        return std::hypot(k.B.Acc.x, k.B.Acc.y) / scale;
    return std::abs(k.AC) / scale; // "pi_c"
}

// The lengths on the plans a student measured at their scales (mu_v 0.05, mu_a 0.5): within, at
// and beyond the allowed error of 5 %.
struct TLengthCase {
    const char* Name;
    const char* Position;
    double Factor;
    bool Within;
};
const TLengthCase LengthCases[] = {
    {"pb", "3", 1.0, true},    {"pb", "3", 1.05, true},    {"pb", "3", 1.0501, false},
    {"pc", "5", 0.95, true},   {"pc", "5", 0.9499, false}, {"pi_b", "2", 1.02, true},
    {"pi_b", "2", 1.2, false}, {"pi_c", "9", 0.97, true},  {"pi_c", "9", 1.06, false},
};
constexpr double StudentMuV = 0.05, StudentMuA = 0.5;
double StudentScale(const std::string& code) {
    return code.starts_with("pi") ? StudentMuA : StudentMuV;
}

// A force's length on its polygon in mm at mu_F: the magnitude of its vector on the force sheet
// over the scale.
double ForceLengthByHand(const std::string& code, double phiDeg, double muF) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceAnalysis forces(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                TLengthUnit::Metre);
    const TForceDetail f = forces.Detail(phiDeg * std::numbers::pi / 180);
    const std::pair<const char*, TVec2> vectors[] = {{"F_pc_mm", f.Resistance},
                                                     {"R34_mm", f.R34},
                                                     {"R05_mm", f.R05},
                                                     {"R12_mm", f.R12},
                                                     {"R03_mm", f.R03}};
    for (const auto& [name, vector] : vectors)
        if (code == name)
            return std::hypot(vector.x, vector.y) / muF;
    ADD_FAILURE() << code;
    return 0;
}

// The force polygons' lengths a student measured at mu_F = 20 N/mm: within, at and beyond 5 %.
constexpr double StudentMuF = 20;
const TLengthCase ForceLengthCases[] = {
    {"R12_mm", "3", 1.0, true},   {"R12_mm", "3", 1.05, true},    {"R12_mm", "3", 1.0501, false},
    {"R03_mm", "5", 0.95, true},  {"R03_mm", "5", 0.9499, false}, {"R34_mm", "2", 1.03, true},
    {"R34_mm", "2", 1.2, false},  {"R05_mm", "9", 0.97, true},    {"R05_mm", "9", 1.06, false},
    {"F_pc_mm", "2", 1.04, true}, {"F_pc_mm", "2", 0.9, false},
};

class StudentCheck : public TDialogsTest<> {};

// The force polygons' lengths are checked at the student's μF alone: without it the window says
// which scale the length needs.
TEST_F(StudentCheck, ForcePolygonLengthsThroughTheWindow) {
    TCheckWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    window.SetPosition("3");
    window.SetTyped("R12_mm", "30");
    EXPECT_TRUE(window.Verdict("R12_mm").contains("нужен масштаб μF"))
        << window.Verdict("R12_mm").toStdString();
    for (TScaleBox* box : window.ScaleBoxes())
        if (box->Kind() == TScaleKind::Force) {
            box->setEditText(QString::fromStdString(Digits(StudentMuF)));
            emit box->lineEdit()->editingFinished();
        }
    EXPECT_EQ(window.Input().Scales()[TScaleKind::Force], StudentMuF);
    for (const TLengthCase& c : ForceLengthCases) {
        SCOPED_TRACE(std::string(c.Name) + " at " + c.Position + " x" + Digits(c.Factor));
        window.SetPosition(c.Position);
        const double hand =
            ForceLengthByHand(c.Name, FindPosition(positions, c.Position)->PhiDeg, StudentMuF);
        ASSERT_GT(hand, 1);
        window.SetTyped(c.Name, QString::fromStdString(Digits(c.Factor * hand)));
        const QString verdict = window.Verdict(c.Name);
        EXPECT_TRUE(verdict.startsWith(c.Within ? "в пределах" : "за пределами"))
            << verdict.toStdString();
    }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// The lengths in mm are checked at the scales in the window's boxes (the document's), else at
// the ones the program's sheet of the plans takes at the position; the boxes stand beside the
// position and its φ.
TEST_F(StudentCheck, LengthsOnThePlansThroughTheWindow) {
    TCheckWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    // Without a scale of one's own: the sheet's round one.
    window.SetPosition("3");
    const double phi3 = FindPosition(positions, "3")->PhiDeg;
    EXPECT_EQ(window.PhiText().toStdString(),
              "φ = " + PresentValue(phi3, TQuantity::Angle, TUse::Cell, '.'));
    QImage image(1188, 840, QImage::Format_RGB32);
    QPainter painter(&image);
    const TPlansSheet sheet =
        DrawMotionPlans(painter, QRectF(image.rect()), DefaultLinkageDims(),
                        phi3 * std::numbers::pi / 180, 60, TLengthUnit::Metre);
    painter.end();
    window.SetTyped("pb",
                    QString::fromStdString(Digits(LengthByHand("pb", phi3, sheet.VelocityScale))));
    EXPECT_TRUE(window.Verdict("pb").startsWith("в пределах: ошибка 0.00"))
        << window.Verdict("pb").toStdString();
    // The student's scales, typed in the boxes.
    ASSERT_EQ(window.ScaleBoxes().size(), 3u);
    for (TScaleBox* box : window.ScaleBoxes()) {
        if (box->Kind() == TScaleKind::Force)
            continue;
        box->setEditText(QString::fromStdString(
            Digits(box->Kind() == TScaleKind::Velocity ? StudentMuV : StudentMuA)));
        emit box->lineEdit()->editingFinished();
    }
    EXPECT_EQ(window.Input().Scales()[TScaleKind::Velocity], StudentMuV);
    for (const TLengthCase& c : LengthCases) {
        SCOPED_TRACE(std::string(c.Name) + " at " + c.Position + " x" + Digits(c.Factor));
        window.SetPosition(c.Position);
        const double hand =
            LengthByHand(c.Name, FindPosition(positions, c.Position)->PhiDeg, StudentScale(c.Name));
        window.SetTyped(c.Name, QString::fromStdString(Digits(c.Factor * hand)));
        const QString verdict = window.Verdict(c.Name);
        EXPECT_TRUE(verdict.startsWith(c.Within ? "в пределах" : "за пределами"))
            << verdict.toStdString();
    }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(StudentCheck, HandCasesThroughTheWindow) {
    TCheckWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    for (const THandCase& c : HandCases) {
        SCOPED_TRACE(std::string(c.Name) + " at " + c.Position + " x" + Digits(c.Factor));
        window.SetPosition(c.Position);
        ASSERT_EQ(window.Position(), c.Position);
        window.AllowedBox()->setText(QString::number(c.Allowed));
        emit window.AllowedBox()->editingFinished();
        ASSERT_EQ(window.Allowed(), c.Allowed);
        const double hand = ByHand(c.Name, FindPosition(positions, c.Position)->PhiDeg);
        window.SetTyped(c.Name, QString::fromStdString(Digits(c.Factor * hand)));
        const QString verdict = window.Verdict(c.Name);
        EXPECT_TRUE(verdict.startsWith(c.Within ? "в пределах" : "за пределами"))
            << verdict.toStdString();
    }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(StudentCheck, TheProgramsValueOnRequestAndAZeroValue) {
    TCheckWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    // The program's column is hidden until asked for, and then holds the value.
    EXPECT_TRUE(window.Table()->isColumnHidden(TCheckWindow::ProgramColumn));
    window.ShowProgramBox()->setChecked(true);
    EXPECT_FALSE(window.Table()->isColumnHidden(TCheckWindow::ProgramColumn));
    window.SetPosition("3");
    const double phi = CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12)[3].PhiDeg;
    EXPECT_NEAR(window.ProgramText("v_C").split(' ')[0].toDouble(), ByHand("v_C", phi), 1e-5);

    // At the end of the working stroke the slider stands still: the error is told against the
    // largest |v_C| of the turn.
    window.SetPosition("7'");
    const double largest = LargestVC();
    struct TZeroCase {
        double Typed;
        bool Within;
    };
    for (const TZeroCase& c :
         {TZeroCase{0, true}, TZeroCase{0.04 * largest, true}, TZeroCase{0.06 * largest, false}}) {
        window.SetTyped("v_C", QString::fromStdString(Digits(c.Typed)));
        const QString verdict = window.Verdict("v_C");
        EXPECT_TRUE(verdict.startsWith(c.Within ? "в пределах" : "за пределами"))
            << verdict.toStdString();
        EXPECT_TRUE(verdict.contains("от наибольшего за оборот")) << verdict.toStdString();
    }
    // What is no number is said so; an empty cell has no verdict; a bad allowed error is refused.
    window.SetTyped("v_C", "1,2,3");
    EXPECT_EQ(window.Verdict("v_C"), "не число");
    window.SetTyped("v_C", "");
    EXPECT_EQ(window.Verdict("v_C"), "");
    window.AllowedBox()->setText("0");
    emit window.AllowedBox()->editingFinished();
    EXPECT_EQ(dialogs.OfKind("error").size(), 1u);
    EXPECT_EQ(window.Allowed(), DefaultAllowedError);
}

// The allowed error is the document's: what a teacher's set gives, the window shows and checks
// with.
TEST_F(StudentCheck, TheAllowedErrorIsTheDocuments) {
    TCheckWindow window;
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    window.SetPosition("3");
    const double phi = CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12)[3].PhiDeg;
    window.SetTyped("v_C", QString::fromStdString(Digits(1.08 * ByHand("v_C", phi))));
    EXPECT_TRUE(window.Verdict("v_C").startsWith("за пределами"));
    window.Input().SetAllowedError(10);
    EXPECT_EQ(window.AllowedBox()->text(), "10");
    EXPECT_TRUE(window.Verdict("v_C").startsWith("в пределах"));
}

TEST(StudentCheckTool, HandCasesThroughTheTool) {
    QTemporaryDir temp;
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    for (const double allowed : {5.0, 10.0}) {
        std::string table = "name,position,value\n";
        std::vector<const THandCase*> asked;
        for (const THandCase& c : HandCases)
            if (c.Allowed == allowed) {
                const double hand = ByHand(c.Name, FindPosition(positions, c.Position)->PhiDeg);
                table +=
                    std::string(c.Name) + "," + c.Position + "," + Digits(c.Factor * hand) + "\n";
                asked.push_back(&c);
            }
        const QString file = temp.filePath("values.csv");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(table.c_str());
        out.close();
        const TToolRun run =
            RunTool({"--check", file.toStdString(), "--allowed", Digits(allowed), "--show-values"});
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.lines.size(), asked.size() + 1);
        EXPECT_EQ(run.lines[0], "name,position,phi_deg,value,program,error_pct,verdict,reason");
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const std::vector<std::string> cells = Cells(run.lines[i + 1]);
            SCOPED_TRACE(run.lines[i + 1]);
            ASSERT_GE(cells.size(), 7u);
            EXPECT_EQ(cells[6], asked[i]->Within ? "within" : "beyond");
            const double hand =
                ByHand(asked[i]->Name, FindPosition(positions, asked[i]->Position)->PhiDeg);
            EXPECT_NEAR(std::stod(cells[4]), hand, 1e-7 * std::max(1.0, hand));
        }
    }
}

// The lengths in mm through the tool, at the scales a row of the table gives (mu_v) or an
// option does (--scale-a); a scale that is no positive number is a bad row.
TEST(StudentCheckTool, LengthsOnThePlansThroughTheTool) {
    QTemporaryDir temp;
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    std::string table = "name,position,value\npb,3,1\nmu_v,," + Digits(StudentMuV) + "\n";
    for (const TLengthCase& c : LengthCases)
        table += std::string(c.Name) + "," + c.Position + "," +
                 Digits(c.Factor * LengthByHand(c.Name, FindPosition(positions, c.Position)->PhiDeg,
                                                StudentScale(c.Name))) +
                 "\n";
    const QString file = temp.filePath("lengths.csv");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(table.c_str());
    out.close();
    const TToolRun run = RunTool({"--check", file.toStdString(), "--scale-a", Digits(StudentMuA)});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.lines.size(), std::size(LengthCases) + 3);
    // The scale's row is echoed; it holds for the row above it too.
    EXPECT_EQ(Cells(run.lines[1])[6], "beyond");
    EXPECT_EQ(run.lines[2], "mu_v,,,0.05,,,scale,");
    for (std::size_t i = 0; i < std::size(LengthCases); ++i) {
        SCOPED_TRACE(run.lines[i + 3]);
        EXPECT_EQ(Cells(run.lines[i + 3])[6], LengthCases[i].Within ? "within" : "beyond");
    }
    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("mu_v,,0\npb,3,10\n");
    bad.close();
    const TToolRun refused = RunTool({"--check", file.toStdString()});
    EXPECT_EQ(refused.code, 1);
    ASSERT_EQ(refused.lines.size(), 3u);
    EXPECT_EQ(Cells(refused.lines[1])[6], "bad row");
    // Without a scale of the student's, the length is checked at the sheet's own.
    EXPECT_NE(Cells(refused.lines[2])[6], "bad row");
}

// The force polygons' lengths through the tool: at μF of a row of the table, or of --scale-f.
TEST(StudentCheckTool, ForcePolygonLengthsThroughTheTool) {
    QTemporaryDir temp;
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12);
    std::string rows;
    for (const TLengthCase& c : ForceLengthCases)
        rows +=
            std::string(c.Name) + "," + c.Position + "," +
            Digits(c.Factor * ForceLengthByHand(c.Name, FindPosition(positions, c.Position)->PhiDeg,
                                                StudentMuF)) +
            "\n";
    const QString file = temp.filePath("forces.csv");
    for (const bool inTable : {true, false}) {
        SCOPED_TRACE(inTable ? "mu_f in the table" : "--scale-f");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string table =
            "name,position,value\n" + (inTable ? "mu_f,," + Digits(StudentMuF) + "\n" : "") + rows;
        out.write(table.c_str());
        out.close();
        std::vector<std::string> args = {"--check", file.toStdString()};
        if (!inTable)
            args.insert(args.end(), {"--scale-f", Digits(StudentMuF)});
        const TToolRun run = RunTool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        const std::size_t first = inTable ? 2 : 1;
        ASSERT_EQ(run.lines.size(), std::size(ForceLengthCases) + first);
        for (std::size_t i = 0; i < std::size(ForceLengthCases); ++i) {
            SCOPED_TRACE(run.lines[i + first]);
            EXPECT_EQ(Cells(run.lines[i + first])[6],
                      ForceLengthCases[i].Within ? "within" : "beyond");
        }
    }
    // Without μF the row has no value and says which scale it needs.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("name,position,value\nR12_mm,3,30\n");
    out.close();
    const TToolRun bare = RunTool({"--check", file.toStdString()});
    ASSERT_EQ(bare.lines.size(), 2u) << bare.err;
    EXPECT_NE(bare.lines[1].find("μF"), std::string::npos) << bare.lines[1];
}

// Rows that cannot be read are told with their line, the others still get their verdict, and the
// run ends with status 1; the flywheel needs δ; ";" separates cells with a "," decimal sign.
TEST(StudentCheckTool, BadRowsAndTheFlywheel) {
    QTemporaryDir temp;
    const QString file = temp.filePath("values.csv");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("v_C;3;1,634\n\nxx,1,2\nv_B,12,1\nM_b,2,abc\nJ_fw,,1\n");
    out.close();
    const TToolRun run = RunTool({"--check", file.toStdString()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("3"), std::string::npos) << run.err;
    ASSERT_EQ(run.lines.size(), 6u);
    EXPECT_EQ(Cells(run.lines[1])[6], "within");
    EXPECT_EQ(Cells(run.lines[1])[4], ""); // the program's value only on request
    for (const int line : {2, 3, 4}) {
        EXPECT_EQ(Cells(run.lines[line])[6], "bad row") << run.lines[line];
        EXPECT_NE(run.lines[line].find("строка " + std::to_string(line + 1)), std::string::npos)
            << run.lines[line];
    }
    EXPECT_EQ(Cells(run.lines[5])[6], "no value");
    const TToolRun withDelta = RunTool({"--check", file.toStdString(), "--delta", "0.05"});
    const std::vector<std::string> flywheel = Cells(withDelta.lines[5]);
    EXPECT_TRUE(flywheel[6] == "within" || flywheel[6] == "beyond") << withDelta.lines[5];
    EXPECT_EQ(RunTool({"--check", temp.filePath("none.csv").toStdString()}).code, 1);

    // A set's allowed error counts unless --allowed is given.
    const QString values = temp.filePath("eight.csv");
    QFile eight(values);
    ASSERT_TRUE(eight.open(QIODevice::WriteOnly));
    const double phi = CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 12)[3].PhiDeg;
    eight.write(("v_C,3," + Digits(1.08 * ByHand("v_C", phi)) + "\n").c_str());
    eight.close();
    const QString set = temp.filePath("set.richag");
    QFile setFile(set);
    ASSERT_TRUE(setFile.open(QIODevice::WriteOnly));
    TDimensionSet teachers;
    teachers.AllowedError = 10;
    setFile.write(FormatDimensionSet(teachers, '.'));
    setFile.close();
    const auto verdict = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--check", values.toStdString()});
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, 0) << run.err;
        return run.lines.size() > 1 ? Cells(run.lines[1])[6] : std::string();
    };
    EXPECT_EQ(verdict({}), "beyond");
    EXPECT_EQ(verdict({"--params", set.toStdString()}), "within");
    EXPECT_EQ(verdict({"--params", set.toStdString(), "--allowed", "5"}), "beyond");
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
