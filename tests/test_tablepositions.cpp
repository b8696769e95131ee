// richag-table at the course's positions: a row per position in the tables of the turn, a sheet
// per position of the plans; the tables' values against the plans' graphical construction.
#include "toolrun.h"

#include "analysis/motionplans.h"
#include "analysis/positions.h"

#include "pdfpages.h"

#include <QFile>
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

// The plans: a page per position in one PDF, or a picture per position named by it; a line per
// sheet says which position and angle it shows.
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
        EXPECT_TRUE(sheet.readAll().contains("<svg"));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(svg)));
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
