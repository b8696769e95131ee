// richag-table's design commands: the synthesis from K and H, and a class's variants.
#include "offscreen.h"
#include "toolrun.h"

#include "files/dimensionset.h"
#include "files/variantfiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The "name,value" rows of a run, by name.
std::map<std::string, std::string> Values(const std::string& csv) {
    std::map<std::string, std::string> values;
    std::istringstream in(csv);
    std::string line;
    // The header is taken off first, or it would become an entry called "name". A wrong header is
    // reported by EXPECT, since ASSERT cannot be used in a function that returns a value.
    std::getline(in, line);
    EXPECT_EQ(line, "name,value");
    while (std::getline(in, line)) {
        // Cut at the first comma only, so a value may hold commas itself: "stroke,0.8" gives
        // "stroke" and "0.8". If a name comes twice, the later row wins.
        const auto comma = line.find(',');
        values[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return values;
}

TEST(TableSynthesis, PrintsThePairAndSavesASetTheSummaryAgreesWith) {
    QTemporaryDir temp;
    const std::string saved = temp.filePath("designed.richag").toStdString();
    // Asks for K = 1.5 and H = 0.8 with a and L2 free to change; the other dimensions stay as they
    // are.
    const TToolRun run = RunTool({"--synthesize", "1.5,0.8", "--free", "a,L2", "--save", saved});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto found = Values(run.out);
    // The two dimensions found and the two figures reached: a, L2, time_ratio and stroke.
    ASSERT_EQ(found.size(), 4u) << run.out;
    // Both tolerances are one millionth of the value asked for, 1.5e-6 for 1.5 and 0.8e-6 for 0.8.
    EXPECT_NEAR(std::stod(found.at("time_ratio")), 1.5, 1.5e-6);
    EXPECT_NEAR(std::stod(found.at("stroke")), 0.8, 0.8e-6);

    // The saved set holds the printed texts, the rest as the window starts.
    const TDimensionSet set = ReadDimensionSetFile(saved, '.');
    EXPECT_EQ(set.Fields[int(TRichagField::Ca)], found.at("a"));
    EXPECT_EQ(set.Fields[int(TRichagField::CL2)], found.at("L2"));
    // L3 was not among the free dimensions, so it keeps its default text.
    EXPECT_EQ(set.Fields[int(TRichagField::CL3)], "9");
    // A second run works the figures out again from the saved file alone. They are compared as
    // texts, so the file must not lose digits that the first run relied on.
    const auto summary = Values(RunTool({"--summary", "--params", saved}).out);
    EXPECT_EQ(summary.at("time_ratio"), found.at("time_ratio"));
    EXPECT_EQ(summary.at("stroke"), found.at("stroke"));
    // An empty value means that no crank angle is left where the linkage cannot be assembled.
    EXPECT_EQ(summary.at("unassemblable"), "");

    // The fields typed as options serve as the current values, here for the default pair.
    const TToolRun typed = RunTool({"--synthesize", "1.5,0.8", "--CL3=8.5"});
    ASSERT_EQ(typed.code, 0) << typed.err;
    // No --free here, so L2 belongs to the default pair. With L3 = 8.5 instead of 9 the same K and
    // H need another L2; an equal one would mean the option was ignored.
    EXPECT_NE(Values(typed.out).at("L2"), found.at("L2"));
}

TEST(TableSynthesis, RefusesWithTheReasonAndNoFile) {
    QTemporaryDir temp;
    const std::string saved = temp.filePath("never.richag").toStdString();
    // Code 2 is for a command line that is itself malformed, code 1 for one that was read but
    // whose values cannot be used or met. The phrase must appear in the error text.
    struct TCase {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    const TCase cases[] = {
        {{"--synthesize", "3,0.6", "--free", "L2,L3", "--save", saved}, 1, "размах"},
        {{"--synthesize", "1.5,40", "--save", saved}, 1, "L3 слишком короток"},
        {{"--synthesize", "0.5,1"}, 1, "больше 1"},
        {{"--synthesize", "1.5"}, 2, "K,H"},
        {{"--synthesize", "1.5,x"}, 2, "не число"},
        {{"--synthesize", "1.5,1", "--free", "a,Lambda"}, 2, "--free"},
        {{"--synthesize", "1.5,1", "--free", "L2,L2"}, 2, "дважды"},
        {{"--synthesize", "1.5,1", "--Ca=x"}, 1, "(Ca)"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.says;
        // Nothing goes to the standard output on a refusal, so a script that reads it never takes
        // a message for data.
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The first two cases pass --save, and neither may leave a file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(saved)));
}

// A file that does not open is recorded as a failure and gives empty bytes, so two missing files
// cannot pass by comparing equal.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The cells of a CSV line without quotes.
TEST(TableVariants, SameSeedSameFilesAndTheKeyIsWhatTheSheetsPrint) {
    QTemporaryDir temp;
    const QString first = temp.filePath("first");
    const QString second = temp.filePath("second");
    const TToolRun run = RunTool({"--variants", "6", "--seed", "31", "--out", first.toStdString()});
    ASSERT_EQ(run.code, 0) << run.err;
    // The documented ranges file holds the defaults.
    ASSERT_EQ(RunTool({"--variants", "6", "--seed", "31", "--out", second.toStdString(), "--ranges",
                       std::string(RICHAG_DOCS_DIR) + "/variant-ranges.json"})
                  .code,
              0);
    const QStringList names = QDir(first).entryList(QDir::Files, QDir::Name);
    // Fourteen files: two for each of the six variants, and two more for the whole set, one of
    // them answers.csv.
    ASSERT_EQ(names.size(), 6 * 2 + 2) << names.join(" ").toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = FileBytes(first + "/" + name);
        // A PDF carries its creation time, so two equal runs can differ in bytes and only the
        // signature is checked. The other files must match byte for byte.
        if (name.endsWith(".pdf"))
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        else
            EXPECT_EQ(bytes, FileBytes(second + "/" + name));
    }
    // The printed key is the saved one, which lets the rest of the test read it from run.out.
    EXPECT_EQ(run.out, FileBytes(first + "/answers.csv").toStdString());

    // Each row holds the variant's texts and what --summary prints for its set.
    std::istringstream key(run.out);
    std::string line;
    std::getline(key, line);
    const std::vector<std::string> header = Cells(line);
    // The whole header is spelled out, so renaming, adding or moving a column fails here. The
    // lookups by name below depend on these names.
    EXPECT_EQ(line, "variant,a,b,d,Lambda,Fi0,L1,L2,L3,L22,n,F,unit,delta,s_min,s_max,phi_s_min,"
                    "phi_s_max,stroke,forward_angle,return_angle,time_ratio,lever_swing,"
                    "max_pressure_angle,phi_max_pressure,max_abs_M_b,phi_max_abs_M_b,J_fw");
    int rows = 0;
    while (std::getline(key, line)) {
        // Counted before use, so the first row is variant 1, as in the file names and in the first
        // column.
        ++rows;
        // The row is split at once, because line is used again below for the output of --forces.
        const std::vector<std::string> cells = Cells(line);
        ASSERT_EQ(cells.size(), header.size()) << line;
        const std::string set =
            (first + "/" + QString::fromStdString(VariantSetFileName(rows))).toStdString();
        const TDimensionSet dims = ReadDimensionSetFile(set, '.');
        const auto summary = Values(RunTool({"--summary", "--params", set}).out);
        // Columns are matched by name with the summary and with the drawn dimensions, and compared
        // as texts, so that rounding must agree too. Columns found in neither, such as unit or
        // J_fw, are checked further down.
        for (std::size_t c = 0; c < header.size(); ++c) {
            SCOPED_TRACE(header[c]);
            if (summary.count(header[c])) {
                EXPECT_EQ(cells[c], summary.at(header[c]));
            }
            for (const TDimension d : DrawnDimensions) {
                if (header[c] == DimensionInfo(d).Name) {
                    EXPECT_EQ(cells[c], dims.Fields[int(DimensionInfo(d).Field)]);
                }
            }
        }
        EXPECT_EQ(cells[0], std::to_string(rows));
        EXPECT_EQ(summary.at("unassemblable"), "");

        // The set carries the variant's unit, crank speed, delta and resistance: its force and
        // dynamics sheets, given nothing more, are the key's.
        const auto column = [&](const char* name) {
            // The name must be one of the header's: for an unknown one find gives the end, and the
            // index would lie past the last cell.
            return cells[std::size_t(std::find(header.begin(), header.end(), name) -
                                     header.begin())];
        };
        EXPECT_EQ(dims.Unit, ParseLengthUnit(column("unit")));
        // ASSERT, because the next line dereferences the forces.
        ASSERT_TRUE(dims.Forces);
        // Exact equality holds for these numbers as long as the set and the key carry the same
        // decimal text, since equal texts parse to equal doubles.
        EXPECT_EQ(dims.Forces->Resistance, std::stod(column("F")));
        EXPECT_EQ(dims.Rpm, std::stod(column("n")));
        EXPECT_EQ(dims.Delta, std::stod(column("delta")));
        const std::vector<std::string> loads = {"--params", set};
        // The key's largest moment is one of the rows that this step prints, so a different step
        // here could find another maximum.
        std::vector<std::string> forcesArgs = {"--forces", "--every", "1"};
        forcesArgs.insert(forcesArgs.end(), loads.begin(), loads.end());
        const TToolRun forces = RunTool(forcesArgs);
        ASSERT_EQ(forces.code, 0) << forces.err;
        std::istringstream forceRows(forces.out);
        std::getline(forceRows, line);
        const std::vector<std::string> forceHeader = Cells(line);
        // The column is found by name, so the order of the columns in the force table may change.
        const std::size_t mb = std::size_t(
            std::find(forceHeader.begin(), forceHeader.end(), "M_b") - forceHeader.begin());
        // Lower than any absolute value, so the first row is taken even if its moment is zero.
        double largest = -1;
        std::string largestText, largestPhi;
        while (std::getline(forceRows, line)) {
            const std::vector<std::string> row = Cells(line);
            // A strict comparison keeps the first of equal maxima, which settles the angle
            // expected when the largest moment is reached more than once.
            if (std::fabs(std::stod(row[mb])) > largest) {
                largest = std::fabs(std::stod(row[mb]));
                // The sign is cut from the text instead of printing the number again, so the
                // digits stay as the tool wrote them: "-12.5" becomes "12.5".
                largestText = row[mb][0] == '-' ? row[mb].substr(1) : row[mb];
                largestPhi = row[0];
            }
        }
        EXPECT_EQ(column("max_abs_M_b"), largestText);
        EXPECT_EQ(column("phi_max_abs_M_b"), largestPhi);
        std::vector<std::string> dynamicsArgs = {"--dynamics", "--delta", column("delta")};
        dynamicsArgs.insert(dynamicsArgs.end(), loads.begin(), loads.end());
        const TToolRun dynamics = RunTool(dynamicsArgs);
        ASSERT_EQ(dynamics.code, 0) << dynamics.err;
        EXPECT_EQ(column("J_fw"), Values(dynamics.out).at("J_fw"));
    }
    // Without this count a key holding only its header would pass, as the loop would never run.
    EXPECT_EQ(rows, 6);

    // Another seed, other variants.
    const QString third = temp.filePath("third");
    // Only the seed differs from the first run, so a difference in the answers can come from
    // nothing else.
    ASSERT_EQ(RunTool({"--variants", "6", "--seed", "32", "--out", third.toStdString()}).code, 0);
    EXPECT_NE(FileBytes(first + "/answers.csv"), FileBytes(third + "/answers.csv"));
}

TEST(TableVariants, BadRangesAndOptions) {
    QTemporaryDir temp;
    const QString ranges = temp.filePath("ranges.json");
    QFile file(ranges);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A range with a key the reader does not know. The refusal has to name that key, not pass over
    // it.
    file.write(R"({"L3": {"min": 1, "max": 2, "stride": 0.1}})");
    // Closed before the first run, so that the whole text is on disk when the tool reads it.
    file.close();
    const std::string out = temp.filePath("out").toStdString();
    struct TCase {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // The first two fail on the ranges file and give code 1; the others are mistakes in the
    // options and give code 2. A missing --out, a count of zero and a negative seed are each
    // answered with the option's name.
    const TCase cases[] = {
        {{"--variants", "3", "--out", out, "--ranges", ranges.toStdString()}, 1, "stride"},
        {{"--variants", "3", "--out", out, "--ranges", "no-such.json"}, 1, "no-such.json"},
        {{"--variants", "3"}, 2, "--out"},
        {{"--variants", "0", "--out", out}, 2, "--variants"},
        {{"--variants", "3", "--seed", "-1", "--out", out}, 2, "--seed"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // Holds for the bad ranges files as well, so these must be refused before the output folder is
    // made.
    EXPECT_FALSE(QDir(QString::fromStdString(out)).exists());
}

} // namespace

int main(int argc, char** argv) {
    // The task sheets draw text.
    return RunDrawingTests(argc, argv);
}
