// The answer key at the positions each task sheet names: what a teacher reads there is what the
// force window and the plans window show at that position with the variant's set opened, for
// variants with and without an overrun; and the same seed gives the same key.
#include "guitest.h"

#include "analysis/motionplans.h"
#include "core/present.h"
#include "files/dimensionset.h"
#include "files/variantfiles.h"
#include "windows/forceswindow.h"
#include "windows/motionplanswindow.h"

#include <QComboBox>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TKeyRow = std::map<std::string, std::string>;

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

std::vector<TKeyRow> KeyRows(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    const std::vector<std::string> header = Cells(line);
    std::vector<TKeyRow> rows;
    while (std::getline(lines, line)) {
        const std::vector<std::string> cells = Cells(line);
        EXPECT_EQ(cells.size(), header.size()) << line;
        TKeyRow row;
        for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c)
            row[header[c]] = cells[c];
        rows.push_back(row);
    }
    return rows;
}

// The variant's set as a file holds it, opened into one document the way "Открыть набор"
// opens it.
std::shared_ptr<TUserInput> Opened(const TVariant& variant, const TVariantRanges& ranges) {
    const QByteArray file = FormatDimensionSet(VariantDimensionSet(variant, ranges), '.');
    const TDimensionSet set = ParseDimensionSet(file, "variant.richag", '.');
    auto input = std::make_shared<TUserInput>();
    const TUserInput::TBatch batch(*input);
    input->SetTexts(set.Fields, '.');
    input->SetUnit(set.Unit);
    input->LoadGiven(set.Forces, set.ForcesTyped);
    input->SetRpm(set.Rpm);
    input->SetDelta(set.Delta);
    return input;
}

double Number(const TKeyRow& row, const std::string& name) {
    EXPECT_TRUE(row.count(name) && !row.at(name).empty()) << name;
    return row.count(name) ? std::stod(row.at(name)) : NAN;
}

// The key's nine digits against a value figured another way.
void ExpectNear(double key, double value, const std::string& name) {
    EXPECT_NEAR(key, value, 1e-7 * std::max(1.0, std::fabs(value))) << name;
}

class AnswerKey : public TDialogsTest<> {};

TEST_F(AnswerKey, ValuesAtTheTasksPositionsAreTheWindowsThere) {
    TVariantRanges withOverrun;
    withOverrun.Overrun = {0, 0.1, 0.05};
    int overruns = 0;
    for (const auto& [ranges, seed] : {std::pair{TVariantRanges{}, 22}, {withOverrun, 3}}) {
        const std::vector<TVariant> variants = *MakeVariants(ranges, 4, seed);
        const std::string csv = VariantAnswersCsv(variants, ranges);
        // The same seed, the same key to the byte.
        EXPECT_EQ(csv, VariantAnswersCsv(*MakeVariants(ranges, 4, seed), ranges));
        const std::vector<TKeyRow> rows = KeyRows(csv);
        ASSERT_EQ(rows.size(), variants.size());
        for (std::size_t v = 0; v < variants.size(); ++v) {
            const TKeyRow& row = rows[v];
            SCOPED_TRACE("variant " + row.at("variant") + ", overrun " + row.at("overrun"));
            if (std::stod(row.at("overrun")) > 0)
                ++overruns;
            const std::shared_ptr<TUserInput> input = Opened(variants[v], ranges);
            TForcesWindow forces(input);
            TMotionPlansWindow plans(input);
            forces.SetPositionCount(TaskPositionCount);
            for (const char* stroke : {"work", "idle"}) {
                SCOPED_TRACE(stroke);
                const auto name = [&](const char* code) {
                    return code + std::string("_") + stroke;
                };
                const std::string position = row.at(name("position"));
                ASSERT_FALSE(position.empty());

                // The plans window at that position of the plan of positions: the same crank
                // angle, and the plans built graphically give the key's kinematics.
                plans.SetPlanPosition(position, TaskPositionCount);
                ASSERT_EQ(plans.PlanPositionName(), position);
                EXPECT_EQ(row.at(name("phi")), DataCell(Degrees(plans.CrankAngle())));
                const TMotionPlans drawn =
                    BuildMotionPlans(*plans.Dims(), plans.CrankAngle(), plans.Rpm(), plans.Unit());
                ASSERT_TRUE(drawn.Assembled);
                ExpectNear(Number(row, name("v_C")), drawn.V.VC, "v_C");
                ExpectNear(Number(row, name("a_C")), drawn.Acc.AC, "a_C");
                ExpectNear(Number(row, name("omega3")), drawn.V.Omega3, "omega3");
                ExpectNear(Number(row, name("eps3")), drawn.Acc.Eps3, "eps3");

                // The force window, its position picked by name in its box: its table's
                // reactions and Мур, which the Zhukovsky lever confirms.
                forces.SetPosition(QString::fromStdString(position));
                ASSERT_EQ(forces.PositionBox()->currentText().toStdString(), position);
                const std::optional<TForceResult> result = forces.Result();
                ASSERT_TRUE(result && result->Assembled);
                EXPECT_EQ(row.at(name("R03")), DataCell(result->R03));
                EXPECT_EQ(row.at(name("R05")), DataCell(result->R05));
                EXPECT_EQ(row.at(name("M_b")), DataCell(result->Mb));
                ExpectNear(Number(row, name("M_b")), result->MbZhukovsky, "M_b by the lever");
                // The force acts on the working stroke only, by the diagram.
                if (std::string(stroke) == "idle") {
                    EXPECT_EQ(result->Fpc, 0);
                }
            }
        }
    }
    EXPECT_GT(overruns, 0) << "no variant with an overrun was drawn";
    EXPECT_TRUE(dialogs.Boxes.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
