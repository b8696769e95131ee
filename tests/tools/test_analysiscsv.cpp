// richag-table --analysis and --summary: the columns, the gaps, the figures' names, bad fields.
#include "analysis/turn.h"
#include "crankspeed.h"
#include "files/analysiscsv.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Unlike Cells, this adds no empty part after a trailing separator, and an empty text gives no
// parts at all.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    return parts;
}

// The value of a named row of the summary.
std::string SummaryValue(const TToolRun& run, const std::string& name) {
    // The comma belongs to the match, so asking for phi_s_min does not stop at the row
    // phi_s_min_all. Whatever follows that first comma is returned as text, which may be empty.
    for (const std::string& row : run.lines)
        if (row.rfind(name + ",", 0) == 0)
            return row.substr(name.size() + 1);
    // The failure is recorded but the caller goes on with an empty text, so a check that expects
    // an empty value still leaves the test failed when the row is missing.
    ADD_FAILURE() << "no row " << name;
    return "";
}

TEST(AnalysisTable, RowsEveryDegreeOfATurn) {
    // The second row's angle is kept as text, because the printed form of the step is under test
    // and not just its value.
    struct TCase {
        std::vector<std::string> args;
        std::size_t rows;
        std::string second;
    };
    // The rows start at 0 and leave out 360, which is the same position again: 360 / 7.5 = 48
    // rows, 360 / 0.1 = 3600. The last case also gives the option its value after "=".
    const TCase cases[] = {
        {{"--analysis"}, 360, "1"},
        {{"--analysis", "--every", "0.1"}, 3600, "0.1"},
        {{"--analysis", "--every=7.5"}, 48, "7.5"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.lines.size(), c.rows + 1);
        EXPECT_EQ(run.lines[0],
                  "phi_deg,s,v,a,ds_dphi,d2s_dphi2,theta_deg,eps_deg,mu_deg,gamma_deg");
        EXPECT_EQ(Cells(run.lines[1])[0], "0");
        EXPECT_EQ(Cells(run.lines[2])[0], c.second);
        for (std::size_t i = 1; i < run.lines.size(); ++i)
            ASSERT_EQ(Cells(run.lines[i]).size(), 10u) << run.lines[i];
    }
    // Three tenths of a degree print as they are written, not as their binary sum.
    EXPECT_EQ(Cells(RunTool({"--analysis", "--every", "0.1"}).lines[4])[0], "0.3");
}

// The crank's speed scales the slider's velocity and acceleration and nothing else, in the turn
// analysis' samples and in the tool's rows: v = omega ds/dphi, a = omega^2 d2s/dphi2. The crank
// turns toward growing phi at every speed the tool takes, from the slowest to the fastest.
TEST(AnalysisTable, CrankSpeedScalesVelocityAndAcceleration) {
    const TLinkageDims dims = DefaultLinkageDims();
    // The rows at 0, 90, 180 and 270 degrees at 30 rpm are the base that the runs at the other
    // speeds are measured against.
    const TToolRun slow = RunTool({"--analysis", "--every", "90", "--rpm", "30"});
    ASSERT_EQ(slow.code, 0) << slow.err;
    ASSERT_EQ(slow.lines.size(), 5u);
    const std::pair<const char*, double> speeds[] = {
        {"30", 30}, {"60", 60}, {"120", 120}, {"0.01", 0.01}, {"1e6", 1e6}};
    for (const auto& [text, rpm] : speeds) {
        for (const double every : {1.0, 0.1, 7.0, 360.0}) {
            const TTurnAnalysis analysis = AnalyseTurn(dims, every, rpm);
            // The first sample and the middle one. The index size / 2 is valid for every list that
            // is not empty, even for the single sample a step of 360 could leave.
            for (const std::size_t i : {std::size_t(0), analysis.Samples.size() / 2}) {
                const TMotionSample& sample = analysis.Samples[i];
                const TSliderMotion motion = SliderMotionOf(rpm, sample.Pose.Ds, sample.Pose.D2s);
                EXPECT_DOUBLE_EQ(sample.V, motion.V) << text << " " << sample.PhiDeg;
                EXPECT_DOUBLE_EQ(sample.A, motion.A) << text << " " << sample.PhiDeg;
            }
        }
        const TToolRun run = RunTool({"--analysis", "--every", "90", "--rpm", text});
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.lines.size(), 5u);
        // The ratio to the base speed: at 120 rpm k = 4, so the velocity is 4 times and the
        // acceleration 16 times that of the slow run.
        const double k = rpm / 30;
        for (int row = 1; row <= 4; ++row) {
            const auto a = Cells(slow.lines[row]);
            const auto b = Cells(run.lines[row]);
            // The geometry does not depend on the speed, so these cells are compared as texts and
            // not within a tolerance.
            EXPECT_EQ(b[1], a[1]) << text; // s
            EXPECT_EQ(b[4], a[4]) << text; // ds/dphi
            EXPECT_EQ(b[5], a[5]) << text; // d2s/dphi2
            // Multiplying the slow run's printed cell by k multiplies its rounding error too, so
            // the tolerance grows with k, and with k * k for the acceleration. At 1e6 rpm k is
            // about 33333.
            EXPECT_NEAR(std::stod(b[2]), k * std::stod(a[2]), 1e-7 * (1 + std::fabs(k))) << text;
            EXPECT_NEAR(std::stod(b[3]), k * k * std::stod(a[3]), 1e-6 * (1 + k * k)) << text;
            // The second check stays inside one row: the printed derivatives in cells 4 and 5,
            // taken at this speed, must give the printed v and a.
            const TSliderMotion motion = SliderMotionOf(rpm, std::stod(b[4]), std::stod(b[5]));
            EXPECT_NEAR(std::stod(b[2]), motion.V, 1e-7 * (1 + std::fabs(motion.V))) << text;
            EXPECT_NEAR(std::stod(b[3]), motion.A, 1e-7 * (1 + std::fabs(motion.A))) << text;
            // Cells 8 and 9 are mu_deg and gamma_deg, which add up to a right angle at every
            // speed.
            EXPECT_NEAR(std::stod(b[8]) + std::stod(b[9]), 90, 1e-6) << text;
        }
    }
}

TEST(AnalysisTable, RodTooShortLeavesEmptyCells) {
    const TToolRun run = RunTool({"--analysis", "--CL3=3"});
    ASSERT_EQ(run.code, 0);
    // UnassembledRows also checks that such a row has no value beside its angle. The bounds demand
    // a linkage that fails in a part of the turn but not in all of its 360 rows.
    const int empty = UnassembledRows(run.lines);
    EXPECT_GT(empty, 0);
    EXPECT_LT(empty, 360);

    const TToolRun summary = RunTool({"--summary", "--CL3=3"});
    const std::string gaps = SummaryValue(summary, "unassemblable");
    EXPECT_NE(gaps, "");
    EXPECT_NE(gaps.find('-'), std::string::npos);
}

TEST(AnalysisTable, SummaryNamesEveryFigure) {
    const TToolRun run = RunTool({"--summary"});
    ASSERT_EQ(run.code, 0);
    const std::vector<std::string> names = {"name",
                                            "s_min",
                                            "s_max",
                                            "phi_s_min",
                                            "phi_s_max",
                                            "stroke",
                                            "forward_angle",
                                            "return_angle",
                                            "time_ratio",
                                            "lever_swing",
                                            "max_pressure_angle",
                                            "phi_max_pressure",
                                            "unassemblable",
                                            "phi_s_min_all",
                                            "phi_s_max_all",
                                            "s_extremes",
                                            "working_angle",
                                            "idle_angle"};
    ASSERT_EQ(run.lines.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(Cells(run.lines[i])[0], names[i]);
    EXPECT_EQ(SummaryValue(run, "unassemblable"), "");
    // The default linkage: the classical quick return of a slotted lever.
    EXPECT_NEAR(std::stod(Cells(run.lines[6])[1]) + std::stod(Cells(run.lines[7])[1]), 360, 1e-6);
    // The slow stroke works unless --working says otherwise: here the one with s falling.
    EXPECT_EQ(SummaryValue(run, "working_angle"), SummaryValue(run, "return_angle"));
    EXPECT_EQ(SummaryValue(run, "idle_angle"), SummaryValue(run, "forward_angle"));
    // Choosing the other stroke swaps the working and idle angles. They are compared with the
    // forward and return angles of the first run, since those belong to the linkage and not to the
    // choice.
    const TToolRun rising = RunTool({"--summary", "--working", "increasing"});
    ASSERT_EQ(rising.code, 0) << rising.err;
    EXPECT_EQ(SummaryValue(rising, "working_angle"), SummaryValue(run, "forward_angle"));
    EXPECT_EQ(SummaryValue(rising, "idle_angle"), SummaryValue(run, "return_angle"));
}

// Every arrival at an extreme and every reversal, as "phi;phi" and "phi:s;phi:s"; a time ratio
// left empty where there is none.
TEST(AnalysisTable, SummaryListsEveryArrivalAndReversal) {
    // This linkage reaches its largest s at two angles of the turn and its smallest at one, so the
    // first list has two entries and the second equals the single phi_s_min.
    const TToolRun twice = RunTool({"--summary", "--Ca=1.32", "--Cb=-0.66", "--Cd=6.8",
                                    "--Clambda=120", "--CL1=1.09", "--CL2=3.62", "--CL3=12.54"});
    ASSERT_EQ(twice.code, 0);
    EXPECT_EQ(SummaryValue(twice, "phi_s_max_all"), "44.2597029;357.317554");
    EXPECT_EQ(SummaryValue(twice, "phi_s_min_all"), SummaryValue(twice, "phi_s_min"));

    const TToolRun reversing = RunTool({"--summary", "--CL3=5"});
    const std::string extremes = SummaryValue(reversing, "s_extremes");
    // The cell is taken apart twice, first at ";" into reversals and then at ":" into angle and s.
    // Here it must hold four reversals, all of them near s = 14.
    const auto pairs = Split(extremes, ';');
    ASSERT_EQ(pairs.size(), 4u) << extremes;
    const double near[] = {17.4, 78.3, 177.6, 304.5};
    for (int i = 0; i < 4; ++i) {
        const auto pair = Split(pairs[i], ':');
        ASSERT_EQ(pair.size(), 2u) << extremes;
        EXPECT_NEAR(std::stod(pair[0]), near[i], 0.1) << extremes;
        EXPECT_NEAR(std::stod(pair[1]), 14, 0.1) << extremes;
    }

    // With either length at 0 the slider stands still. The stroke is then a true 0, while a ratio
    // of two strokes does not exist and leaves its cell empty.
    for (const char* still : {"--CL1=0", "--CL2=0"}) {
        const TToolRun run = RunTool({"--summary", still});
        EXPECT_EQ(SummaryValue(run, "time_ratio"), "") << still;
        EXPECT_EQ(SummaryValue(run, "stroke"), "0") << still;
    }
}

TEST(AnalysisTable, BadFieldOrOptionNamesItself) {
    struct TCase {
        std::vector<std::string> args;
        int code;
        std::string named;
    };
    // A linkage dimension that cannot be read ends with code 1 and the message quotes the text; a
    // bad value of an option ends with code 2 and names the option. "1,5" is bad only because no
    // --sep was given.
    const TCase cases[] = {
        {{"--summary", "--CL3=abc"}, 1, "(CL3): «abc»"},
        {{"--analysis", "--Clambda=1,5"}, 1, "(Clambda): «1,5»"},
        {{"--analysis", "--every", "0"}, 2, "--every"},
        {{"--analysis", "--every", "361"}, 2, "--every"},
        {{"--analysis", "--rpm", "x"}, 2, "--rpm"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(run.lines.empty());
    }
    // The separator option reads the texts as the window would on such a machine.
    EXPECT_EQ(RunTool({"--summary", "--sep", ",", "--CL3=9,5"}).code, 0);
}

} // namespace

// The window runs in the user's locale, where printf writes a decimal comma: the tables are
// the same bytes there as in the C locale, "." inside and "," between the cells.
TEST(AnalysisTable, SameBytesInALocaleWithADecimalComma) {
    // Both passes must use the same arguments, so they share this lambda; the second set adds a
    // linkage with gaps, whose ranges are numbers inside a text.
    const auto tables = [] {
        std::vector<std::string> texts;
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--analysis", "--every", "30"},
              std::vector<std::string>{"--summary", "--CL3=3"}}) {
            std::string text;
            for (const std::string& line : RunTool(args).lines)
                text += line + "\n";
            texts.push_back(text);
        }
        return texts;
    };
    const std::vector<std::string> plain = tables();
    // Copied into a string at once, because a later setlocale call may overwrite the text its
    // pointer refers to.
    const std::string before = setlocale(LC_NUMERIC, nullptr);
#ifdef _WIN32
    const char* const russianLocale = "Russian_Russia.1251";
#else
    const char* const russianLocale = "ru_RU.UTF-8";
#endif
    ASSERT_NE(setlocale(LC_NUMERIC, russianLocale), nullptr) << "the Russian locale is missing";
    const std::vector<std::string> russian = tables();
    // The locale belongs to the whole process, so it is put back before anything is compared; the
    // tests that follow then run as before, whatever the outcome here.
    setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(russian, plain);
    // Equal texts could both hold a decimal comma. This looks for the row at 30 degrees with ","
    // after the angle and "." inside s.
    EXPECT_NE(plain[0].find("30,18."), std::string::npos) << plain[0];
}
