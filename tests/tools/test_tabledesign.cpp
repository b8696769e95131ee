// richag-table's design commands: the synthesis from K and H, and a class's variants.
#include "offscreen.h"
#include "toolrun.h"

#include "childrun.h"
#include "filesizelimit.h"

#include "files/dimensionset.h"
#include "files/packagefolder.h"
#include "files/variantfiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
    std::getline(in, line);
    EXPECT_EQ(line, "name,value");
    while (std::getline(in, line)) {
        const auto comma = line.find(',');
        values[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return values;
}

// The readers' text of a PDF, its whitespace made single spaces.
std::string PdfText(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    EXPECT_TRUE(reader.waitForFinished(60000) && reader.exitCode() == 0);
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified().toStdString();
}

TEST(TableSynthesis, PrintsThePairAndSavesASetTheSummaryAgreesWith) {
    QTemporaryDir temp;
    const std::string saved = temp.filePath("designed.richag").toStdString();
    const TToolRun run = RunTool({"--synthesize", "1.5,0.8", "--free", "a,L2", "--save", saved});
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
    const TToolRun typed = RunTool({"--synthesize", "1.5,0.8", "--CL3=8.5"});
    ASSERT_EQ(typed.code, 0) << typed.err;
    EXPECT_NE(Values(typed.out).at("L2"), found.at("L2"));

    // The set keeps the design, and the note of the set states it, with every position of
    // --positions; a dimension typed over the set's is no longer the design's.
    EXPECT_EQ(set.Synthesis, (TSynthesisRecord{1.5, 0.8, {TDimension::a, TDimension::L2}}));
    const QString note = temp.filePath("note.pdf");
    ASSERT_EQ(RunTool({"--note", note.toStdString(), "--params", saved, "--positions", "8"}).code,
              0);
    std::string text = PdfText(note);
    EXPECT_NE(text.find("Синтез механизма по K и H"), std::string::npos);
    EXPECT_NE(text.find("Скорости и ускорения в положениях механизма"), std::string::npos);
    ASSERT_EQ(RunTool({"--note", note.toStdString(), "--params", saved, "--CL3=8.5"}).code, 0);
    text = PdfText(note);
    EXPECT_EQ(text.find("Синтез механизма по K и H"), std::string::npos);
    EXPECT_EQ(text.find("Скорости и ускорения в положениях механизма"), std::string::npos);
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
        {{"--synthesize", "1.5,x"}, 2, "не число"},
        {{"--synthesize", "1.5,1", "--free", "a,Lambda"}, 2, "--free"},
        {{"--synthesize", "1.5,1", "--free", "L2,L2"}, 2, "дважды"},
        {{"--synthesize", "1.5,1", "--Ca=x"}, 1, "(Ca)"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(saved)));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The cells of a CSV line without quotes.
// The set --save writes keeps what --params gave beyond the texts (the interval, the forces, the
// crank speed, the unit) and the trail --no-clear asks for: opened again, it draws the frames
// the options drew.
TEST(TableSynthesis, SavedSetKeepsTheParamsAndTheTrail) {
    QTemporaryDir temp;
    TDimensionSet given;
    given.Interval = "500";
    given.Rpm = 120;
    given.Unit = TLengthUnit::Centimetre;
    TForceParams forces;
    forces.Mass = {1, 2, 3, 4, 5};
    forces.Resistance = 250;
    forces.Working = TWorkingStroke::Decreasing;
    given.Forces = forces;
    const std::string params = temp.filePath("given.richag").toStdString();
    WriteDimensionSetFile(given, params, '.');
    const std::string saved = temp.filePath("saved.richag").toStdString();
    const TToolRun run =
        RunTool({"--synthesize", "1.5,0.8", "--params", params, "--no-clear", "--save", saved});
    ASSERT_EQ(run.code, 0) << run.err;
    const TDimensionSet back = ReadDimensionSetFile(saved, '.');
    EXPECT_EQ(back.Interval, "500");
    EXPECT_EQ(back.Rpm, 120);
    EXPECT_EQ(back.Unit, TLengthUnit::Centimetre);
    ASSERT_TRUE(back.Forces.has_value());
    EXPECT_EQ(back.Forces->Mass, forces.Mass);
    EXPECT_EQ(back.Forces->Resistance, 250);
    EXPECT_EQ(back.Forces->Working, TWorkingStroke::Decreasing);

    // The trail: the saved set's frames are the frames of --no-clear, not those of a clean start.
    const auto frames = [&](const std::string& folder, std::vector<std::string> args) {
        args.insert(args.end(), {"--steps", "3", "--width", "120", "--height", "90", "--frames",
                                 temp.filePath(QString::fromStdString(folder)).toStdString()});
        EXPECT_EQ(RunTool(args).code, 0);
        return FileBytes(temp.filePath(QString::fromStdString(folder) + "/step-000003.bmp"));
    };
    const std::vector<std::string> texts = {"--Ca=" + Values(run.out).at("a"),
                                            "--CL2=" + Values(run.out).at("L2")};
    std::vector<std::string> noClear = texts;
    noClear.push_back("--no-clear");
    const QByteArray fromSet = frames("set", {"--params", saved});
    EXPECT_EQ(fromSet, frames("trail", noClear));
    EXPECT_NE(fromSet, frames("clean", texts));
}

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
    ASSERT_EQ(names.size(), 6 * 2 + 2) << names.join(" ").toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = FileBytes(first + "/" + name);
        if (name.endsWith(".pdf"))
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        else
            EXPECT_EQ(bytes, FileBytes(second + "/" + name));
    }
    EXPECT_EQ(run.out, FileBytes(first + "/answers.csv").toStdString());

    // Each row holds the variant's texts and what --summary prints for its set.
    std::istringstream key(run.out);
    std::string line;
    std::getline(key, line);
    const std::vector<std::string> header = Cells(line);
    // The columns the key has always had come first, in their order; the new ones after them.
    EXPECT_TRUE(line.starts_with(
        "variant,a,b,d,Lambda,Fi0,L1,L2,L3,L22,n,F,unit,delta,s_min,s_max,phi_s_min,"
        "phi_s_max,stroke,forward_angle,return_angle,time_ratio,lever_swing,"
        "max_pressure_angle,phi_max_pressure,max_abs_M_b,phi_max_abs_M_b,J_fw,overrun,"
        "position_work,phi_work,v_C_work,"))
        << line;
    int rows = 0;
    while (std::getline(key, line)) {
        ++rows;
        const std::vector<std::string> cells = Cells(line);
        ASSERT_EQ(cells.size(), header.size()) << line;
        const std::string set =
            (first + "/" + QString::fromStdString(VariantSetFileName(rows))).toStdString();
        const TDimensionSet dims = ReadDimensionSetFile(set, '.');
        const auto summary = Values(RunTool({"--summary", "--params", set}).out);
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
            return cells[std::size_t(std::find(header.begin(), header.end(), name) -
                                     header.begin())];
        };
        EXPECT_EQ(dims.Unit, ParseLengthUnit(column("unit")));
        ASSERT_TRUE(dims.Forces);
        EXPECT_EQ(dims.Forces->Resistance, std::stod(column("F")));
        EXPECT_EQ(dims.Rpm, std::stod(column("n")));
        EXPECT_EQ(dims.Delta, std::stod(column("delta")));
        const std::vector<std::string> loads = {"--params", set};
        std::vector<std::string> forcesArgs = {"--forces", "--every", "1"};
        forcesArgs.insert(forcesArgs.end(), loads.begin(), loads.end());
        const TToolRun forces = RunTool(forcesArgs);
        ASSERT_EQ(forces.code, 0) << forces.err;
        std::istringstream forceRows(forces.out);
        std::getline(forceRows, line);
        const std::vector<std::string> forceHeader = Cells(line);
        const std::size_t mb = std::size_t(
            std::find(forceHeader.begin(), forceHeader.end(), "M_b") - forceHeader.begin());
        double largest = -1;
        std::string largestText, largestPhi;
        while (std::getline(forceRows, line)) {
            const std::vector<std::string> row = Cells(line);
            if (std::fabs(std::stod(row[mb])) > largest) {
                largest = std::fabs(std::stod(row[mb]));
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

        // At the task's positions, what --kinematics and --forces print at that position of 12.
        const auto positionRows = [&](const char* mode) {
            std::vector<std::string> args = {mode, "--positions", "12"};
            args.insert(args.end(), loads.begin(), loads.end());
            const TToolRun table = RunTool(args);
            EXPECT_EQ(table.code, 0) << table.err;
            std::istringstream lines(table.out);
            std::string text;
            std::getline(lines, text);
            const std::vector<std::string> names = Cells(text);
            std::map<std::string, std::map<std::string, std::string>> byPosition;
            while (std::getline(lines, text)) {
                const std::vector<std::string> row = Cells(text);
                for (std::size_t c = 0; c < names.size() && c < row.size(); ++c)
                    byPosition[row[0]][names[c]] = row[c];
            }
            return byPosition;
        };
        const auto kinematics = positionRows("--kinematics");
        const auto forceRowsAt = positionRows("--forces");
        for (const std::string stroke : {"work", "idle"}) {
            SCOPED_TRACE(stroke);
            const std::string name = column(("position_" + stroke).c_str());
            ASSERT_TRUE(kinematics.count(name)) << name;
            EXPECT_EQ(column(("phi_" + stroke).c_str()), kinematics.at(name).at("phi_deg"));
            for (const char* code : {"v_C", "a_C", "omega3", "eps3"})
                EXPECT_EQ(column((code + ("_" + stroke)).c_str()), kinematics.at(name).at(code))
                    << code;
            for (const char* code : {"R03", "R05", "M_b"})
                EXPECT_EQ(column((code + ("_" + stroke)).c_str()), forceRowsAt.at(name).at(code))
                    << code;
        }
        EXPECT_EQ(column("overrun"), "0");
    }
    EXPECT_EQ(rows, 6);

    // Another seed, other variants.
    const QString third = temp.filePath("third");
    ASSERT_EQ(RunTool({"--variants", "6", "--seed", "32", "--out", third.toStdString()}).code, 0);
    EXPECT_NE(FileBytes(first + "/answers.csv"), FileBytes(third + "/answers.csv"));
}

// The number after "label = ... = " that a formula or a value ends with.
double PrintedAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(" " + label + " = ");
    EXPECT_NE(at, std::string::npos) << label;
    std::string rest = text.substr(at + label.size() + 4, 300);
    for (;;) {
        std::size_t used = 0;
        try {
            const double value = std::stod(rest, &used);
            const std::string after = rest.substr(used, 4);
            const bool operation = after.rfind(" +", 0) == 0 || after.rfind(" -", 0) == 0 ||
                                   after.rfind(" /", 0) == 0 || after.rfind(" −", 0) == 0 ||
                                   after.rfind("·", 0) == 0 || after.rfind("/", 0) == 0;
            if (used < rest.size() && rest[used] == ' ' && !operation)
                return value;
        } catch (const std::exception&) {
        }
        const std::size_t next = rest.find(" = ");
        if (next == std::string::npos)
            return NAN;
        rest = rest.substr(next + 3);
    }
}

// With --notes each variant's note joins the answer key, saying what the key says; the
// students' files are the same; a package written again without them has none.
TEST(TableVariants, NotesJoinTheAnswerKeyAndSayWhatItSays) {
    QTemporaryDir temp;
    const QString out = temp.filePath("class");
    ASSERT_EQ(
        RunTool({"--variants", "2", "--seed", "7", "--out", out.toStdString(), "--notes"}).code, 0);
    const QString plain = temp.filePath("plain");
    ASSERT_EQ(RunTool({"--variants", "2", "--seed", "7", "--out", plain.toStdString()}).code, 0);
    EXPECT_EQ(FileBytes(out + "/answers.csv"), FileBytes(plain + "/answers.csv"));
    EXPECT_EQ(FileBytes(out + "/variant-01.richag"), FileBytes(plain + "/variant-01.richag"));
    EXPECT_EQ(PdfText(out + "/variant-02.pdf"), PdfText(plain + "/variant-02.pdf"));
    EXPECT_FALSE(QFile::exists(plain + "/note-01.pdf"));

    std::istringstream key(FileBytes(out + "/answers.csv").toStdString());
    std::string line;
    std::getline(key, line);
    std::vector<std::string> header;
    for (std::istringstream cells(line); std::getline(cells, line, ',');)
        header.push_back(line);
    const auto column = [&](const std::vector<std::string>& row, const std::string& name) {
        return std::stod(row[std::find(header.begin(), header.end(), name) - header.begin()]);
    };
    for (int number = 1; number <= 2; ++number) {
        ASSERT_TRUE(std::getline(key, line));
        std::vector<std::string> row;
        for (std::istringstream cells(line); std::getline(cells, line, ',');)
            row.push_back(line);
        const std::string text =
            PdfText(out + QString("/note-%1.pdf").arg(number, 2, 10, QChar('0')));
        EXPECT_NE(text.find("Вариант: " + std::to_string(number)), std::string::npos);
        const double metres = MetresPerUnit(*ParseLengthUnit(row[12]));
        // The sheets write six significant digits.
        EXPECT_NEAR(PrintedAfter(text, "H"), column(row, "stroke") * metres,
                    5e-6 * column(row, "stroke") * metres);
        EXPECT_NEAR(PrintedAfter(text, "Jм (точно)"), column(row, "J_fw"),
                    5e-6 * column(row, "J_fw"));
    }

    // Written again without --notes: the package is replaced whole, its notes too.
    ASSERT_EQ(RunTool({"--variants", "2", "--seed", "7", "--out", out.toStdString()}).code, 0);
    EXPECT_FALSE(QFile::exists(out + "/note-01.pdf"));

    // An English run writes English notes.
    const QString english = temp.filePath("english");
    ASSERT_EQ(RunTool({"--lang", "en", "--variants", "1", "--seed", "7", "--out",
                       english.toStdString(), "--notes"})
                  .code,
              0);
    const std::string text = PdfText(english + "/note-01.pdf");
    EXPECT_NE(text.find("Explanatory note"), std::string::npos) << text;
    EXPECT_NE(text.find("Variant: 1"), std::string::npos);
    EXPECT_EQ(text.find("Вариант"), std::string::npos);
}

TEST(TableVariants, BadRangesAndOptions) {
    QTemporaryDir temp;
    const QString ranges = temp.filePath("ranges.json");
    QFile file(ranges);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"L3": {"min": 1, "max": 2, "stride": 0.1}})");
    file.close();
    const std::string out = temp.filePath("out").toStdString();
    struct TCase {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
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
    EXPECT_FALSE(QDir(QString::fromStdString(out)).exists());
}

// A variant whose balancing moment peaks below zero (a fast crank, no resistance): the key gives
// the peak's magnitude and angle, as the force sheet of the variant's own set shows them.
TEST(TableVariants, TheKeysLargestMomentIsAMagnitudeWhereThePeakIsNegative) {
    QTemporaryDir temp;
    const std::string ranges = temp.filePath("ranges.json").toStdString();
    {
        QFile file(QString::fromStdString(ranges));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"F": {"min": 0, "max": 0}, "n": {"min": 1000, "max": 1000}})");
    }
    const std::string out = temp.filePath("class").toStdString();
    const TToolRun run =
        RunTool({"--variants", "1", "--seed", "3", "--out", out, "--ranges", ranges});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> header = Cells(run.lines.at(0));
    const std::vector<std::string> key = Cells(run.lines.at(1));
    const auto column = [&](const char* name) {
        return key.at(std::size_t(std::find(header.begin(), header.end(), name) - header.begin()));
    };

    const TToolRun forces =
        RunTool({"--forces", "--every", "1", "--params", out + "/variant-01.richag"});
    ASSERT_EQ(forces.code, 0) << forces.err;
    const std::vector<std::string> names = Cells(forces.lines.at(0));
    const std::size_t mb =
        std::size_t(std::find(names.begin(), names.end(), "M_b") - names.begin());
    std::string peak, peakPhi;
    double largest = -1;
    for (std::size_t i = 1; i < forces.lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(forces.lines[i]);
        if (cells.size() > mb && !cells[mb].empty() && std::fabs(std::stod(cells[mb])) > largest) {
            largest = std::fabs(std::stod(cells[mb]));
            peak = cells[mb];
            peakPhi = cells[0];
        }
    }
    ASSERT_EQ(peak.rfind('-', 0), 0u) << "the peak is meant to be negative: " << peak;
    EXPECT_EQ(column("max_abs_M_b"), peak.substr(1));
    EXPECT_EQ(column("phi_max_abs_M_b"), peakPhi);
}

// The tool run with args in a process of its own that is killed (nothing cleaned up) at its
// killAt-th rename or sync of a package's swap; false when it met fewer steps and ended itself.
#ifndef _WIN32
bool RunToolKilledAt(const std::vector<std::string>& args, int killAt) {
    const TChildResult child = RunWithFileSizeLimit(RLIM_INFINITY, [&](std::string&) {
        int steps = 0;
        SetPackageSwapHook([&](const std::string&) {
            if (++steps == killAt)
                std::raise(SIGKILL);
        });
        RunTool(args);
        return 0;
    });
    return child.ExitCode != 0;
}
#else
bool RunToolKilledAt(const std::vector<std::string>& args, int killAt) {
    QStringList lines;
    for (const std::string& arg : args)
        lines.append(QString::fromStdString(arg));
    QProcess child;
    StartChildCase(child, "TableChild.DISABLED_RunsTheToolUntilKilled",
                   {{"RICHAG_CHILD_ARGS", lines.join('\n')},
                    {"RICHAG_CHILD_KILL_AT", QString::number(killAt)}});
    return !child.waitForFinished(120000) || child.exitCode() != 0;
}

// The child's side of RunToolKilledAt; only such a run runs it.
TEST(TableChild, DISABLED_RunsTheToolUntilKilled) {
    std::vector<std::string> args;
    for (const QString& arg : qEnvironmentVariable("RICHAG_CHILD_ARGS").split('\n'))
        args.push_back(arg.toStdString());
    const int killAt = qEnvironmentVariableIntValue("RICHAG_CHILD_KILL_AT");
    int steps = 0;
    SetPackageSwapHook([&](const std::string&) {
        if (++steps == killAt)
            EndAsKilled();
    });
    RunTool(args);
    std::fflush(stdout);
    std::_Exit(0);
}
#endif

// Every entry of a folder, hidden ones too, by its bytes ("<folder>" for a folder).
std::map<QString, QByteArray> Entries(const QString& folder) {
    std::map<QString, QByteArray> entries;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        entries[entry.fileName()] =
            entry.isDir() ? QByteArray("<folder>") : FileBytes(entry.filePath());
    return entries;
}

// The tool killed at every rename and sync of its swap over a class's package: the next run finds
// the old package byte for byte, or the new one whole (its sets and key byte for byte, a sheet for
// each), and no scratch folder; the tool's own next run writes its package over either.
TEST(TableVariants, KilledAtEveryStepOfTheSwapTheNextRunFindsOnePackageWhole) {
    QTemporaryDir temp;
    const QString folder = temp.filePath("class");
    const QString reference = temp.filePath("reference");
    const std::vector<std::string> oldRun = {"--variants", "5",     "--seed",
                                             "1",          "--out", folder.toStdString()};
    const std::vector<std::string> newRun = {"--variants", "3",     "--seed",
                                             "2",          "--out", folder.toStdString()};
    ASSERT_EQ(RunTool({"--variants", "3", "--seed", "2", "--out", reference.toStdString()}).code,
              0);
    const auto fresh = Entries(reference);
    const auto isNew = [&](const std::map<QString, QByteArray>& entries) {
        if (entries.size() != fresh.size())
            return false;
        for (const auto& [name, bytes] : fresh) {
            const auto found = entries.find(name);
            if (found == entries.end() || (name.endsWith(".pdf") ? !found->second.startsWith("%PDF")
                                                                 : found->second != bytes))
                return false;
        }
        return true;
    };
    int killedOld = 0, killedNew = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        QDir(folder).removeRecursively();
        ASSERT_EQ(RunTool(oldRun).code, 0);
        const auto old = Entries(folder); // its sheets carry the moment they were made
        ASSERT_EQ(old.size(), 12u);
        if (!RunToolKilledAt(newRun, killAt)) { // a step beyond the last: it wrote its package
            EXPECT_TRUE(isNew(Entries(folder)));
            EXPECT_GT(killAt, 20);
            break;
        }
        RecoverPackageFolder(folder.toStdString());
        const auto after = Entries(folder);
        EXPECT_TRUE(after == old || isNew(after));
        killedOld += after == old;
        killedNew += isNew(after);
        if (killAt % 5 == 0) { // the tool's own run puts the folder right before its write
            QDir(folder).removeRecursively();
            ASSERT_EQ(RunTool(oldRun).code, 0);
            RunToolKilledAt(newRun, killAt);
            const TToolRun next = RunTool({"--variants", "1", "--out", folder.toStdString()});
            EXPECT_EQ(next.code, 0) << next.err;
            EXPECT_EQ(Entries(folder).size(), 4u);
            EXPECT_EQ(FileBytes(folder + "/answers.csv").toStdString(), next.out);
        }
    }
    EXPECT_GT(killedOld, 0);
    EXPECT_GT(killedNew, 0);
}

} // namespace

int main(int argc, char** argv) {
    // The task sheets draw text.
    return RunDrawingTests(argc, argv);
}
