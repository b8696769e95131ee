// richag-table's force and dynamics sheets: their headers, options and failures.
#include "crankspeed.h"
#include "toolrun.h"

#include "files/dimensionset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The cells of a CSV row of numbers; an empty cell reads as NaN.
std::vector<double> Cells(const std::string& line) {
    std::vector<double> cells;
    std::string cell;
    std::istringstream in(line);
    // An empty cell between commas is returned as an empty string, but the one after a final comma
    // is not: "1,,3" gives three cells here, "1,2," only two. The check after the loop adds the
    // missing one. Text that is no number reads as 0, so a row led by a name keeps its value at
    // index 1.
    while (std::getline(in, cell, ','))
        cells.push_back(cell.empty() ? NAN : std::strtod(cell.c_str(), nullptr));
    if (!line.empty() && line.back() == ',')
        cells.push_back(NAN);
    return cells;
}

// Zero masses and inertias without gravity leave the resistance as the only load, so M_b has a
// simple closed form to compare with.
const std::vector<std::string> ResistanceOnly = {
    "--mass",    "0,0,0,0,0",  "--inertia", "0,0,0", "--no-gravity", "--resistance", "1000",
    "--working", "increasing", "--every",   "15"};

// The resistance alone through the tool: M_b = F |v| / omega1 on the stroke with s growing, where
// v comes from the turn analysis' table; in centimetres every velocity, so M_b, is a hundredth.
TEST(ForcesTable, ResistanceAloneAgreesWithTheTurnTable) {
    // Run once for both units. The step and speed must match those of the force runs, because the
    // rows are paired by index.
    const TToolRun turn = RunTool({"--analysis", "--every", "15", "--rpm", "30"});
    ASSERT_EQ(turn.code, 0) << turn.err;
    for (const auto& [unit, k] : {std::pair{"m", 1.0}, std::pair{"cm", 0.01}}) {
        std::vector<std::string> args = ResistanceOnly;
        args.insert(args.end(), {"--forces", "--rpm", "30", "--unit", unit});
        const TToolRun forces = RunTool(args);
        ASSERT_EQ(forces.code, 0) << forces.err;
        const auto rows = Lines(forces.out);
        const auto motion = Lines(turn.out);
        // The header and 24 positions: 360 / 15 = 24.
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_EQ(rows[0], "phi_deg,F_pc,R01,R12,R23,R03,R34,R45,R05,M_b,M_b_zhukovsky");
        int loaded = 0;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto f = Cells(rows[i]);
            const auto m = Cells(motion[i]);
            // The cells up to index 10 are read below, so a short row has to stop the test here.
            ASSERT_EQ(f.size(), 11u) << rows[i];
            ASSERT_EQ(f[0], m[0]);
            const double v = m[2] * k;
            const double omega = CrankSpeedOf(30);
            // The slider is under load only while s grows, that is while v is positive; on the way
            // back both the force and M_b are exactly 0.
            if (v > 0) {
                ++loaded;
                EXPECT_EQ(f[1], 1000);
                // With 30 rpm being π rad/s, v = 0.5 would need 1000 * 0.5 / π, about 159.15. The
                // fixed 1e-9 keeps the tolerance from vanishing when M_b is close to 0.
                EXPECT_NEAR(f[9], 1000 * v / omega, 1e-6 * std::fabs(f[9]) + 1e-9) << rows[i];
            } else {
                EXPECT_EQ(f[1], 0);
                EXPECT_EQ(f[9], 0);
            }
            // The last column gets the same moment by another method, so the two must agree on
            // loaded and unloaded rows alike.
            EXPECT_NEAR(f[10], f[9], 1e-6 * std::fabs(f[9]) + 1e-9);
        }
        // Without this a table with hardly a loaded row would pass, since the zero branch is easy
        // to satisfy.
        EXPECT_GT(loaded, 4);
    }
}

TEST(ForcesTable, UnassemblableRowsAreEmptyAndTheDynamicsRefuses) {
    // With this length the linkage cannot be assembled at some angles. The force table still
    // succeeds and leaves those rows blank.
    const TToolRun forces = RunTool({"--forces", "--every", "10", "--CL3=4"});
    ASSERT_EQ(forces.code, 0) << forces.err;
    int empty = 0;
    for (const std::string& row : Lines(forces.out))
        if (row.find(",,,,,,,,,,") != std::string::npos) {
            ++empty;
            // The first comma must be the tenth character from the end, so the row is the angle
            // and ten empty cells: "10,,,,,,,,,," has 12 characters and its first comma at 2.
            EXPECT_EQ(row.find(','), row.size() - 10) << row;
        }
    EXPECT_GT(empty, 0);

    const TToolRun dynamics = RunTool({"--dynamics", "--delta", "0.05", "--CL3=4"});
    // A linkage that cannot make the full turn ends with code 1, apart from the 2 that bad options
    // give.
    EXPECT_EQ(dynamics.code, 1);
    EXPECT_EQ(dynamics.out, "");
    EXPECT_NE(dynamics.err.find("полный оборот"), std::string::npos) << dynamics.err;
}

TEST(ForcesTable, DynamicsSummaryAndRows) {
    // Without --every the tool prints one line per quantity; with it, as further down, a row per
    // angle.
    const TToolRun summary = RunTool({"--dynamics", "--delta", "0.05"});
    ASSERT_EQ(summary.code, 0) << summary.err;
    const auto lines = Lines(summary.out);
    const std::vector<std::string> names = {"name",      "M_d",      "dT_min", "dT_max",
                                            "J_r_min",   "J_r_max",  "J_fw",   "J_fw_approx",
                                            "omega_min", "omega_max"};
    // Also secures lines[8] and lines[9], read by position below.
    ASSERT_EQ(lines.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find(',')), names[i]);
    const double omegaMin = Cells(lines[8])[1];
    const double omegaMax = Cells(lines[9])[1];
    // The spread of the speed over its mean is the asked delta. The mean here is 2π, 60 rpm, since
    // no --rpm is given, so the two ends lie about 0.314 apart.
    EXPECT_NEAR((omegaMax - omegaMin) / (2 * std::numbers::pi), 0.05, 1e-7);

    const TToolRun rows = RunTool({"--dynamics", "--delta", "0.05", "--every", "30"});
    ASSERT_EQ(rows.code, 0) << rows.err;
    const auto table = Lines(rows.out);
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table[0], "phi_deg,J_r,M_r,M_d,dT,omega");
    // dT is counted from the first position, so it starts at exactly 0.
    EXPECT_EQ(Cells(table[1])[4], 0);
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double omega = Cells(table[i])[5];
        // Rows 30 degrees apart need not hit the extremes, only stay between them; the slack
        // covers rounding in the printed numbers.
        EXPECT_GE(omega, omegaMin * (1 - 1e-8));
        EXPECT_LE(omega, omegaMax * (1 + 1e-8));
    }
}

// A bad value fails naming its option, with the usage and nothing on out.
TEST(ForcesTable, BadValuesNameTheirOption) {
    // The second part is text the error must contain. Where it is longer than the option it also
    // fixes the quoted value and the wording. A mass list of three is refused for its count,
    // "0.1x" for its tail, and delta at both 0 and 1.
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
        // Searching backwards from position 0 can match only there, so this asks that the error
        // begins with the tool's name and an option.
        EXPECT_EQ(run.err.rfind("richag-table: --", 0), 0u) << run.err;
    }
}

} // namespace

namespace {

// A set's force section stands in for the options it holds, and an option still wins over it.
TEST(ForcesTable, TheSetsForceSectionIsUsedWhenTheOptionsAreAbsent) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("f.richag").toStdString();
    // The dimensions stay at their defaults. They must equal the tool's own, because the run by
    // options below reads no set.
    TDimensionSet set;
    TForceParams forces;
    // Five different masses, so a mix-up in their order changes the table.
    forces.Mass = {1, 2, 3, 4, 5};
    forces.J1 = 0.1;
    forces.J3 = 0.3;
    forces.J4 = 0.4;
    forces.Resistance = 700;
    forces.Gravity = false;
    forces.Working = TWorkingStroke::Increasing;
    set.Forces = forces;
    WriteDimensionSetFile(set, file, '.');
    // The same values as in the set; the inertias go in the order J1, J3, J4.
    const std::vector<std::string> given = {"--mass",      "1,2,3,4,5",    "--inertia",
                                            "0.1,0.3,0.4", "--no-gravity", "--resistance",
                                            "700",         "--working",    "increasing"};
    std::vector<std::string> byOptions = {"--forces", "--every", "30"};
    byOptions.insert(byOptions.end(), given.begin(), given.end());
    const TToolRun fromOptions = RunTool(byOptions);
    const TToolRun fromSet = RunTool({"--forces", "--every", "30", "--params", file});
    ASSERT_EQ(fromSet.code, 0) << fromSet.err;
    EXPECT_EQ(fromSet.out, fromOptions.out);
    const TToolRun defaults = RunTool({"--forces", "--every", "30"});
    // Guards against both runs ignoring the forces, which would make them equal too.
    EXPECT_NE(fromSet.out, defaults.out);
    // The option stands before --params, so the set read later must not overwrite it.
    const TToolRun overridden =
        RunTool({"--resistance", "900", "--forces", "--every", "30", "--params", file});
    // The third element from the end is the "700" after --resistance; this holds only while the
    // list ends with the resistance and the working stroke.
    byOptions[byOptions.size() - 3] = "900";
    EXPECT_EQ(overridden.out, RunTool(byOptions).out);
}

} // namespace
