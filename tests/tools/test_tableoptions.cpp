// richag-table's command line: the one rule for numbers, flags without values, one mode a run and
// only the options it takes, the crank speed's range in every mode, odd paths for the folders it
// writes, a standard output that cannot be written, and the documents that list the options.
#include "cyrillic.h"
#include "toolrun.h"

#include "core/translate.h"
#include "files/dimensionset.h"
#include "files/translations.h"
#include "filesizelimit.h"
#include "pdfpages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The message of the usage error the options raise, or "" when they are taken.
std::string Refusal(const std::vector<std::string>& args) {
    try {
        ParseTableOptions(args);
    } catch (const TUsageError& e) {
        return e.what();
    }
    return "";
}

bool FolderEmpty(const QString& path) {
    return QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                              QDir::System);
}

// --sheet N FILE.pdf: the number within 1..3, a PDF's name after it, a paper of the table;
// the sheet written holds the title fields of the set under the options'.
TEST(TableOptions, SheetTakesItsNumberItsFileAndAPaper) {
    const struct {
        std::vector<std::string> Args;
        const char* Says;
    } refused[] = {
        {{"--sheet", "4", "s.pdf"}, "--sheet"},
        {{"--sheet", "1", "s.png"}, "не оканчивается на .pdf"},
        {{"--sheet", "1"}, "нет имени файла после 1"},
        {{"--sheet", "1", "s.pdf", "--paper", "A5"}, "A1, A3 или A4"},
        {{"--sheet", "1", "s.pdf", "--every", "10"}, "--every"},
    };
    for (const auto& c : refused)
        EXPECT_NE(Refusal(c.Args).find(c.Says), std::string::npos)
            << c.Args[0] << " " << c.Args[1] << ": " << Refusal(c.Args);

    QTemporaryDir dir;
    const std::string set = dir.filePath("set.richag").toStdString();
    {
        TDimensionSet kept;
        kept.Title.Student = "Сидоров";
        kept.Title.University = "Политех";
        std::ofstream out(set, std::ios::binary);
        out << FormatDimensionSet(kept, '.').toStdString();
    }
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    const TToolRun run = RunTool({"--sheet", "2", pdf, "--paper", "a3", "--params", set,
                                  "--department", "ТММ", "--student", "Петров"});
    ASSERT_EQ(run.code, 0) << run.err;
    const TPdfPage page = ReadPdfPage(QString::fromStdString(pdf));
    EXPECT_EQ(page.Pages, 8);
    EXPECT_EQ(page.Paper, "A3");
    for (const char* text : {"Петров", "Политех", "ТММ", "Лист 2: ряд 2 из 2, столбец 4 из 4"})
        EXPECT_TRUE(page.Text.contains(text)) << text;
    EXPECT_FALSE(page.Text.contains("Сидоров"));
}

// Every number of the command line is read by one rule: plain decimal with an optional '-', a
// decimal point and an exponent; whole numbers the same, their value whole.
TEST(TableOptions, EveryNumberIsReadByOneRule) {
    struct TCase {
        std::vector<std::string> args;
        std::string refusal; // the start of the message; empty: taken
    };
    const TCase cases[] = {
        {{"--analysis", "--every", "0x10"}, "--every: «0x10» — не число"},
        {{"--analysis", "--every", "0x1p4"}, "--every: «0x1p4» — не число"},
        {{"--analysis", "--rpm", " 60"}, "--rpm: « 60» — не число"},
        {{"--analysis", "--rpm", "60 "}, "--rpm: «60 » — не число"},
        {{"--analysis", "--rpm", "+60"}, "--rpm: «+60» — не число"},
        {{"--analysis", "--rpm", "inf"}, "--rpm: «inf» — не число"},
        {{"--analysis", "--rpm", "nan"}, "--rpm: «nan» — не число"},
        {{"--analysis", "--rpm", "6e"}, "--rpm: «6e» — не число"},
        {{"--analysis", "--rpm", "."}, "--rpm: «.» — не число"},
        {{"--analysis", "--rpm", "1e999"}, "--rpm: «1e999» — вне диапазона"},
        {{"--analysis", "--rpm", "6e1"}, ""},
        {{"--analysis", "--rpm", ".5E+2"}, ""},
        {{"--analysis", "--rpm", "60."}, ""},
        {{"--plans", "p.png", "--phi", "-1e-400"}, ""},
        {{"--steps", "+2"}, "--steps: «+2» — не число"},
        {{"--steps", " 2"}, "--steps: « 2» — не число"},
        {{"--steps", "0x2"}, "--steps: «0x2» — не число"},
        {{"--steps", "2.5"}, "--steps: «2.5» — не целое число"},
        {{"--steps", "2e0"}, ""},
        {{"--steps", "1e9"}, "--steps: «1e9» — вне диапазона (целое число от 1 до 100000000)"},
        {{"--strip", "+5@1"}, "--strip: «+5» — не число"},
        {{"--strip", "5@1e0"}, ""},
        {{"--at", "0x1:Ca=1"}, "--at: «0x1» — не число"},
        {{"--forces", "--mass", "1,+2,3,4,5"}, "--mass: «+2» — не число"},
        {{"--forces", "--mass", "1, 2,3,4,5"}, "--mass: « 2» — не число"},
        {{"--forces", "--resistance", "0x10"}, "--resistance: «0x10» — не число"},
        {{"--synthesize", "0x1.8p0,0.8"}, "--synthesize: «0x1.8p0» — не число"},
        {{"--variants", "1e1", "--out", "d"}, ""},
        {{"--variants", "+3", "--out", "d"}, "--variants: «+3» — не число"},
        {{"--variants", "99", "--out", "d"}, ""},
        {{"--variants", "100", "--out", "d"},
         "--variants: «100» — вне диапазона (целое число от 1 до 99)"},
        {{"--variants", "2", "--out", "d", "--seed", "18446744073709551615"}, ""},
        {{"--variants", "2", "--out", "d", "--seed", "18446744073709551616"},
         "--seed: «18446744073709551616» — вне диапазона (целое число от 0 до "
         "18446744073709551615)"},
        {{"--variants", "2", "--out", "d", "--seed", "1.9e19"}, "--seed: «1.9e19» — вне диапазона"},
        {{"--variants", "2", "--out", "d", "--seed", "-1"}, "--seed: «-1» — вне диапазона"},
        {{"--forces", "--overrun", "0"}, ""},
        {{"--forces", "--overrun", "0.5"},
         "--overrun: «0.5» — вне диапазона (число не меньше 0 и меньше 0.5)"},
        {{"--forces", "--overrun", "-0.1"}, "--overrun: «-0.1» — вне диапазона"},
        {{"--forces", "--profile", "0:1,1:0.5"}, ""},
        {{"--forces", "--profile", "0:1;1:1"}, "--profile: «0:1;1:1» — не список пар"},
        {{"--forces", "--profile", "0:1,0.5:1"},
         "--profile: «0:1,0.5:1»: диаграмма сопротивления должна начинаться при s/H = 0 и "
         "кончаться при s/H = 1"},
        {{"--forces", "--overrun", "0.1", "--profile", "0:1,1:1"},
         "--profile: диаграмма сопротивления уже задана"},
        // One range, one wording, whichever end is passed.
        {{"--dynamics", "--delta", "0"},
         "--delta: «0» — вне диапазона (число не меньше 1e-06 и меньше 1)"},
        {{"--dynamics", "--delta", "9.99e-7"},
         "--delta: «9.99e-7» — вне диапазона (число не меньше 1e-06 и меньше 1)"},
        {{"--dynamics", "--delta", "1"},
         "--delta: «1» — вне диапазона (число не меньше 1e-06 и меньше 1)"},
    };
    for (const TCase& c : cases) {
        const std::string refusal = Refusal(c.args);
        if (c.refusal.empty())
            EXPECT_EQ(refusal, "") << c.args.back();
        else
            EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
    }
    // What the accepted ones read.
    EXPECT_EQ(ParseTableOptions({"--analysis", "--rpm", ".5E+2"}).Rpm, 50);
    EXPECT_EQ(ParseTableOptions({"--steps", "2e0"}).Steps, 2);
    EXPECT_EQ(ParseTableOptions({"--variants", "1e1", "--out", "d"}).Design.Variants, 10);
    EXPECT_EQ(ParseTableOptions({"--variants", "2", "--out", "d", "--seed", "18446744073709551615"})
                  .Design.Seed,
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ParseTableOptions({"--strip", "-7@1e0"}).StripMoves.at(0).Position, -7);
}

// A flag given a value is a bad command line, not a flag that is set whatever the value says.
TEST(TableOptions, FlagsTakeNoValue) {
    QTemporaryDir temp;
    const std::string gif = temp.filePath("t.gif").toStdString();
    const std::vector<std::vector<std::string>> cases = {
        {"--forces", "--no-gravity=no"},
        {"--gif", gif, "--crop=0"},
        {"--no-clear=false"},
        {"--help=1"},
        {"--version=no"},
        {"--summary=yes"},
    };
    for (const auto& args : cases) {
        const TToolRun run = RunTool(args);
        const std::string flag = args.back().substr(0, args.back().find('='));
        EXPECT_EQ(run.code, 2) << flag;
        EXPECT_EQ(run.out, "") << flag;
        EXPECT_EQ(run.err.rfind("richag-table: " + flag + ": значения не принимает", 0), 0u)
            << run.err;
    }
    EXPECT_TRUE(FolderEmpty(temp.path()));
}

// Two modes, or an option that the mode does not take, are a bad command line naming both;
// nothing is written.
TEST(TableOptions, ModesDoNotMixAndTakeOnlyTheirOptions) {
    QTemporaryDir temp;
    const auto in = [&](const char* name) { return temp.filePath(name).toStdString(); };
    struct TCase {
        std::vector<std::string> args;
        const char* option; // named first
        const char* other;  // named too: the mode or the other mode
    };
    const TCase cases[] = {
        {{"--plan", in("p.png"), "--gif", in("g.gif")}, "--gif", "--plan"},
        {{"--forces", "--analysis"}, "--analysis", "--forces"},
        {{"--synthesize", "1.5,0.8", "--variants", "3", "--out", in("v")},
         "--variants",
         "--synthesize"},
        {{"--plan", in("a.png"), "--plan", in("b.png")}, "--plan", "--plan"},
        {{"--save", in("s.richag")}, "--save", "шаги окна"},
        {{"--analysis", "--out", in("v")}, "--out", "--analysis"},
        {{"--summary", "--ranges", in("r.json")}, "--ranges", "--summary"},
        {{"--seed", "3"}, "--seed", "шаги окна"},
        {{"--forces", "--free", "a,L2"}, "--free", "--forces"},
        {{"--analysis", "--phi", "30"}, "--phi", "--analysis"},
        {{"--kinematics", "--steps", "2"}, "--steps", "--kinematics"},
        {{"--gif", in("g.gif"), "--frames", in("f")}, "--frames", "--gif"},
        {{"--plans", in("p.png"), "--phi", "0", "--width", "100"}, "--width", "--plans"},
        {{"--plans", in("p.png"), "--phi", "0", "--height", "100"}, "--height", "--plans"},
        {{"--analysis", "--unit", "cm"}, "--unit", "--analysis"},
        {{"--every", "5"}, "--every", "шаги окна"},
        {{"--summary", "--rpm", "60"}, "--rpm", "--summary"},
        {{"--forces", "--delta", "0.1"}, "--delta", "--forces"},
        {{"--analysis", "--mass", "1,1,1,1,1"}, "--mass", "--analysis"},
        {{"--plan", in("p.png"), "--delay", "5"}, "--delay", "--plan"},
        {{"--variants", "2", "--out", in("v"), "--Ca=4"}, "--Ca", "--variants"},
        {{"--variants", "2", "--out", in("v"), "--sep", ","}, "--sep", "--variants"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        const std::string line = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ(run.code, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        EXPECT_EQ(line.rfind(std::string("richag-table: ") + c.option + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.other, line.find(": ") + 2), std::string::npos) << line;
    }
    EXPECT_TRUE(FolderEmpty(temp.path()));
}

// The crank turns toward growing phi in every mode: n from 0.01 to 1e6 rpm wherever a mode
// takes a speed, zero and negative speeds refused alike.
TEST(TableOptions, CrankSpeedHasOneRangeInEveryMode) {
    const std::vector<std::vector<std::string>> modes = {{"--analysis"},
                                                         {"--kinematics"},
                                                         {"--plans", "p.png", "--phi", "10"},
                                                         {"--forces"},
                                                         {"--dynamics", "--delta", "0.1"}};
    const std::pair<const char*, bool> speeds[] = {
        {"0.01", true}, {"1e6", true},  {"60", true},     {"0.0099", false},    {"0", false},
        {"-0", false},  {"-60", false}, {"-0.01", false}, {"1000000.1", false}, {"-1e6", false},
    };
    for (const auto& mode : modes) {
        for (const auto& [speed, taken] : speeds) {
            std::vector<std::string> args = mode;
            args.insert(args.end(), {"--rpm", speed});
            const std::string refusal = Refusal(args);
            if (taken)
                EXPECT_EQ(refusal, "") << mode[0] << " " << speed;
            else
                EXPECT_EQ(refusal, "--rpm: «" + std::string(speed) +
                                       "» — вне диапазона (число от 0.01 до 1000000)")
                    << mode[0] << " " << speed;
        }
    }
}

// A folder or file the tool writes whose path cannot even be looked at (a name longer than the
// file system allows, a loop of links, a file in the way) is refused with the reason, status 1,
// nothing made; never an abort.
TEST(TableOptions, PathsThatCannotBeCheckedAreRefusedWithTheirReason) {
    QTemporaryDir temp;
    const std::string root = temp.path().toStdString();
    const std::string tooLong = root + "/" + std::string(300, 'x');
    const std::string loop = root + "/loop";
    std::filesystem::create_symlink("loop", loop);
    const std::string file = root + "/file";
    std::ofstream(file) << "x";
    struct TCase {
        std::vector<std::string> args;
        std::string says; // in the message
    };
    const TCase cases[] = {
        {{"--variants", "1", "--out", tooLong}, "--out: нельзя писать в «" + tooLong + "»: "},
        {{"--variants", "1", "--out", loop}, "--out: нельзя писать в «" + loop + "»: "},
        {{"--variants", "1", "--out", loop + "/sub"}, "--out: нельзя писать в «" + loop},
        {{"--variants", "1", "--out", file}, "--out: нельзя писать в «" + file + "»: это не папка"},
        {{"--steps", "1", "--frames", tooLong}, "--frames: нельзя писать в «" + tooLong + "»: "},
        {{"--steps", "1", "--frames", loop}, "--frames: нельзя писать в «" + loop + "»: "},
        {{"--steps", "1", "--frames", tooLong + "/sub"}, "--frames: нельзя писать в «"},
        {{"--steps", "1", "--frames", file}, "--frames: нельзя писать в «" + file + "»: это не"},
        {{"--plan", tooLong + ".png"}, tooLong},
        {{"--gif", loop + "/g.gif", "--frames-per-turn", "2"}, loop},
        {{"--synthesize", "1.5,0.8", "--save", loop + "/s.richag"}, loop},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, 1) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
    // Only what the test made is there.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"file", "loop"}));
}

// A stream that takes nothing: every write fails, as on a full disk.
class TFullStream : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// What the tool prints and cannot write is a failure: status 1 and a line on err, in every mode
// that prints, and for --help and --version.
TEST(TableOptions, AStandardOutputThatCannotBeWrittenIsAFailure) {
    QTemporaryDir temp;
    const std::vector<std::vector<std::string>> cases = {
        {"--help"},
        {"--version"},
        {"--steps", "2"},
        {"--analysis", "--every", "30"},
        {"--summary"},
        {"--kinematics", "--every", "30"},
        {"--forces", "--every", "30"},
        {"--dynamics", "--delta", "0.1"},
        {"--synthesize", "1.5,0.8"},
        {"--variants", "1", "--out", temp.filePath("v").toStdString()},
    };
    for (const auto& args : cases) {
        TFullStream full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RichagTableMain(args, out, err), 1) << args[0];
        EXPECT_NE(err.str().find("richag-table: стандартный вывод не удалось записать\n"),
                  std::string::npos)
            << args[0] << ": " << err.str();
        // The same run into a stream that takes it all ends well.
        std::ostringstream good, goodErr;
        EXPECT_EQ(RichagTableMain(args, good, goodErr), 0) << args[0] << ": " << goodErr.str();
        EXPECT_FALSE(good.str().empty()) << args[0];
    }
}

// The man page (hand written, in English) and the usage in either language name every option,
// and every number option's range in the very words the tool refuses a number with.
TEST(TableOptions, ManPageAndUsageListEveryOptionWithItsRange) {
    std::ifstream file(std::string(RICHAG_MAN_DIR) + "/richag-table.1");
    ASSERT_TRUE(file.good());
    std::stringstream read;
    read << file.rdbuf();
    // The page's text as a reader sees it: no escapes before the dashes, no font changes.
    std::string page;
    for (std::size_t i = 0; i < read.str().size(); ++i) {
        const std::string& s = read.str();
        if (s.compare(i, 2, "\\-") == 0) {
            page += '-';
            ++i;
        } else if (s.compare(i, 3, "\\fR") == 0 || s.compare(i, 3, "\\fP") == 0 ||
                   s.compare(i, 3, "\\fI") == 0 || s.compare(i, 3, "\\fB") == 0) {
            i += 2;
        } else {
            page += s[i] == '\n' ? ' ' : s[i];
        }
    }
    std::vector<const TTableOption*> rows;
    for (const TTableOption& row : TableOptions())
        rows.push_back(&row);
    for (const TTableMode& mode : TableModes())
        if (!mode.Option.Name.empty())
            rows.push_back(&mode.Option);
    for (const TLanguage& language : Languages) {
        SCOPED_TRACE(std::string(language.Code));
        UseLanguage(language, {TableCatalog, SheetsCatalog}, false);
        const std::string usage = TableUsage();
        for (const TTableOption* row : rows) {
            const std::string name(row->Name);
            // An entry of its own: ".TP" and the option's name in bold.
            EXPECT_TRUE(page.find(".TP .B " + name) != std::string::npos ||
                        page.find(".TP .BI " + name) != std::string::npos)
                << name;
            EXPECT_NE(usage.find(name), std::string::npos) << name;
            if (row->Kind != TOptionKind::Integer && row->Kind != TOptionKind::Real)
                continue;
            const std::string range = row->Range.Text(row->Kind == TOptionKind::Integer);
            if (range.empty())
                continue;
            if (language.Code == "en") {
                EXPECT_NE(page.find(range), std::string::npos) << name << ": " << range;
            }
            EXPECT_NE(usage.find(name + " " + std::string(row->Value) + ": "), std::string::npos)
                << name;
            EXPECT_NE(usage.find(range), std::string::npos) << name << ": " << range;
        }
    }
    UseLanguage(SourceLanguage(), {}, false);
}

// A value each of these options takes (the folder --out names in `out`).
std::string SampleValue(std::string_view name, const std::string& out) {
    const std::vector<std::pair<std::string, std::string>> samples = {
        {"--plan", "p.png"},         {"--gif", "g.gif"},   {"--plans", "q.png"}, {"--phi", "30"},
        {"--synthesize", "1.5,0.8"}, {"--variants", "1"},  {"--delta", "0.1"},   {"--out", out},
        {"--note", "n.odt"},         {"--check", "c.csv"}, {"--sheet", "1"}};
    for (const auto& [option, value] : samples)
        if (option == name)
            return value;
    ADD_FAILURE() << "no sample value for " << name;
    return "";
}

// A command line that asks for the mode: its option and a value it takes.
std::vector<std::string> ModeArgs(const TTableMode& mode, const std::string& out) {
    std::vector<std::string> args;
    if (!mode.Option.Name.empty()) {
        args.emplace_back(mode.Option.Name);
        if (mode.Option.Kind != TOptionKind::Flag)
            args.push_back(SampleValue(mode.Option.Name, out));
        if (mode.Option.FileFollows)
            args.emplace_back("s.pdf");
    }
    return args;
}

// The options a mode's synopsis shows as needed are the ones its check refuses to run without:
// each one left out is refused naming it, and with them all the mode runs (so the check needs
// no other).
TEST(TableOptions, EachModeNeedsWhatItsSynopsisSays) {
    QTemporaryDir temp;
    const std::string out = temp.filePath("v").toStdString();
    const auto sample = [&](std::string_view name) { return SampleValue(name, out); };
    for (const TTableMode& mode : TableModes()) {
        const std::vector<std::string> base = ModeArgs(mode, out);
        std::vector<const TTableOption*> needed;
        for (const TTableOption& row : TableOptions())
            if (row.Needs & ModeBit(mode.Id))
                needed.push_back(&row);
        std::vector<std::string> all = base;
        for (const TTableOption* row : needed) {
            all.emplace_back(row->Name);
            all.push_back(sample(row->Name));
        }
        EXPECT_EQ(Refusal(all), "") << all[0];
        for (const TTableOption* left : needed) {
            std::vector<std::string> args = base;
            for (const TTableOption* row : needed)
                if (row != left) {
                    args.emplace_back(row->Name);
                    args.push_back(sample(row->Name));
                }
            EXPECT_NE(Refusal(args).find(left->Name), std::string::npos)
                << all[0] << " without " << left->Name << ": " << Refusal(args);
        }
    }
}

// An option with a few choices names them, as its line of the usage does, when it refuses a
// value; each choice named is taken.
TEST(TableOptions, RefusalsNameTheChoicesTheUsageLists) {
    const std::string usage = TableUsage();
    for (const TTableOption& row : TableOptions()) {
        if (!row.Choices)
            continue;
        const std::string choices = row.Choices();
        EXPECT_NE(usage.find(std::string(row.Name) + " " + std::string(row.Value) + ": " +
                             TableText(row.Usage) + ": " + choices),
                  std::string::npos)
            << row.Name;
        const TTableMode* mode = nullptr;
        for (const TTableMode& m : TableModes())
            if (!mode && (row.Modes & ModeBit(m.Id)) && m.Id != TModeId::Steps)
                mode = &m;
        ASSERT_TRUE(mode) << row.Name;
        const std::string name(row.Name);
        // The mode with what it needs, and the option.
        const auto args = [&](const std::string& value) {
            std::vector<std::string> line = ModeArgs(*mode, "v");
            for (const TTableOption& needed : TableOptions())
                if (needed.Needs & ModeBit(mode->Id)) {
                    line.emplace_back(needed.Name);
                    line.push_back(SampleValue(needed.Name, "v"));
                }
            line.push_back(name);
            line.push_back(value);
            return line;
        };
        // Each choice, one of the list "a, b или c" (a pair of them for a pair).
        std::string rest = choices;
        const std::string orWord = Translate("RichagTable", " или ");
        for (std::size_t at; (at = rest.find(orWord)) != std::string::npos;)
            rest.replace(at, orWord.size(), ", ");
        std::vector<std::string> items;
        for (std::size_t at; (at = rest.find(", ")) != std::string::npos; rest.erase(0, at + 2))
            items.push_back(rest.substr(0, at));
        items.push_back(rest);
        // A value of the option's kind that is none of them is refused naming each.
        std::string bad = "x,y";
        for (long long n = row.Range.WholeLow; row.Kind == TOptionKind::Integer; ++n)
            if (std::find(items.begin(), items.end(), std::to_string(n)) == items.end()) {
                bad = std::to_string(n);
                break;
            }
        const std::string refusal = Refusal(args(bad));
        for (const std::string& item : items)
            EXPECT_NE(refusal.find(item), std::string::npos) << refusal;
        for (const std::string& item : items) {
            const std::string value = row.Value == "NAME,NAME"
                                          ? item + "," + (item == items[0] ? items[1] : items[0])
                                          : item;
            EXPECT_EQ(Refusal(args(value)), "") << name << " " << value;
        }
    }
}

// An empty name is the usage error every option that names a file gives.
TEST(TableOptions, EmptyNamesAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--params", ""},
        {"--plan", ""},
        {"--gif", ""},
        {"--plans", "", "--phi", "1"},
        {"--frames", ""},
        {"--synthesize", "1.5,0.8", "--save", ""},
        {"--variants", "1", "--out", ""},
        {"--variants", "1", "--out", "d", "--ranges", ""},
    };
    for (const auto& args : cases) {
        const TToolRun run = RunTool(args);
        const std::string option = *(std::find(args.begin(), args.end(), "") - 1);
        EXPECT_EQ(run.code, 2) << option;
        EXPECT_EQ(run.err.rfind("richag-table: " + option + ": пустое имя\n", 0), 0u) << run.err;
    }
}

// The built program: its own words alone on stderr where no runtime folder is set, and a
// standard output that cannot be written (a full device) is status 1.
TEST(TableProgram, OnlyItsOwnWordsAndAFullStandardOutputFails) {
    QTemporaryDir temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const auto run = [&](const QStringList& args, const QString& outFile) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.setWorkingDirectory(temp.path());
        if (!outFile.isEmpty())
            tool.setStandardOutputFile(outFile);
        tool.start(RICHAG_TABLE_PROGRAM, args);
        EXPECT_TRUE(tool.waitForFinished(300000));
        return std::make_pair(tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                              tool.readAllStandardError().toStdString());
    };
    for (const QStringList& args :
         {QStringList{"--plan", "p.png"}, QStringList{"--gif", "g.gif", "--frames-per-turn", "2"},
          QStringList{"--plans", "q.pdf", "--phi", "10"}}) {
        const auto [code, err] = run(args, {});
        EXPECT_EQ(code, 0) << args.join(' ').toStdString();
        EXPECT_EQ(err, "") << args.join(' ').toStdString();
    }
    for (const QStringList& args :
         {QStringList{"--version"}, QStringList{"--help"}, QStringList{"--summary"}}) {
        const auto [code, err] = run(args, "/dev/full");
        EXPECT_EQ(code, 1) << args.join(' ').toStdString();
        EXPECT_EQ(err, "richag-table: стандартный вывод не удалось записать\n");
    }
}

// The built program under a file-size limit: every writing mode fails with the reason and
// leaves nothing it made (no frames folder, no scratch folder, no package folder); without a
// display for the platform asked for, the modes that need it say so and leave nothing either.
TEST(TableProgram, FileSizeLimitAndNoDisplayFailWithTheReasonAndLeaveNothing) {
    const auto run = [](const QStringList& args, const QString& platform, rlim_t limit) {
        QTemporaryDir temp;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.setWorkingDirectory(temp.path());
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.setChildProcessModifier([limit] {
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
        });
        tool.start(RICHAG_TABLE_PROGRAM, args);
        EXPECT_TRUE(tool.waitForFinished(300000));
        const int code = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        const QStringList left =
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return std::make_tuple(code, tool.readAllStandardError().toStdString(), left);
    };
    const QStringList writers[] = {
        {"--plan", "p.png"},
        {"--plans", "q.pdf", "--phi", "10"},
        {"--gif", "g.gif", "--frames-per-turn", "4"},
        {"--frames", "fr", "--steps", "2", "--width", "200", "--height", "200"},
        {"--variants", "2", "--out", "v"},
        {"--synthesize", "1.5,0.8", "--save", "s.richag"},
    };
    for (const QStringList& args : writers) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // A set is a few hundred bytes: 100 stops it, as 4 KiB stops every picture.
        const auto [code, err, left] =
            run(args, "offscreen", args.contains("--synthesize") ? 100 : 4096);
        EXPECT_EQ(code, 1);
        EXPECT_NE(err.find("файл слишком велик для диска"), std::string::npos) << err;
        EXPECT_EQ(left, QStringList{});
    }
    // The GIF and the frames are drawn without the platform's help, and are written.
    for (const QStringList& args : std::vector<QStringList>(writers, writers + 5)) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const auto [code, err, left] = run(args, "xcb", RLIM_INFINITY);
        const bool drawnAlone = args.contains("--gif") || args.contains("--frames");
        EXPECT_EQ(code, drawnAlone ? 0 : 1);
        if (!drawnAlone) {
            EXPECT_EQ(err.rfind("richag-table: рисование не запускается: ", 0), 0u) << err;
            EXPECT_EQ(left, QStringList{});
        }
    }
}

} // namespace

namespace {

// The tool run in a forked child without the rights of root (when the test has them), so that
// a folder's permissions hold for it: its status and what it wrote on err.
TChildResult RunToolWithoutRoot(const std::vector<std::string>& args) {
    return RunWithoutRoot([&](std::string& report) {
        std::ostringstream out, err;
        const int status = RichagTableMain(args, out, err);
        report = err.str();
        return status;
    });
}

} // namespace

// A flag before --lang does not take it as its value, and a list takes exactly its count.
TEST(TableOptions, FlagsLeaveLangAloneAndListsTakeTheirCount) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--summary", "--lang", "en", "--bogus"},
          {"--forces", "--no-gravity", "--lang", "en", "--bogus"},
          {"--crop", "--lang=en", "--gif", "g.gif", "--bogus"}}) {
        SCOPED_TRACE(args.front());
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(Lines(run.err).at(0), "richag-table: --bogus: unknown option");
    }
    UseLanguage(SourceLanguage(), {}, false);
    const std::pair<std::vector<std::string>, int> lists[] = {
        {{"--forces", "--mass", "1,2,3,4,5"}, 0}, {{"--forces", "--mass", "1,2,3,4,5,6"}, 2},
        {{"--forces", "--mass", "1,2,3,4"}, 2},   {{"--forces", "--mass", "1,2,3,4,5,"}, 2},
        {{"--forces", "--inertia", "1,2,3"}, 0},  {{"--forces", "--inertia", "1,2,3,4"}, 2},
        {{"--forces", "--inertia", "1,2"}, 2},
    };
    for (const auto& [args, code] : lists) {
        SCOPED_TRACE(args.back());
        EXPECT_EQ(RunTool(args).code, code);
    }
}

// A folder the run may not write into is refused for --out and --frames alike, whether it is
// there without rights or cannot be made inside one, and each with its own reason; nothing is
// made.
TEST(TableOptions, FoldersWithoutRightsAreRefusedWithTheirReason) {
    QTemporaryDir temp;
    const std::string locked = temp.filePath("locked").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(locked)));
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(locked),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--variants", "1", "--out", locked}, "--out: нельзя писать в «" + locked + "»"},
        {{"--variants", "1", "--out", locked + "/new"},
         "--out: нельзя писать в «" + locked + "/new»"},
        {{"--steps", "1", "--frames", locked}, "--frames: нельзя писать в «" + locked + "»"},
        {{"--steps", "1", "--frames", locked + "/new/deeper"},
         "--frames: нельзя писать в «" + locked + "/new/deeper»"},
    };
    for (const auto& [args, refused] : cases) {
        SCOPED_TRACE(args.back());
        const TChildResult child = RunToolWithoutRoot(args);
        EXPECT_EQ(child.ExitCode, 1);
        EXPECT_EQ(child.Report, "richag-table: " + refused + ": доступ запрещён\n");
    }
    EXPECT_TRUE(QDir(QString::fromStdString(locked)).isEmpty());
}

// Every message of a run speaks the run's language: Russian without --lang, English with
// --lang en (no Cyrillic letter at all, the usage after a bad option included).
// The rule of the languages: the drawings and sheets a run writes speak its language, every
// script and unit of them; the data (the standard output, the sets, the answer key) is the same
// in every language.
TEST(TableOptions, DrawingsAndSheetsSpeakTheRunsLanguageAndDataIsTheSameInEach) {
    QTemporaryDir temp;
    std::map<std::string, std::string> data[2];
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "in English" : "in Russian");
        const std::string language = english ? "en" : "ru";
        const std::string dir = temp.filePath(QString::fromStdString(language)).toStdString();
        const auto read = [](const std::string& file) {
            QFile in(QString::fromStdString(file));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
            return in.readAll().toStdString();
        };
        ASSERT_EQ(RunTool({"--lang", language, "--plan", dir + "-plan.svg", "--unit", "dm"}).code,
                  0);
        ASSERT_EQ(RunTool({"--lang", language, "--plans", dir + "-plans.svg", "--phi", "30"}).code,
                  0);
        const TToolRun variants = RunTool({"--lang", language, "--variants", "1", "--out", dir});
        ASSERT_EQ(variants.code, 0) << variants.err;
        const std::string plan = read(dir + "-plan.svg");
        const std::string plans = read(dir + "-plans.svg");
        const std::string sheet =
            ReadPdfPage(QString::fromStdString(dir + "/variant-01.pdf")).Text.toStdString();
        const std::string answers =
            ReadPdfPage(QString::fromStdString(dir + "/answers.pdf")).Text.toStdString();
        if (english) {
            for (const std::string* drawn : {&plan, &plans, &sheet, &answers})
                EXPECT_FALSE(HasCyrillic(*drawn)) << *drawn;
            EXPECT_NE(plans.find("length unit"), std::string::npos);
            EXPECT_NE(sheet.find("H, dm"), std::string::npos) << sheet;
        } else {
            EXPECT_NE(plans.find("единица длины — м"), std::string::npos);
            EXPECT_NE(plan.find(" дм<"), std::string::npos);
            EXPECT_NE(sheet.find("Ход H, дм"), std::string::npos) << sheet;
            for (const char* latin : {", dm", ", kg", " в dm", "— m"})
                for (const std::string* drawn : {&plans, &sheet, &answers})
                    EXPECT_EQ(drawn->find(latin), std::string::npos) << latin << "\n" << *drawn;
        }
        data[english]["stdout"] = variants.out;
        data[english]["summary"] = RunTool({"--lang", language, "--summary"}).out;
        data[english]["forces"] = RunTool({"--lang", language, "--forces", "--every", "90"}).out;
        for (const char* file : {"/answers.csv", "/variant-01.richag"})
            data[english][file] = read(dir + file);
    }
    EXPECT_EQ(data[0], data[1]);
    UseLanguage(SourceLanguage(), {}, false);
}

TEST(TableOptions, MessagesSpeakTheRunsLanguage) {
    QTemporaryDir temp;
    const std::string dir = temp.path().toStdString();
    const std::string locked = dir + "/locked";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(locked)));
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(locked),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    struct TCase {
        const char* Name;
        std::vector<std::string> Args;
        int Status;
        bool WithoutRoot = false;
    };
    const TCase cases[] = {
        {"usage error", {"--steps"}, 2},
        {"bad number", {"--steps", "x"}, 2},
        {"unknown option", {"--bogus"}, 2},
        {"bad language", {"--steps", "1", "--lang", "de"}, 2},
        {"no permission", {"--steps", "1", "--frames", locked + "/frames"}, 1, true},
        {"missing file", {"--steps", "1", "--params", dir + "/none.richag"}, 1},
        {"file in the way", {"--steps", "1", "--frames", dir + "/plain/frames"}, 1},
    };
    {
        QFile plain(QString::fromStdString(dir + "/plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    for (const TCase& c : cases) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (english ? " in English" : " in Russian"));
            std::vector<std::string> args = c.Args;
            if (english)
                args.insert(args.begin(), {"--lang", "en"});
            std::string err;
            int status = -1;
            if (c.WithoutRoot) {
                const TChildResult child = RunToolWithoutRoot(args);
                status = child.ExitCode;
                err = child.Report;
            } else {
                const TToolRun run = RunTool(args);
                status = run.code;
                err = run.err;
                EXPECT_TRUE(run.out.empty()) << run.out;
            }
            EXPECT_EQ(status, c.Status) << err;
            const std::string line = err.substr(0, err.find('\n'));
            ASSERT_EQ(line.rfind("richag-table: ", 0), 0u) << err;
            if (english) {
                EXPECT_FALSE(HasCyrillic(err)) << err;
            } else {
                // The system's reason, the last part of the line, speaks Russian as well.
                EXPECT_TRUE(HasCyrillic(line.substr(line.rfind(": ") + 2))) << line;
            }
        }
    }
    UseLanguage(SourceLanguage(), {}, false);
}
