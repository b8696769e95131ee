// richag-table --diagrams: the comparison's rows are the positions, its "by the plans" columns
// are the kinematics table's at the same positions, the scales follow the poles given, the sheet
// is written in the format its name says, and a linkage that comes apart has no diagrams.
#include "toolrun.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

std::size_t Column(const std::string& header, const std::string& name) {
    const std::vector<std::string> cells = Cells(header);
    const auto at = std::find(cells.begin(), cells.end(), name);
    EXPECT_NE(at, cells.end()) << name << " in " << header;
    return std::size_t(at - cells.begin());
}

// The rows of the comparison up to the empty line, and the scales after it by name.
struct TDiagramsRun {
    std::vector<std::string> Table;
    std::map<std::string, double> Scales;
};

TDiagramsRun Split(const TToolRun& run) {
    TDiagramsRun split;
    std::size_t i = 0;
    for (; i < run.lines.size() && !run.lines[i].empty(); ++i)
        split.Table.push_back(run.lines[i]);
    EXPECT_LT(i + 1, run.lines.size());
    EXPECT_EQ(run.lines[i + 1], "scale,value,unit");
    for (i += 2; i < run.lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(run.lines[i]);
        split.Scales[cells[0]] = std::stod(cells[1]);
    }
    return split;
}

TEST(TableDiagrams, ByThePlansIsTheKinematicsTableAtThePositions) {
    const std::string examples = RICHAG_EXAMPLES_DIR;
    for (const char* set : {"default", "quick-return", "slider-crank"})
        for (const char* n : {"8", "12", "36"})
            for (const char* working : {"slow", "increasing"}) {
                SCOPED_TRACE(std::string(set) + " " + n + " " + working);
                const std::vector<std::string> common = {
                    "--params",    examples + "/" + set + ".richag",
                    "--positions", n,
                    "--working",   working,
                    "--unit",      "cm"};
                std::vector<std::string> diagramsArgs = {"--diagrams"},
                                         kinematicsArgs = {"--kinematics"};
                diagramsArgs.insert(diagramsArgs.end(), common.begin(), common.end());
                kinematicsArgs.insert(kinematicsArgs.end(), common.begin(), common.end());
                const TToolRun diagrams = RunTool(diagramsArgs);
                const TToolRun kinematics = RunTool(kinematicsArgs);
                ASSERT_EQ(diagrams.code, 0) << diagrams.err;
                ASSERT_EQ(kinematics.code, 0) << kinematics.err;
                const TDiagramsRun split = Split(diagrams);
                ASSERT_EQ(split.Table.size(), kinematics.lines.size());
                const std::string& dh = split.Table[0];
                const std::string& kh = kinematics.lines[0];
                for (std::size_t i = 1; i < split.Table.size(); ++i) {
                    const std::vector<std::string> d = Cells(split.Table[i]);
                    const std::vector<std::string> k = Cells(kinematics.lines[i]);
                    SCOPED_TRACE(split.Table[i]);
                    EXPECT_EQ(d[0], k[0]);
                    EXPECT_EQ(d[Column(dh, "phi_deg")], k[Column(kh, "phi_deg")]);
                    // The plans and the calculus are two routes: the same printed digits, but
                    // where the slider stands still and each gives its own rounding of zero.
                    for (const auto& [mine, theirs] :
                         {std::pair{"v_C_plans", "v_C"}, std::pair{"a_C_plans", "a_C"}}) {
                        const std::string& a = d[Column(dh, mine)];
                        const std::string& b = k[Column(kh, theirs)];
                        if (std::fabs(std::stod(b)) < 1e-12)
                            EXPECT_LT(std::fabs(std::stod(a)), 1e-12) << mine;
                        else
                            EXPECT_EQ(a, b) << mine;
                    }
                    EXPECT_EQ(d[Column(dh, "v_C_exact")], k[Column(kh, "v_C")]);
                    EXPECT_EQ(d[Column(dh, "a_C_exact")], k[Column(kh, "a_C")]);
                }
            }
}

// The default set with a section put in front of its keys, written into the folder.
std::string WriteScaledSet(const QTemporaryDir& dir, const char* section) {
    QFile original(QString(RICHAG_EXAMPLES_DIR) + "/default.richag");
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    bytes.insert(bytes.indexOf('{') + 1, section);
    const QString file = dir.filePath("scaled.richag");
    QFile set(file);
    EXPECT_TRUE(set.open(QIODevice::WriteOnly) && set.write(bytes) == bytes.size());
    return file.toStdString();
}

TEST(TableDiagrams, PolesGivenAndTheSheet) {
    QTemporaryDir dir;
    const std::string sheet = dir.filePath("diagrams.svg").toStdString();
    const TToolRun run = RunTool({"--diagrams", "--positions", "24", "--pole-v", "40", "--pole-a",
                                  "25", "--rpm", "120", "--drawing", sheet});
    ASSERT_EQ(run.code, 0) << run.err;
    const TDiagramsRun split = Split(run);
    EXPECT_EQ(split.Table.size(), 26u); // 24 positions, the prime one and the header
    std::map<std::string, double> s = split.Scales;
    EXPECT_EQ(s["L"], 180);
    EXPECT_EQ(s["H1"], 40);
    EXPECT_EQ(s["H2"], 25);
    EXPECT_NEAR(s["mu_t"], 0.5 / 180, 1e-11);
    EXPECT_NEAR(s["mu_v"], s["mu_s"] / (s["mu_t"] * 40), 1e-8 * s["mu_v"]);
    EXPECT_NEAR(s["mu_a"], s["mu_v"] / (s["mu_t"] * 25), 1e-8 * s["mu_a"]);
    QFile file(QString::fromStdString(sheet));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The sheet's texts, its runs joined.
    const QString svg = QString::fromUtf8(file.readAll()).remove(QRegularExpression("<[^>]*>|\\n"));
    EXPECT_TRUE(svg.contains("H₁ = 40 мм")) << "the pole's distance written on the sheet";
    EXPECT_TRUE(svg.contains("μs = "));

    // The poles kept in a set's "scales" stand where no option gives one.
    const std::string set = WriteScaledSet(dir, R"("scales": {"h1": 40, "h2": 30},)");
    const TToolRun kept = RunTool(
        {"--diagrams", "--params", set, "--positions", "24", "--pole-a", "25", "--rpm", "120"});
    ASSERT_EQ(kept.code, 0) << kept.err;
    EXPECT_EQ(kept.out, RunTool({"--diagrams", "--positions", "24", "--pole-v", "40", "--pole-a",
                                 "25", "--rpm", "120"})
                            .out);

    const TToolRun low = RunTool({"--diagrams", "--positions", "12", "--pole-v", "1"});
    EXPECT_EQ(low.code, 2);
    EXPECT_NE(low.err.find("--pole-v"), std::string::npos) << low.err;
    const TToolRun bad = RunTool({"--diagrams", "--drawing", dir.filePath("d.txt").toStdString()});
    EXPECT_EQ(bad.code, 2);
}

// tan psi = (muJ / (2 muE)) omega1^2 (1 +- delta): at n = 120 (omega1 = 4 pi), muJ = 0.5,
// muE = 50 and delta = 0.1, tan psi_max = 0.005 * 16 pi^2 * 1.1 = 0.868525, psi_max = 40.9751
// degrees, tan psi_min = 0.710612, psi_min = 35.3980 degrees. Without the scales the summary is
// as it was.
TEST(TableDiagrams, TheDynamicsSummaryGivesTheTangentAnglesAtTheScalesGiven) {
    const TToolRun plain = RunTool({"--dynamics", "--delta", "0.1", "--rpm", "120"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.lines.back().rfind("omega_max,", 0), 0u);
    const TToolRun run = RunTool(
        {"--dynamics", "--delta", "0.1", "--rpm", "120", "--scale-j", "0.5", "--scale-e", "50"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.lines.size(), plain.lines.size() + 4);
    EXPECT_TRUE(std::equal(plain.lines.begin(), plain.lines.end(), run.lines.begin()));
    const std::size_t n = plain.lines.size();
    EXPECT_EQ(run.lines[n], "mu_J,0.5");
    EXPECT_EQ(run.lines[n + 1], "mu_E,50");
    EXPECT_NEAR(std::stod(Cells(run.lines[n + 2])[1]), 40.9751, 1e-4);
    EXPECT_NEAR(std::stod(Cells(run.lines[n + 3])[1]), 35.3980, 1e-4);

    // The same scales kept in a set's "scales" section give the same lines.
    const QTemporaryDir dir;
    const std::string set = WriteScaledSet(dir, R"("scales": {"j": 0.5, "e": 50},)");
    const TToolRun kept =
        RunTool({"--dynamics", "--params", set, "--delta", "0.1", "--rpm", "120"});
    ASSERT_EQ(kept.code, 0) << kept.err;
    EXPECT_EQ(kept.lines, run.lines);
}

TEST(TableDiagrams, ALinkageThatComesApartHasNone) {
    const TToolRun run =
        RunTool({"--diagrams", "--params", std::string(RICHAG_EXAMPLES_DIR) + "/short-rod.richag"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("диаграмм нет"), std::string::npos) << run.err;
}

} // namespace
