// richag-table's force and dynamics sheets: their headers, options and failures.
#include "crankspeed.h"
#include "toolrun.h"

#include "analysis/dynamics.h"
#include "analysis/givenvalues.h"
#include "core/numberformat.h"
#include "files/dimensionset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The cells of a CSV row of numbers; an empty cell reads as NaN.
std::vector<double> Cells(const std::string& line) {
    // Inside this namespace the name hides the Cells of toolrun.h, which gives texts. A cell that
    // is no number, such as a row's name in the summary, reads as 0 through strtod, so the value
    // beside it is still found at index 1.
    std::vector<double> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell.empty() ? NAN : std::strtod(cell.c_str(), nullptr));
    // getline yields nothing after a last comma, so the empty last cell is added here to keep the
    // count equal to the header's. NaN equals nothing, so an exact check on a missing value fails.
    if (!line.empty() && line.back() == ',')
        cells.push_back(NAN);
    return cells;
}

// No mass, no inertia and no gravity leave the resistance as the only load. The step must stay the
// last item, since the overrun test replaces it through args.back().
const std::vector<std::string> ResistanceOnly = {
    "--mass",    "0,0,0,0,0",  "--inertia", "0,0,0", "--no-gravity", "--resistance", "1000",
    "--working", "increasing", "--every",   "15"};

// The resistance alone through the tool: M_b = F |v| / omega1 on the stroke with s growing, where
// v comes from the turn analysis' table; in centimetres every velocity, so M_b, is a hundredth.
TEST(ForcesTable, ResistanceAloneAgreesWithTheTurnTable) {
    const TToolRun turn = RunTool({"--analysis", "--every", "15", "--rpm", "30"});
    ASSERT_EQ(turn.code, 0) << turn.err;
    // The turn table is printed once, without a unit option, and k turns its velocity into the
    // unit of the force run.
    for (const auto& [unit, k] : {std::pair{"m", 1.0}, std::pair{"cm", 0.01}}) {
        std::vector<std::string> args = ResistanceOnly;
        args.insert(args.end(), {"--forces", "--rpm", "30", "--unit", unit});
        const TToolRun forces = RunTool(args);
        ASSERT_EQ(forces.code, 0) << forces.err;
        const auto rows = Lines(forces.out);
        const auto motion = Lines(turn.out);
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_EQ(rows[0], "phi_deg,F_pc,R01,R12,R23,R03,R34,R45,R05,M_b,M_b_zhukovsky");
        int loaded = 0;
        // Both sheets have the same step of 15 degrees, so equal indices mean equal angles: 360 /
        // 15 = 24 rows under a header.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto f = Cells(rows[i]);
            const auto m = Cells(motion[i]);
            ASSERT_EQ(f.size(), 11u) << rows[i];
            ASSERT_EQ(f[0], m[0]);
            const double v = m[2] * k;
            const double omega = CrankSpeedOf(30);
            // A positive v means s is growing, which is the working stroke chosen in
            // ResistanceOnly. On the way back both the force and the moment must be exactly 0.
            if (v > 0) {
                ++loaded;
                EXPECT_EQ(f[1], 1000);
                // The moment's power M_b * omega balances the resistance's power F * v. At 30 rpm
                // omega is pi, so a slider at 1 m/s would need 1000 / pi, about 318. The small
                // absolute term keeps the tolerance above zero when the moment is 0.
                EXPECT_NEAR(f[9], 1000 * v / omega, 1e-6 * std::fabs(f[9]) + 1e-9) << rows[i];
            } else {
                EXPECT_EQ(f[1], 0);
                EXPECT_EQ(f[9], 0);
            }
            // The last column is the same moment under its second name, so the two must agree on
            // both strokes, loaded or not.
            EXPECT_NEAR(f[10], f[9], 1e-6 * std::fabs(f[9]) + 1e-9);
        }
        // Without this the loop would also pass on a table where the resistance never acts.
        EXPECT_GT(loaded, 4);
    }
}

// With 0.05 H of overrun at each end of the working stroke (s growing, from s_min) the tool's
// sheet loads the slider only where s_min + 0.05 H < s < s_max - 0.05 H, by the turn's table and
// summary; --profile of the same points is the same sheet.
TEST(ForcesTable, OverrunLeavesTheStrokesEndsFree) {
    const TToolRun turn = RunTool({"--analysis", "--every", "5"});
    const TToolRun summary = RunTool({"--summary"});
    ASSERT_EQ(turn.code, 0) << turn.err;
    ASSERT_EQ(summary.code, 0) << summary.err;
    // "s_min," and "s_max," are six characters each, so cutting them leaves the number as the
    // first cell. The rows are taken by their place in the summary, not looked up by name.
    const double sMin = Cells(Lines(summary.out)[1].substr(6))[0];
    const double sMax = Cells(Lines(summary.out)[2].substr(6))[0];
    const double h = sMax - sMin;
    std::vector<std::string> args = ResistanceOnly;
    args.back() = "5";
    args.insert(args.end(), {"--forces", "--overrun", "0.05"});
    const TToolRun forces = RunTool(args);
    ASSERT_EQ(forces.code, 0) << forces.err;
    // Drops the --overrun pair just added, so that the profile run differs from the first one in
    // this single option.
    args.erase(args.end() - 2, args.end());
    // Each point is a share of the stroke and a factor on the force. Two points at one share make
    // a jump: at 0.05 the factor goes from 0 to 1, and at 0.95 back to 0.
    args.insert(args.end(), {"--profile", "0:0,0.05:0,0.05:1,0.95:1,0.95:0,1:0"});
    const TToolRun profile = RunTool(args);
    EXPECT_EQ(profile.out, forces.out);
    const auto rows = Lines(forces.out);
    const auto motion = Lines(turn.out);
    ASSERT_EQ(rows.size(), motion.size());
    int loaded = 0, free = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = Cells(rows[i]);
        const auto m = Cells(motion[i]);
        // The share of the stroke covered, 0 at s_min and 1 at s_max. It decides together with the
        // sign of v, because the slider passes the same s again on its way back.
        const double share = (m[1] - sMin) / h;
        const bool acts = m[2] > 0 && share > 0.05 && share < 0.95;
        (acts ? loaded : free) += m[2] > 0 ? 1 : 0;
        EXPECT_EQ(f[1], acts ? 1000 : 0) << rows[i];
        // No run here gives --rpm, so the velocity and the moment both belong to the default 60
        // rpm.
        EXPECT_NEAR(f[9], acts ? 1000 * m[2] / CrankSpeedOf(60) : 0, 1e-6 * std::fabs(f[9]) + 1e-9)
            << rows[i];
    }
    // Both kinds of row must occur within the working stroke; otherwise the sheet could pass with
    // the overrun left out or with the force missing altogether.
    EXPECT_GT(loaded, 10);
    EXPECT_GT(free, 0);
}

TEST(ForcesTable, UnassemblableRowsAreEmptyAndTheDynamicsRefuses) {
    const TToolRun forces = RunTool({"--forces", "--every", "10", "--CL3=4"});
    ASSERT_EQ(forces.code, 0) << forces.err;
    int empty = 0;
    // Eleven columns are parted by ten commas, so only a row with nothing after its angle holds
    // ten in a row. Its first comma then stands ten characters before the end.
    for (const std::string& row : Lines(forces.out))
        if (row.find(",,,,,,,,,,") != std::string::npos) {
            ++empty;
            EXPECT_EQ(row.find(','), row.size() - 10) << row;
        }
    EXPECT_GT(empty, 0);

    // A force row can stay empty on its own, but the dynamics needs the whole turn, so one gap
    // refuses the run. The code is 1 and not 2: the options are valid, the linkage is not able to
    // turn.
    const TToolRun dynamics = RunTool({"--dynamics", "--delta", "0.05", "--CL3=4"});
    EXPECT_EQ(dynamics.code, 1);
    EXPECT_EQ(dynamics.out, "");
    EXPECT_NE(dynamics.err.find("полный оборот"), std::string::npos) << dynamics.err;
}

TEST(ForcesTable, DynamicsSummaryAndRows) {
    const TToolRun summary = RunTool({"--dynamics", "--delta", "0.05"});
    ASSERT_EQ(summary.code, 0) << summary.err;
    const auto lines = Lines(summary.out);
    const std::vector<std::string> names = {"name",      "M_d",      "dT_min", "dT_max",
                                            "J_r_min",   "J_r_max",  "J_fw",   "J_fw_approx",
                                            "omega_min", "omega_max"};
    ASSERT_EQ(lines.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find(',')), names[i]);
    const double omegaMin = Cells(lines[8])[1];
    const double omegaMax = Cells(lines[9])[1];
    // The unevenness delta is the spread of omega over its mean. At the default 60 rpm the mean is
    // 2 pi, so a delta of 0.05 allows a spread of about 0.314 rad/s.
    EXPECT_NEAR((omegaMax - omegaMin) / (2 * std::numbers::pi), 0.05, 1e-7);

    // With --every the same mode prints a row per angle and not the summary: 360 / 30 = 12 rows
    // under the header.
    const TToolRun rows = RunTool({"--dynamics", "--delta", "0.05", "--every", "30"});
    ASSERT_EQ(rows.code, 0) << rows.err;
    const auto table = Lines(rows.out);
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table[0], "phi_deg,J_r,M_r,M_d,dT,omega");
    // dT is counted from the start of the turn, so the row at phi = 0 holds exactly 0.
    EXPECT_EQ(Cells(table[1])[4], 0);
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double omega = Cells(table[i])[5];
        // The extremes belong to the whole turn, so a row may lie between them or touch them. The
        // slack is for the rounding of printed numbers.
        EXPECT_GE(omega, omegaMin * (1 - 1e-8));
        EXPECT_LE(omega, omegaMax * (1 + 1e-8));
    }
}

// A row's cells by the header's names.
std::map<std::string, double> Named(const std::string& header, const std::string& row) {
    // The leading :: reaches the Cells of toolrun.h, which keeps the texts; the plain name in the
    // next line is this namespace's, which gives numbers.
    const std::vector<std::string> names = ::Cells(header);
    const std::vector<double> values = Cells(row);
    EXPECT_EQ(names.size(), values.size()) << row;
    std::map<std::string, double> named;
    // The count check above does not stop the function, so the loop ends at the shorter list. A
    // name that occurs twice would merge into one entry, which the callers notice by the size of
    // the map.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        named[names[i]] = values[i];
    return named;
}

// The worst case for nine digits is a value like 1.00000000, where half a unit of the last digit
// is 5e-9 of the value, so 1e-8 leaves twice that. For a computed 0 practically nothing but a
// printed 0 passes.
void ExpectClose(double printed, double computed, const std::string& what) {
    // "%.9g" keeps nine digits: within half a unit of the ninth.
    EXPECT_NEAR(printed, computed, 1e-8 * std::fabs(computed) + 1e-300) << what;
}

// Every column of the force and dynamics tables, found by its name in the header, holds the
// quantity of that name as the analyses compute it for the same given values (all of them
// different, so that two columns exchanged show), and the summary's rows likewise.
TEST(ForcesTable, EveryColumnHoldsTheQuantityItIsNamedFor) {
    const TLinkageDims dims = DefaultLinkageDims();
    TForceParams params;
    // These values and the option texts below must be changed together: the tool reads the texts,
    // while the analyses used for comparison get this structure. In --inertia the order is J1, J3,
    // J4.
    params.Mass = {3, 1.5, 7, 5, 11};
    params.J1 = 0.4;
    params.J3 = 2.5;
    params.J4 = 1.7;
    params.Resistance = 900;
    const std::vector<std::string> given = {
        "--mass", "3,1.5,7,5,11", "--inertia", "0.4,2.5,1.7", "--resistance", "900",
        "--rpm",  "90",           "--unit",    "dm",          "--every",      "20"};
    const double rpm = 90;
    const TLengthUnit unit = TLengthUnit::Decimetre;

    std::vector<std::string> args = {"--forces"};
    args.insert(args.end(), given.begin(), given.end());
    const TToolRun forces = RunTool(args);
    ASSERT_EQ(forces.code, 0) << forces.err;
    const TForceAnalysis analysis(dims, params, rpm, unit);
    // Pairs a header's name with the field it must show, so one loop can compare them all through
    // r.*member. A new column needs a line here and a new count in the size check below.
    const std::pair<const char*, double TForceResult::*> forceColumns[] = {
        {"F_pc", &TForceResult::Fpc}, {"R01", &TForceResult::R01},
        {"R12", &TForceResult::R12},  {"R23", &TForceResult::R23},
        {"R03", &TForceResult::R03},  {"R34", &TForceResult::R34},
        {"R45", &TForceResult::R45},  {"R05", &TForceResult::R05},
        {"M_b", &TForceResult::Mb},   {"M_b_zhukovsky", &TForceResult::MbZhukovsky}};
    ASSERT_EQ(forces.lines.size(), 19u);
    int loaded = 0;
    for (std::size_t i = 1; i < forces.lines.size(); ++i) {
        auto row = Named(forces.lines[0], forces.lines[i]);
        ASSERT_EQ(row.size(), 11u);
        // The angle comes from the printed row, in degrees, and is turned into radians for the
        // analysis; with a step of 20 the printed angle is a whole number and loses nothing.
        const TForceResult r = analysis.At(row.at("phi_deg") * std::numbers::pi / 180);
        ASSERT_TRUE(r.Assembled);
        loaded += r.Fpc > 0;
        for (const auto& [name, member] : forceColumns)
            ExpectClose(row.at(name), r.*member, forces.lines[i] + ": " + name);
    }
    // On the idle stroke F_pc is 0, so at least one loaded row is needed for that column to be
    // compared with a real force.
    EXPECT_GT(loaded, 0);

    const double delta = 0.05;
    const TDynamics dynamics = LinkageDynamics(dims, params, rpm, unit, delta);
    args = {"--dynamics", "--delta", "0.05"};
    args.insert(args.end(), given.begin(), given.end());
    const TToolRun rows = RunTool(args);
    ASSERT_EQ(rows.code, 0) << rows.err;
    const std::pair<const char*, double TDynamicsRow::*> dynamicsColumns[] = {
        {"J_r", &TDynamicsRow::Jr},
        {"M_r", &TDynamicsRow::Mr},
        {"M_d", &TDynamicsRow::Md},
        {"dT", &TDynamicsRow::DT},
        {"omega", &TDynamicsRow::Omega}};
    ASSERT_EQ(rows.lines.size(), 19u);
    for (std::size_t i = 1; i < rows.lines.size(); ++i) {
        auto row = Named(rows.lines[0], rows.lines[i]);
        ASSERT_EQ(row.size(), 6u);
        const TDynamicsRow r = dynamics.At(row.at("phi_deg") * std::numbers::pi / 180);
        // At phi = 0 dT is the zero it is counted from, so its cell is checked for exactly 0; a
        // bound relative to the computed value would have no width there.
        for (const auto& [name, member] : dynamicsColumns)
            if (std::string(name) == "dT" && row.at("phi_deg") == 0)
                EXPECT_EQ(row.at(name), 0);
            else
                ExpectClose(row.at(name), r.*member, rows.lines[i] + ": " + name);
    }

    // This relies on the step being the last pair in given: a new option must be put before it.
    args.erase(args.end() - 2, args.end()); // the summary: no --every
    const TToolRun summary = RunTool(args);
    ASSERT_EQ(summary.code, 0) << summary.err;
    const TDynamicsSummary& s = dynamics.Summary();
    const std::pair<const char*, double TDynamicsSummary::*> summaryRows[] = {
        {"M_d", &TDynamicsSummary::Md},
        {"dT_min", &TDynamicsSummary::DTMin},
        {"dT_max", &TDynamicsSummary::DTMax},
        {"J_r_min", &TDynamicsSummary::JrMin},
        {"J_r_max", &TDynamicsSummary::JrMax},
        {"J_fw", &TDynamicsSummary::Jfw},
        {"J_fw_approx", &TDynamicsSummary::JfwApprox},
        {"omega_min", &TDynamicsSummary::OmegaMin},
        {"omega_max", &TDynamicsSummary::OmegaMax}};
    std::map<std::string, double> named;
    for (std::size_t i = 1; i < summary.lines.size(); ++i) {
        const std::vector<std::string> cells = ::Cells(summary.lines[i]);
        ASSERT_EQ(cells.size(), 2u) << summary.lines[i];
        named[cells[0]] = std::strtod(cells[1].c_str(), nullptr);
    }
    // Comparing the counts catches a summary row that has no entry in the list, which the loop
    // below would never look at.
    ASSERT_EQ(named.size(), std::size(summaryRows));
    for (const auto& [name, member] : summaryRows)
        ExpectClose(named.at(name), s.*member, name);
}

// The force sheet's defaults are those its rule gives in the run's unit: a run that leaves them
// out prints what the same run prints with them given as the rule makes them (worked by hand for
// the window's linkage: in metres m 40, 20, 160, 180, 180, J 40 * 2^2 / 12, 160 * 8^2 / 12,
// 180 * 9^2 / 12, F 10 * 9.81 * 180; in millimetres every mass a thousandth, every J a
// thousandth cubed, F a thousandth).
TEST(ForcesTable, DefaultsAreTheGivenValuesTheirRuleMakesInTheRunsUnit) {
    const struct {
        const char* Unit;
        double K;
    } units[] = {{"m", 1}, {"mm", 1e-3}};
    for (const auto& [unit, k] : units) {
        SCOPED_TRACE(unit);
        // Seventeen significant digits bring a double back unchanged, so the tool reads exactly
        // the value worked out here.
        const auto text = [](double value) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.17g", value);
            return std::string(buffer);
        };
        const std::string masses = text(40 * k) + "," + text(20 * k) + "," + text(160 * k) + "," +
                                   text(180 * k) + "," + text(180 * k);
        // A moment of inertia is a mass times a length squared. The mass brings one factor k and
        // the squared length two more, so in millimetres J shrinks by 1e-9. The last one is 180 *
        // 81 / 12 = 1215.
        const double k3 = k * k * k;
        const std::string inertia =
            text(40 * 4 * k3 / 12) + "," + text(160 * 64 * k3 / 12) + "," + text(1215 * k3);
        for (const char* mode : {"--forces", "--dynamics"}) {
            SCOPED_TRACE(mode);
            std::vector<std::string> byDefault = {mode, "--every", "30", "--unit", unit};
            if (std::string(mode) == "--dynamics")
                byDefault.insert(byDefault.end(), {"--delta", "0.05"});
            // Starts as a copy of the default run, so the two differ only in the values spelled
            // out here. They include the slow working stroke, which is a default as well.
            std::vector<std::string> byHand = byDefault;
            byHand.insert(byHand.end(), {"--mass", masses, "--inertia", inertia, "--resistance",
                                         text(17658 * k), "--working", "slow"});
            const TToolRun defaults = RunTool(byDefault);
            const TToolRun hand = RunTool(byHand);
            ASSERT_EQ(defaults.code, 0) << defaults.err;
            ASSERT_EQ(hand.code, 0) << hand.err;
            ASSERT_EQ(defaults.lines.size(), hand.lines.size());
            // Compared as numbers and not as text, because the products worked out here may differ
            // from the rule's own in the last bit.
            for (std::size_t i = 1; i < hand.lines.size(); ++i) {
                const std::vector<double> a = Cells(defaults.lines[i]), b = Cells(hand.lines[i]);
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t c = 0; c < a.size(); ++c)
                    EXPECT_NEAR(a[c], b[c], 1e-8 * std::fabs(b[c]) + 1e-300)
                        << defaults.lines[i] << " | " << hand.lines[i];
            }
        }
    }
}

// A bad value fails naming its option, with the usage and nothing on out.
TEST(ForcesTable, BadValuesNameTheirOption) {
    // The second item is a piece of the expected message. 1e308 and 1.1e9 are readable numbers but
    // exceed the upper bound of 1000000000, whereas "inf" is refused with a different wording. For
    // --delta both 0 and 1 are outside, and "0.1x" shows that the whole text must be a number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--forces", "--mass", "1,2,3"}, "--mass"},
        {{"--forces", "--mass", "1,-2,3,4,5"}, "--mass"},
        {{"--forces", "--mass", "1,x,3,4,5"}, "--mass"},
        {{"--forces", "--inertia", "1,2,nan"}, "--inertia"},
        {{"--forces", "--resistance", "-5"}, "--resistance"},
        {{"--forces", "--resistance", "ten"}, "--resistance"},
        {{"--forces", "--resistance", "1e308"},
         "--resistance: «1e308» — вне диапазона (число от 0 до 1000000000)"},
        {{"--forces", "--mass", "1,1,1,1,1.1e9"}, "--mass: «1.1e9» — вне диапазона (число от 0"},
        {{"--dynamics", "--delta", "0.05", "--inertia", "0,inf,0"}, "--inertia: «inf» — не"},
        {{"--forces", "--working", "fast"}, "--working"},
        {{"--forces", "--unit", "km"}, "--unit"},
        {{"--forces", "--rpm", "0"}, "--rpm"},
        {{"--dynamics"}, "--delta"},
        {{"--dynamics", "--delta", "0"}, "--delta"},
        {{"--dynamics", "--delta", "1"}, "--delta"},
        {{"--dynamics", "--delta", "0.1x"}, "--delta"},
    };
    for (const auto& [args, option] : cases) {
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, 2) << option;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
        // rfind with position 0 tests only the start, so the message must open with the tool's
        // name and an option, before any usage text.
        EXPECT_EQ(run.err.rfind("richag-table: --", 0), 0u) << run.err;
    }
}

} // namespace

namespace {

// A set's force section and crank speed stand in for the options they hold, and an option still
// wins over them.
TEST(ForcesTable, TheSetsForceSectionIsUsedWhenTheOptionsAreAbsent) {
    // The directory and the set file in it are removed when the test ends, so nothing is left for
    // a later run to read.
    QTemporaryDir dir;
    const std::string file = dir.filePath("f.richag").toStdString();
    TDimensionSet set;
    TForceParams forces;
    forces.Mass = {1, 2, 3, 4, 5};
    forces.J1 = 0.1;
    forces.J3 = 0.3;
    forces.J4 = 0.4;
    forces.Resistance = 700;
    forces.Gravity = false;
    forces.Working = TWorkingStroke::Increasing;
    set.Forces = forces;
    set.Rpm = 90;
    WriteDimensionSetFile(set, file, '.');
    // The order is used below: the resistance is the third item from the end and is replaced by
    // that place. In byOptions the crank speed is item 4.
    const std::vector<std::string> given = {"--mass",      "1,2,3,4,5",    "--inertia",
                                            "0.1,0.3,0.4", "--no-gravity", "--resistance",
                                            "700",         "--working",    "increasing"};
    std::vector<std::string> byOptions = {"--forces", "--every", "30", "--rpm", "90"};
    byOptions.insert(byOptions.end(), given.begin(), given.end());
    const TToolRun fromOptions = RunTool(byOptions);
    const TToolRun fromSet = RunTool({"--forces", "--every", "30", "--params", file});
    ASSERT_EQ(fromSet.code, 0) << fromSet.err;
    EXPECT_EQ(fromSet.out, fromOptions.out);
    // Guards the equality above: if the set's values gave the same sheet as the defaults, a file
    // that was ignored would go unnoticed.
    const TToolRun defaults = RunTool({"--forces", "--every", "30"});
    EXPECT_NE(fromSet.out, defaults.out);
    // The resistance stands before --params here and after it in the last run. The option must win
    // in both places, so the order on the command line does not matter.
    const TToolRun overridden =
        RunTool({"--resistance", "900", "--forces", "--every", "30", "--params", file});
    byOptions[byOptions.size() - 3] = "900";
    EXPECT_EQ(overridden.out, RunTool(byOptions).out);
    byOptions[4] = "45";
    EXPECT_EQ(RunTool({"--forces", "--rpm", "45", "--every", "30", "--params", file, "--resistance",
                       "900"})
                  .out,
              RunTool(byOptions).out);
}

// Every given value of the table reaches the sheets through the option its row names, at its
// place in that option's list; the other values keep their defaults.
TEST(ForcesTable, EveryGivenValueHasItsOptionAndPlace) {
    // The parameters left out depend on the linkage, so the dimensions are worked out first and
    // the same ones serve both for the defaults and for the changed run.
    const TTableOptions defaults = ParseTableOptions({"--forces"});
    const TLinkageDims dims = AnalysisDims(defaults);
    const TForceParams before = ForceParamsOf(defaults, dims);
    for (int row = 0; row < GivenValueCount; ++row) {
        const TGivenValueInfo& info = GivenValues[row];
        SCOPED_TRACE(std::string(info.Name) + " " + std::string(info.Option));
        // Iterators from separate calls of TableOptions are compared here, which is valid only
        // while it returns one and the same container by reference.
        const auto option =
            std::find_if(TableOptions().begin(), TableOptions().end(),
                         [&](const TTableOption& o) { return o.Name == info.Option; });
        ASSERT_NE(option, TableOptions().end());
        EXPECT_TRUE(option->Modes & ModeBit(TModeId::Forces));
        EXPECT_TRUE(option->Modes & ModeBit(TModeId::Dynamics));
        std::string list;
        // Writes out the option's whole list with 7.25 in the place of this row and the defaults
        // elsewhere. For the second of five masses that is m,7.25,m,m,m, with each m standing for
        // its own default.
        for (const int place : GivenValueOptionList(info.Option))
            list += (list.empty() ? "" : ",") +
                    (place == row ? std::string("7.25") : FormatNumber(GivenValue(before, place)));
        TForceParams expected = before;
        SetGivenValue(expected, row, 7.25);
        const TTableOptions options =
            ParseTableOptions({"--forces", std::string(info.Option), list});
        // Whole structures are compared, so a value that lands in the wrong place or disturbs a
        // neighbour fails. 7.25 is exact in binary; the defaults match only if FormatNumber's
        // texts read back to the same numbers.
        EXPECT_TRUE(ForceParamsOf(options, dims) == expected);
    }
}

} // namespace
