// richag-table's design commands: the synthesis from K and H.
#include "table.h"

#include "files/dimensionset.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRun {
    int code = 0;
    std::string out;
    std::string err;
};

TRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    TRun run;
    run.code = RichagTableMain(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The "name,value" rows of a run, by name.
std::map<std::string, std::string> Values(const std::string& csv) {
    std::map<std::string, std::string> values;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "name,value");
    while (std::getline(in, line)) {
        const auto comma = line.find(',');
        values[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return values;
}

TEST(TableSynthesis, PrintsThePairAndSavesASetTheSummaryAgreesWith) {
    QTemporaryDir temp;
    const std::string saved = temp.filePath("designed.richag").toStdString();
    const TRun run = RunTool({"--synthesize", "1.5,0.8", "--free", "a,L2", "--save", saved});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto found = Values(run.out);
    ASSERT_EQ(found.size(), 4u) << run.out;
    EXPECT_NEAR(std::stod(found.at("time_ratio")), 1.5, 1.5e-6);
    EXPECT_NEAR(std::stod(found.at("stroke")), 0.8, 0.8e-6);

    // The saved set holds the printed texts, the rest as the window starts.
    const TDimensionSet set = ReadDimensionSetFile(saved, '.');
    EXPECT_EQ(set.Fields[int(TRichagField::Ca)], found.at("a"));
    EXPECT_EQ(set.Fields[int(TRichagField::CL2)], found.at("L2"));
    EXPECT_EQ(set.Fields[int(TRichagField::CL3)], "9");
    const auto summary = Values(RunTool({"--summary", "--params", saved}).out);
    EXPECT_EQ(summary.at("time_ratio"), found.at("time_ratio"));
    EXPECT_EQ(summary.at("stroke"), found.at("stroke"));
    EXPECT_EQ(summary.at("unassemblable"), "");

    // The fields typed as options serve as the current values, here for the default pair.
    const TRun typed = RunTool({"--synthesize", "1.5,0.8", "--CL3=8.5"});
    ASSERT_EQ(typed.code, 0) << typed.err;
    EXPECT_NE(Values(typed.out).at("L2"), found.at("L2"));
}

TEST(TableSynthesis, RefusesWithTheReasonAndNoFile) {
    QTemporaryDir temp;
    const std::string saved = temp.filePath("never.richag").toStdString();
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
        {{"--synthesize", "1.5,x"}, 2, "not a number"},
        {{"--synthesize", "1.5,1", "--free", "a,Lambda"}, 2, "--free"},
        {{"--synthesize", "1.5,1", "--free", "L2,L2"}, 2, "twice"},
        {{"--synthesize", "1.5,1", "--Ca=x"}, 1, "(Ca)"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(saved)));
}

} // namespace

int main(int argc, char** argv) {
    // The task sheets draw text, which needs the application's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
