// richag-table at the course's positions: a row per position in the tables of the turn, a sheet
// per position of the plans; the tables' values against the plans' graphical construction.
#include "toolrun.h"

#include "analysis/motionplans.h"
#include "analysis/positions.h"
#include "analysis/scales.h"
#include "analysis/turn.h"
#include "files/dimensionset.h"

#include "pdfpages.h"
#include "svgruns.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The column of that name in a header.
std::size_t Column(const std::string& header, const std::string& name) {
    const std::vector<std::string> cells = Cells(header);
    const auto at = std::find(cells.begin(), cells.end(), name);
    EXPECT_NE(at, cells.end()) << name << " in " << header;
    return std::size_t(at - cells.begin());
}

// Each table of the turn: its rows are the positions in their order, each led by its name and
// its crank angle; the working stroke chosen moves position 0.
TEST(TablePositions, ARowPerPositionInEveryTableOfTheTurn) {
    const TLinkageDims dims = DefaultLinkageDims();
    const std::vector<std::string> modes[] = {
        {"--kinematics"}, {"--forces"}, {"--dynamics", "--delta", "0.05"}};
    for (const auto& mode : modes)
        for (const TWorkingStroke working : {TWorkingStroke::Slow, TWorkingStroke::Increasing}) {
            SCOPED_TRACE(mode[0]);
            std::vector<std::string> args = mode;
            args.insert(args.end(), {"--positions", "12", "--working",
                                     working == TWorkingStroke::Slow ? "slow" : "increasing"});
            const TToolRun run = RunTool(args);
            ASSERT_EQ(run.code, 0) << run.err;
            const std::vector<TCoursePosition> positions = CoursePositions(dims, working, 12);
            ASSERT_EQ(run.lines.size(), positions.size() + 1);
            EXPECT_TRUE(run.lines[0].starts_with("position,phi_deg,")) << run.lines[0];
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const std::vector<std::string> cells = Cells(run.lines[i + 1]);
                ASSERT_GE(cells.size(), 3u);
                EXPECT_EQ(cells[0], positions[i].Name());
                EXPECT_NEAR(std::stod(cells[1]), positions[i].PhiDeg, 1e-6);
            }
        }
    // For the defaults the slow stroke is the one with s falling: it starts at the largest s.
    const TTurnFigures figures = TurnFigures(dims);
    const TToolRun slow = RunTool({"--kinematics", "--positions", "8"});
    EXPECT_NEAR(std::stod(Cells(slow.lines[1])[1]), figures.PhiSMax, 1e-6);
    const TToolRun up = RunTool({"--kinematics", "--positions", "8", "--working", "increasing"});
    EXPECT_NEAR(std::stod(Cells(up.lines[1])[1]), figures.PhiSMin, 1e-6);
}

// The table's velocities and accelerations at the positions are the calculus's; the plans build
// the same by the graphical method, from the positions alone.
TEST(TablePositions, KinematicsAtThePositionsEqualThePlans) {
    for (const char* unit : {"m", "mm"}) {
        const TToolRun run = RunTool({"--kinematics", "--positions", "12", "--unit", unit});
        ASSERT_EQ(run.code, 0) << run.err;
        const std::string& header = run.lines[0];
        const std::size_t vc = Column(header, "v_C"), ac = Column(header, "a_C"),
                          omega3 = Column(header, "omega3"), eps3 = Column(header, "eps3"),
                          omega4 = Column(header, "omega4"), eps4 = Column(header, "eps4");
        const TLengthUnit lengthUnit =
            std::string(unit) == "m" ? TLengthUnit::Metre : TLengthUnit::Millimetre;
        for (std::size_t i = 1; i < run.lines.size(); ++i) {
            const std::vector<std::string> cells = Cells(run.lines[i]);
            SCOPED_TRACE(run.lines[i]);
            const TMotionPlans plans = BuildMotionPlans(
                DefaultLinkageDims(), std::stod(cells[1]) * std::numbers::pi / 180, 60, lengthUnit);
            ASSERT_TRUE(plans.Assembled);
            const auto near = [](const std::string& cell, double expected) {
                EXPECT_NEAR(std::stod(cell), expected, 1e-7 * std::max(1.0, std::abs(expected)));
            };
            near(cells[vc], plans.V.VC);
            near(cells[ac], plans.Acc.AC);
            near(cells[omega3], plans.V.Omega3);
            near(cells[eps3], plans.Acc.Eps3);
            near(cells[omega4], plans.V.Omega4);
            near(cells[eps4], plans.Acc.Eps4);
        }
    }
}

// The plans: a page per position in one PDF, or a picture per position named by it and naming it
// beside φ; a line per sheet says which position and angle it shows.
TEST(TablePositions, PlansASheetPerPosition) {
    QTemporaryDir temp;
    const std::vector<TCoursePosition> positions =
        CoursePositions(DefaultLinkageDims(), TWorkingStroke::Slow, 8);
    ASSERT_EQ(positions.size(), 9u); // 0 .. 7 and 5'
    const std::string pdf = temp.filePath("plans.pdf").toStdString();
    const TToolRun run = RunTool({"--plans", pdf, "--positions", "8"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadPdfPage(QString::fromStdString(pdf)).Pages, 9);
    ASSERT_EQ(run.lines.size(), 10u);
    EXPECT_EQ(run.lines[0], "position,phi_deg,file");
    EXPECT_EQ(Cells(run.lines[7])[0], "5'");

    const std::string svg = temp.filePath("plans.svg").toStdString();
    const TToolRun svgs = RunTool({"--plans", svg, "--positions", "8"});
    ASSERT_EQ(svgs.code, 0) << svgs.err;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::string file =
            temp.filePath(QString::fromStdString("plans-0" + std::to_string(positions[i].Number) +
                                                 (positions[i].Prime ? "p" : "") + ".svg"))
                .toStdString();
        EXPECT_EQ(Cells(svgs.lines[i + 1])[2], file);
        QFile sheet(QString::fromStdString(file));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << file;
        const QString text = QString::fromUtf8(sheet.readAll());
        EXPECT_TRUE(text.contains("<svg"));
        // The title names the position as the course numbers it, beside φ.
        const std::vector<TSvgRun> runs = SvgRuns(text);
        const QString named = "положение " + QString::fromStdString(positions[i].Name()) + ", φ = ";
        EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const TSvgRun& run) {
            return JoinedRuns(runs, run.Y).contains(named);
        })) << file;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(svg)));
}

// A text of an SVG where it starts.
struct TSvgText {
    double X = 0, Y = 0;
    QString Text;
};

std::vector<TSvgText> SvgTexts(const QString& svg) {
    std::vector<TSvgText> texts;
    const QRegularExpression at(
        "<text[^>]* x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"[^>]*>([^<]*)</text>");
    for (auto m = at.globalMatch(svg); m.hasNext();) {
        const auto match = m.next();
        texts.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).trimmed()});
    }
    return texts;
}

// Every vector length printed on the plans' sheet is the value printed beside it over the plan's
// scale written on the sheet, to the printed tenth of a millimetre: at the round scales the sheet
// picks and at scales a student types.
TEST(TablePositions, PrintedVectorLengthsAreTheValuesOverTheScales) {
    QTemporaryDir temp;
    struct TCase {
        std::vector<std::string> Args;
        const char* Mv; // the scales as the sheet must write them; nothing: the sheet's own
        const char* Ma;
    };
    const TCase cases[] = {
        {{"--phi", "100"}, nullptr, nullptr},
        {{"--phi", "100", "--scale-v", "0.04", "--scale-a", "0.25"}, "0.04", "0.25"},
        {{"--phi", "250", "--unit", "cm", "--rpm", "90", "--scale-v", "0.0025"}, "0.0025", nullptr},
    };
    for (const TCase& c : cases) {
        const std::string file = temp.filePath("plans.svg").toStdString();
        std::vector<std::string> args = {"--plans", file};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TToolRun run = RunTool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        QFile svg(QString::fromStdString(file));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const std::vector<TSvgText> texts = SvgTexts(QString::fromUtf8(svg.readAll()));
        // The scales as written under the plans: " = 0.04 (м/с)/мм".
        double mv = 0, ma = 0;
        for (const TSvgText& t : texts) {
            const QRegularExpressionMatch m =
                QRegularExpression("^= ([0-9.e-]+) \\(м/с(²?)\\)/мм$").match(t.Text);
            if (m.hasMatch())
                (m.captured(2).isEmpty() ? mv : ma) = m.captured(1).toDouble();
        }
        ASSERT_GT(mv, 0);
        ASSERT_GT(ma, 0);
        if (c.Mv) {
            EXPECT_EQ(mv, std::stod(c.Mv));
        }
        if (c.Ma) {
            EXPECT_EQ(ma, std::stod(c.Ma));
        }
        int lengths = 0;
        for (const TSvgText& mm : texts) {
            if (!mm.Text.endsWith(" мм") || mm.Text.contains('/'))
                continue;
            // The row's value: the number printed farthest right before the length; its unit.
            const TSvgText* value = nullptr;
            QString unit;
            for (const TSvgText& t : texts) {
                if (std::abs(t.Y - mm.Y) > 0.01 || t.X >= mm.X)
                    continue;
                bool number = false;
                t.Text.toDouble(&number);
                if (number && (!value || t.X > value->X))
                    value = &t;
                if (t.Text.startsWith("м/с"))
                    unit = t.Text;
            }
            ASSERT_NE(value, nullptr) << mm.Text.toStdString();
            const double scale = unit == "м/с" ? mv : ma;
            ASSERT_TRUE(unit == "м/с" || unit == "м/с²") << unit.toStdString();
            const double expected = std::abs(value->Text.toDouble()) / scale;
            const double printed = mm.Text.chopped(3).toDouble();
            // The value is printed to 5 significant digits, the length to a tenth.
            EXPECT_NEAR(printed, expected, 0.05 + 1e-4 * expected)
                << value->Text.toStdString() << " / " << scale << " printed "
                << mm.Text.toStdString();
            ++lengths;
        }
        EXPECT_EQ(lengths, 19); // 8 of the plan of velocities, 11 of the accelerations
    }
}

// The plan of positions is drawn at mu_l: the round value of the series that fits, a typed one,
// or a set's; each link's length in mm written on it is its length over the scale written beside
// the scale bar, to the printed tenth, and the lengths in m are the dimensions'.
TEST(TablePositions, PlanOfPositionsLinkLengthsAreTheLinksOverTheScale) {
    QTemporaryDir temp;
    const QString set = temp.filePath("set.richag");
    {
        TDimensionSet scaled;
        scaled.Scales[TScaleKind::Length] = 0.004;
        WriteDimensionSetFile(scaled, set.toStdString(), '.');
    }
    struct TCase {
        std::vector<std::string> Args;
        const char* Mu; // the scale the plan must write; nothing: a round one of its own
        double L1;      // the crank's length in m
    };
    const double defaultL1 = DefaultLinkageDims().L1;
    const TCase cases[] = {
        {{}, nullptr, defaultL1},
        {{"--scale-l", "0.05"}, "0.05", defaultL1},
        {{"--unit", "cm", "--scale-l", "0.0004"}, "0.0004", defaultL1 / 100},
        {{"--params", set.toStdString()}, "0.004", defaultL1},
        {{"--params", set.toStdString(), "--scale-l", "0.01"}, "0.01", defaultL1},
    };
    for (const TCase& c : cases) {
        const std::string file = temp.filePath("plan.svg").toStdString();
        std::vector<std::string> args = {"--plan", file};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        SCOPED_TRACE(args.back());
        const TToolRun run = RunTool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        QFile svg(QString::fromStdString(file));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const std::vector<TSvgRun> runs = SvgRuns(QString::fromUtf8(svg.readAll()));
        double mu = 0;
        QString links;
        for (const TSvgRun& r : runs) {
            const QString line = JoinedRuns(runs, r.Y);
            const QRegularExpressionMatch m =
                QRegularExpression("μl = ([0-9.e-]+) м/мм").match(line);
            if (m.hasMatch())
                mu = m.captured(1).toDouble();
            if (line.contains("OA = "))
                links = line;
        }
        ASSERT_GT(mu, 0);
        if (c.Mu) {
            EXPECT_EQ(mu, std::stod(c.Mu));
        } else {
            EXPECT_EQ(mu, CourseScale(mu)); // of the series
        }
        int lengths = 0;
        const QRegularExpression link("(OA|OP|AB|BC) = ([0-9.e-]+) м \\(([0-9.]+) мм\\)");
        for (auto m = link.globalMatch(links); m.hasNext(); ++lengths) {
            const auto match = m.next();
            const double metres = match.captured(2).toDouble();
            const double printed = match.captured(3).toDouble();
            // The length is printed to 6 significant digits, its mm to a tenth.
            EXPECT_NEAR(printed, metres / mu, 0.05 + 1e-5 * metres / mu)
                << match.captured(0).toStdString();
            if (match.captured(1) == "OP") {
                EXPECT_NEAR(metres, c.L1, 1e-5 * c.L1);
            }
        }
        EXPECT_EQ(lengths, 4) << links.toStdString();
    }
}

// With --scale-f the table of the forces gains each force's length on the polygon in mm: its
// value over the scale; without it the table is as before.
TEST(TablePositions, ForceLengthsAtTheStudentsScale) {
    const TToolRun plain = RunTool({"--forces", "--positions", "12"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.lines[0].find("_mm"), std::string::npos);
    const TToolRun run = RunTool({"--forces", "--positions", "12", "--scale-f", "25"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.lines.size(), plain.lines.size());
    const std::string& header = run.lines[0];
    for (std::size_t i = 1; i < run.lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(run.lines[i]);
        // The values are the plain table's; each length is its force over 25 N/mm.
        EXPECT_EQ(run.lines[i].substr(0, plain.lines[i].size()), plain.lines[i]);
        for (const char* name : {"F_pc", "R01", "R12", "R23", "R03", "R34", "R45", "R05"}) {
            const std::string value = cells[Column(header, name)];
            const std::string mm = cells[Column(header, std::string(name) + "_mm")];
            if (value.empty()) {
                EXPECT_EQ(mm, "");
                continue;
            }
            EXPECT_NEAR(std::stod(mm), std::stod(value) / 25, 1e-9 * std::stod(value)) << name;
        }
    }
    for (const char* bad : {"0", "-1", "inf"})
        EXPECT_NE(RunTool({"--forces", "--scale-f", bad}).code, 0) << bad;
}

TEST(TablePositions, RowsAndSheetsAskedTwoWaysAreRefused) {
    struct TCase {
        std::vector<std::string> Args;
        const char* Says;
    };
    const TCase cases[] = {
        {{"--kinematics", "--positions", "12", "--every", "10"}, "--every"},
        {{"--forces", "--positions", "12", "--every", "10"}, "--positions"},
        {{"--dynamics", "--delta", "0.1", "--positions", "12", "--every", "10"}, "--every"},
        {{"--kinematics", "--positions", "10"}, "--positions"},
        {{"--plans", "p.png"}, "--phi"},
        {{"--plans", "p.png", "--phi", "30", "--positions", "12"}, "--positions"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.Args);
        EXPECT_EQ(run.code, 2) << c.Args[0];
        EXPECT_NE(run.err.find(c.Says), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_FALSE(QFile::exists("p.png"));
}

} // namespace
