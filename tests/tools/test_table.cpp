// richag-table: its rows, its options, its frames.
#include "model/step.h"
#include "toolrun.h"

#include "analysis/turn.h"
#include "files/dimensionset.h"
#include "picture/turngif.h"

#include "picturetest.h"
#include "readers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the table tool whole and judges it by its exit code, its output and its error text; a few
// tests also call the option parser directly. The cases go from the rows of single steps to the
// files the tool writes: frames, GIFs, plans and dimension sets. Status 2 stands for a command
// line refused with a message and the usage, status 1 for a run that failed on a field, a file or
// the dimensions. Tests that write files work in a temporary folder of their own and often check
// its contents afterwards, so that a refused run is seen to leave nothing behind.
TEST(Table, DefaultsGiveTheWorkedExample) {
    const TToolRun run = RunTool({});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    // The header and the three steps run when --steps is not given.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], TableHeader);
    // Rows are compared as text, digit for digit, so a change in rounding or in the number of
    // digits printed fails here. Fi grows by 0.4 a step: 1.447, 1.847, 2.247.
    EXPECT_EQ(lines[1], "1,Fi= 1.447 psi0=2.99 eps0.01644 Bx=3.042 By=1.406,0.399999976,180,0,"
                        "132,327,282,297,139,267,223,284,46,248,461,157,"
                        "2.93731761,3.0415833,1.40571475,0.466831326,0.493099749,");
    EXPECT_EQ(lines[2], "2,Fi= 1.847 psi0=2.99 eps0.01657 Bx=3.027 By=1.329,0.799999952,180,0,"
                        "132,327,282,297,115,269,222,287,45,257,460,158,"
                        "2.97648096,3.02719998,1.3287251,0.462806821,0.497124255,");
    EXPECT_EQ(lines[3], "3,Fi= 2.247 psi0=2.99 eps0.01686 Bx=3.008 By=1.178,1.20000005,180,0,"
                        "132,327,282,297,94,280,222,291,42,275,458,160,"
                        "3.05231333,3.00796556,1.1783216,0.454070032,0.505861044,");
}

TEST(Table, MessagesAndFailuresShowInTheirRows) {
    // The bad text is typed into its field at step 2 only, so row 1 shows the short rod alone and
    // row 2 both troubles. The comma separator changes the texts, while the numeric columns keep
    // their points.
    const TToolRun run = RunTool({"--CL3=3", "--steps", "2", "--at", "2:Ca=x", "--sep=,"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // The rod cannot reach the guide: one report a step, NaN angles, C at (0, 0).
    EXPECT_NE(lines[1].find(",46,248,0,0,2.93731761,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(",nan,nan,asin: DOMAIN error"), std::string::npos) << lines[1];
    // Texts with commas are quoted; the input-error message comes before the report.
    EXPECT_EQ(lines[2].rfind("2,\"Fi= 1,847 psi0=2,99 epsNAN ", 0), 0u) << lines[2];
    // Several messages of one step share a cell, joined by "|" in the order they appeared.
    EXPECT_NE(lines[2].find(",\"" + RichagInputErrorMessage + "|asin: DOMAIN error\""),
              std::string::npos)
        << lines[2];
}

TEST(Table, StripMovesAreTheirOwnRows) {
    // Both spellings of the option are used, with a space and with "=". A strip move takes the
    // place of its step's row, so three steps still give three rows.
    const TToolRun run = RunTool({"--steps", "3", "--strip", "90@2", "--strip=180@3"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].rfind("2,Fi= 541 psi0=2.99 ", 0), 0u) << lines[2];
    // The position moved to stands after the 180: 90 shows as 90, while the move to 180 in the
    // next row shows as 0.
    EXPECT_NE(lines[2].find(",180,90,"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].rfind("3,Fi= 0 psi0=2.99 ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(",180,0,"), std::string::npos) << lines[3];
}

TEST(Table, BadPeriodCountStopsTheStripMove) {
    const TToolRun run = RunTool({"--steps=2", "--at", "2:KolvoPeriodov=x", "--strip", "5@2"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // No step ran: the status of step 1 stands, no scene, the error box's text.
    EXPECT_EQ(lines[2], "2,Fi= 1.447 psi0=2.99 eps0.01644 Bx=3.042 By=1.406,0.399999976,180,5"
                        ",,,,,,,,,,,,,,,,,,'x' is not a valid integer value.");
}

TEST(Table, BadOptionsExitWithTwoAndWriteNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {"--Nope=1"},
        {"--steps"},
        {"--steps", "0"},
        {"--steps", "x"},
        {"--width", "-1"},
        {"--sep", ".."},
        {"--at", "0:Ca=1"},
        {"--at", "1:Zz=1"},
        {"--strip", "4"},
        {"--Ca"},
        {"plain"},
        // A separator that is part of a number; an analysis step so fine it would never end.
        {"--sep", "5"},
        {"--sep", "-"},
        {"--sep", "e"},
        {"--sep", "E"},
        {"--sep", " "},
        {"--sep", "+"},
        {"--every", "1e-9"},
        {"--every", "1e-20"},
        {"--every", "0.0009"},
    };
    for (const auto& args : cases) {
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, 2) << args[0];
        EXPECT_TRUE(run.out.empty()) << args[0];
        // One line of message, then the whole usage; counting lines catches a second message.
        EXPECT_EQ(Lines(run.err).size(), 1u + Lines(TableUsage()).size()) << run.err;
        // The option's name is what stands before "=": "--Nope=1" is looked for as "--Nope", and
        // an argument without "=" is taken whole.
        EXPECT_NE(run.err.find(args[0].substr(0, args[0].find('='))), std::string::npos) << run.err;
    }
    const TToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, TableUsage());
}

TEST(Table, FramesAreBmpFilesOfEveryStep) {
    QTemporaryDir temp;
    // Neither level of this path exists yet, so the run has to make both folders.
    const std::string dir = (temp.path() + "/frames/sub").toStdString();
    const TToolRun run =
        RunTool({"--steps", "2", "--width", "101", "--height", "80", "--frames", dir});
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* name : {"step-000001.bmp", "step-000002.bmp"}) {
        // Naming the format makes the reader take the content for BMP instead of going by the
        // file's suffix.
        QImage frame(QString::fromStdString(dir) + "/" + name, "BMP");
        ASSERT_FALSE(frame.isNull()) << name;
        EXPECT_EQ(frame.size(), QSize(101, 80));
    }
    // Two steps leave exactly two files, with no temporary or extra frame beside them.
    EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files).size(), 2);

    QFile blocker(temp.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file in the way: the folder cannot be written into, a failure like any other output's.
    const TToolRun bad = RunTool({"--frames", (temp.path() + "/file").toStdString()});
    // The command line itself was good, so this is status 1 and not the 2 of a usage error.
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("/file»: это не папка"), std::string::npos) << bad.err;
}

struct TStepsCase {
    const char* name;
    std::vector<std::string> args;
    int rows; // steps run; 0 for a usage error
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const TStepsCase& steps) {
    return out << steps.name;
}

// Holds no state of its own and only carries the parameter to the test.
class TableSteps : public ::testing::TestWithParam<TStepsCase> {};

// Without --steps the run reaches every step --at and --strip name; a --steps that would leave
// one out is refused on the usage-error path.
TEST_P(TableSteps, RunToTheLastStepNamed) {
    const TStepsCase& steps = GetParam();
    const TToolRun run = RunTool(steps.args);
    // A refused case has no rows to look at, so it is judged by its error text and ends here.
    if (steps.rows == 0) {
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.out.empty());
        const auto lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u + Lines(TableUsage()).size()) << run.err;
        EXPECT_EQ(lines[0].rfind("richag-table: --steps: ", 0), 0u) << lines[0];
        return;
    }
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u + steps.rows);
    // The last row's number is checked as well as the count, so rows numbered from elsewhere would
    // not pass.
    EXPECT_EQ(lines.back().rfind(std::to_string(steps.rows) + ",", 0), 0u) << lines.back();
}

// The largest step named decides: an --at for step 7 and a --strip for step 4 give 7 rows, and a
// name within the default three leaves 3. An equal --steps is accepted and one step fewer is
// refused, whichever option comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableSteps,
    ::testing::Values(TStepsCase{"Default", {}, 3}, TStepsCase{"Given", {"--steps", "1"}, 1},
                      TStepsCase{"StripBeyondTheDefault", {"--strip", "90@5"}, 5},
                      TStepsCase{"AtBeyondTheDefault", {"--at", "7:Ca=1", "--strip", "1@4"}, 7},
                      TStepsCase{"NamedWithinTheDefault", {"--at", "2:Ca=1"}, 3},
                      TStepsCase{"GivenBeyondTheLastNamed", {"--steps", "6", "--strip", "90@5"}, 6},
                      TStepsCase{"GivenAtTheLastNamed", {"--strip", "90@5", "--steps=5"}, 5},
                      TStepsCase{"GivenBeforeAStrip", {"--steps", "4", "--strip", "90@5"}, 0},
                      TStepsCase{"GivenBeforeAnAt", {"--at", "9:Ca=1", "--steps=8"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// The first frame meets a full disk: the error names the frame's file, and the folders the run
// made for its frames go again; a folder that was there before stays.
struct TFullDiskCase {
    const char* name;
    bool folderExists;
};

// Lets GoogleTest name the case in its output instead of printing bytes.
std::ostream& operator<<(std::ostream& out, const TFullDiskCase& disk) {
    return out << disk.name;
}

class TableFullDisk : public ::testing::TestWithParam<TFullDiskCase> {};

TEST_P(TableFullDisk, NamesTheFrameAndRemovesOnlyTheFoldersItMade) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Two levels below the temporary folder, so that removing only the innermost one would be
    // noticed.
    const QString frames = temp.path() + "/new/frames";
    if (GetParam().folderExists) {
        ASSERT_TRUE(QDir().mkpath(frames));
    }
    const std::string dir = frames.toStdString();
    // The limit is 1024 bytes a file. A 40 x 40 frame has 1600 pixels, more than that even at one
    // byte each, so the first frame already fails. The error text travels back in the report and
    // is judged outside the limited run.
    const TChildResult child = RunWithFileSizeLimit(1024, [&](std::string& report) {
        const TToolRun run =
            RunTool({"--steps", "2", "--width", "40", "--height", "40", "--frames", dir});
        report = run.err;
        return run.code;
    });
    EXPECT_EQ(child.ExitCode, 1) << child.Report;
    // The whole text is compared: one message, about step 1, and none about step 2 or about the
    // cleaning up.
    EXPECT_EQ(child.Report, "richag-table: " + dir +
                                "/step-000001.bmp: не удаётся записать файл: файл слишком велик "
                                "для диска\n");
    // Both levels go or stay together, as they were before the run.
    EXPECT_EQ(QDir(frames).exists(), GetParam().folderExists);
    EXPECT_EQ(QDir(temp.path() + "/new").exists(), GetParam().folderExists);
    EXPECT_TRUE(QDir(temp.path()).exists());
    if (GetParam().folderExists) {
        // The folder that stays must not keep a half-written frame; hidden entries are listed too,
        // so a temporary file would show.
        EXPECT_TRUE(QDir(frames).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// One case for each side of the rule, since either alone would pass if folders were always removed
// or always kept.
INSTANTIATE_TEST_SUITE_P(Folders, TableFullDisk,
                         ::testing::Values(TFullDiskCase{"MadeByTheRun", false},
                                           TFullDiskCase{"ThereBefore", true}),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

} // namespace

namespace {

// Each shipped dimension set gives the rows of its texts typed as options.
TEST(TableOutputs, ParamsGiveTheRowsOfTheirTexts) {
    for (const char* name : {"default", "quick-return", "slider-crank", "short-rod"}) {
        const std::string file = std::string(RICHAG_EXAMPLES_DIR) + "/" + name + ".richag";
        const TDimensionSet set = ReadDimensionSetFile(file, '.');
        // Forty steps instead of the default three let a small difference between the two ways of
        // input grow until it shows in the rows.
        std::vector<std::string> typed = {"--steps", "40"};
        // Walks the tool's own field table, so that a field added there is typed here as well.
        for (int i = 0; i < RichagFieldCount; ++i)
            typed.push_back("--" + std::string(RichagFields[i].Name) + "=" + set.Fields[i]);
        const TToolRun fromFile = RunTool({"--params", file, "--steps", "40"});
        EXPECT_EQ(fromFile.code, 0) << fromFile.err;
        EXPECT_EQ(fromFile.out, RunTool(typed).out) << name;
    }
    // A field option after the set overrides it; the set's "." reads with the run's separator.
    const std::string quick = std::string(RICHAG_EXAMPLES_DIR) + "/quick-return.richag";
    const TToolRun comma = RunTool({"--params", quick, "--sep", ",", "--CL3=2,6", "--steps", "1"});
    const TToolRun point = RunTool({"--params", quick, "--CL3=2.6", "--steps", "1"});
    ASSERT_EQ(comma.code, 0) << comma.err;
    // Guards the comparisons around it: if --CL3 had no effect, they would hold without proving
    // anything.
    EXPECT_NE(point.out, RunTool({"--params", quick, "--steps", "1"}).out);
    // Twenty characters reach to the end of psi0: enough to see the decimal commas and the quotes
    // a text with commas needs.
    EXPECT_EQ(Lines(comma.out)[1].substr(0, 20), "1,\"Fi= 0,4 psi0=3,49");

    // Options on the command line win over the set whatever the order: fields, the trail and
    // the frame delay.
    QTemporaryDir temp;
    // Starts from the same set as the point run, so that only the trail and the interval are new.
    TDimensionSet own = ReadDimensionSetFile(quick, '.');
    own.Clear = true;
    own.Interval = "500";
    const std::string ownFile = temp.filePath("own.richag").toStdString();
    WriteDimensionSetFile(own, ownFile, '.');
    EXPECT_EQ(RunTool({"--CL3=2.6", "--params", quick, "--steps", "1"}).out, point.out);
    // Parses first and reads the set afterwards, so the set can fill only what the command line
    // left open. Looking at the options directly avoids drawing a GIF for each check.
    const auto parsed = [](const std::vector<std::string>& args) {
        TTableOptions options = ParseTableOptions(args);
        ReadParamsFile(options);
        return options;
    };
    EXPECT_EQ(parsed({"--no-clear", "--params", ownFile}).Clear, false);
    EXPECT_EQ(parsed({"--gif", "t.gif", "--delay", "7", "--params", ownFile}).DelayCs, 7);
    // The interval of 500 milliseconds becomes 50 hundredths of a second, the unit of --delay.
    EXPECT_EQ(parsed({"--params", ownFile}).DelayCs, 50);
    EXPECT_EQ(parsed({"--params", ownFile}).Clear, true);

    const TToolRun missing = RunTool({"--params", "no-such.richag"});
    // A set that cannot be read is a failure of the run, not of the command line.
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no-such.richag"), std::string::npos);
}

TEST(TableOutputs, PlanAndGifFiles) {
    // Comes before the first reader is made: Qt reads GIF through a plugin, which has to be found
    // by then.
    FindImagePluginsBesideTest();
    QTemporaryDir temp;
    const std::string gif = temp.filePath("turn.gif").toStdString();
    const TToolRun made = RunTool({"--gif", gif, "--frames-per-turn", "12", "--width", "200",
                                   "--height", "150", "--delay", "7"});
    ASSERT_EQ(made.code, 0) << made.err;
    QImageReader reader(QString::fromStdString(gif));
    EXPECT_EQ(reader.imageCount(), 12);
    EXPECT_EQ(reader.size(), QSize(200, 150));
    // One frame has to be read before the reader can tell the delay that follows it.
    ASSERT_FALSE(reader.read().isNull());
    // The reader answers in milliseconds: 7 hundredths of a second are 70.
    EXPECT_EQ(reader.nextImageDelay(), 70);

    // Cropped: the linkage's extent over the turn with the margin, not the picture's size.
    const std::string cropped = temp.filePath("cropped.gif").toStdString();
    ASSERT_EQ(RunTool({"--gif", cropped, "--frames-per-turn", "12", "--crop"}).code, 0);
    // Repeats the settings of the run above, with its 12 frames and the default starting angle; a
    // different count or start would sample other positions and could give another extent.
    TTurnGifRequest request;
    request.Frames = 12;
    request.StartAngle = DefaultLinkageDims().Fi0;
    const QRect extent = TurnExtent(request);
    QImageReader croppedReader(QString::fromStdString(cropped));
    EXPECT_EQ(croppedReader.imageCount(), 12);
    // The margin lies on both sides, hence twice in each direction.
    EXPECT_EQ(croppedReader.size(), extent.size() + QSize(2, 2) * GifCropMargin);
    // 665 is the width of an uncropped GIF, so the crop must really have narrowed the picture.
    EXPECT_LT(croppedReader.size().width(), 665);

    const std::string plan = temp.filePath("plan.svg").toStdString();
    ASSERT_EQ(RunTool({"--plan", plan, "--positions", "8"}).code, 0);
    QFile svg(QString::fromStdString(plan));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    struct TCase {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // The first four are refused from the options alone, with status 2. The last two have good
    // options and fail only at the file or at a field's text, with status 1.
    const TCase cases[] = {
        {{"--plan", "plan.txt"}, 2, "--plan"},
        {{"--plan", "p.png", "--positions", "10"}, 2, "--positions"},
        {{"--gif", "t.gif", "--frames-per-turn", "0"}, 2, "--frames-per-turn"},
        {{"--gif", "t.gif", "--delay", "1"}, 2, "--delay"},
        {{"--gif", temp.filePath("no/such/t.gif").toStdString()},
         1,
         "t.gif: не удаётся создать файл: такого файла или папки нет"},
        {{"--gif", temp.filePath("t.gif").toStdString(), "--CL1=x"}, 1, "(CL1)"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The field's error came before any file was made under the name asked for.
    EXPECT_FALSE(QFile::exists(temp.filePath("t.gif")));
    EXPECT_EQ(RunTool({"--version"}).out, "richag-table 1.0.0\n");
}

// A number outside its option's range, or a picture too large for the memory allowed, is a
// bad command line: a line naming the option, the usage, status 2, and nothing written.
// A file the run cannot write is named with the system's reason, in the run's language, for every
// mode that writes one; nothing is left behind.
TEST(TableOutputs, EveryFileFailureSaysWhichFileAndWhyInTheRunsLanguage) {
    QTemporaryDir temp;
    const auto at = [&](const QString& name) { return temp.filePath(name).toStdString(); };
    // Folders under the very names the runs want for their files: an obstacle that holds for root
    // too, which a folder without write permission would not.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("d.png")));
    ASSERT_TRUE(QDir().mkpath(temp.filePath("f/step-000001.bmp")));
    ASSERT_TRUE(QDir().mkpath(temp.filePath("p/answers.csv")));
    // 304 characters with the suffix, above the 255 that common file systems allow for one name.
    const std::string longName = at(QString(300, 'x') + ".svg");
    struct TCase {
        std::vector<std::string> args;
        std::string ru, en;
    };
    // Each mode that writes has its own path to the failure, and all must end in the same wording.
    // Only the variants add what became of the folder, as they write several files together.
    const TCase cases[] = {
        {{"--plan", at("no/such/x.png")},
         at("no/such/x.png") + ": не удаётся создать файл: такого файла или папки нет",
         at("no/such/x.png") + ": cannot create the file: no such file or folder"},
        {{"--plan", at("d.png")},
         at("d.png") + ": не удаётся создать файл: это папка",
         at("d.png") + ": cannot create the file: it is a folder"},
        {{"--plans", longName, "--phi", "30"},
         longName + ": не удаётся записать файл: слишком длинное имя",
         longName + ": cannot write the file: the name is too long"},
        {{"--gif", at("no/g.gif"), "--frames-per-turn", "2"},
         at("no/g.gif") + ": не удаётся создать файл: такого файла или папки нет",
         at("no/g.gif") + ": cannot create the file: no such file or folder"},
        {{"--synthesize", "1.5,0.8", "--save", at("no/s.richag")},
         at("no/s.richag") + ": не удаётся создать файл: такого файла или папки нет",
         at("no/s.richag") + ": cannot create the file: no such file or folder"},
        {{"--frames", at("f"), "--steps", "1"},
         at("f/step-000001.bmp") + ": не удаётся создать файл: это папка",
         at("f/step-000001.bmp") + ": cannot create the file: it is a folder"},
        {{"--variants", "1", "--out", at("p")},
         "Не удаётся записать файл " + at("p/answers.csv") +
             ": это папка; варианты не сохранены, файлы папки " + at("p") + " остались прежними.",
         "Cannot write file " + at("p/answers.csv") +
             ": it is a folder; the variants were not saved, the files of the folder " + at("p") +
             " are as they were."},
    };
    for (const TCase& c : cases)
        for (const char* language : {"ru", "en"}) {
            // A fresh copy for each language, so that --lang is added once and not twice.
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--lang", language});
            SCOPED_TRACE(args.front() + " " + language);
            const TToolRun run = RunTool(args);
            EXPECT_EQ(run.code, 1);
            // The texts are compared whole, so the usage or a second message would fail the case.
            EXPECT_EQ(run.err,
                      "richag-table: " + (std::string(language) == "ru" ? c.ru : c.en) + "\n");
        }
    // The folder in the way is still the only entry: the run neither replaced it nor left a frame
    // under another name.
    EXPECT_EQ(QDir(temp.filePath("f")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"step-000001.bmp"});
    // Hidden entries count here, so a temporary file left beside the answers would be seen.
    EXPECT_EQ(
        QDir(temp.filePath("p")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"answers.csv"});
}

// A value holding a line break (or another control) is echoed escaped, so that every message
// stays the one line it is.
TEST(TableOutputs, ValuesWithControlsAreEchoedEscaped) {
    // The value begins like a good number, so the test also shows that reading does not stop at
    // the break and take 1.
    const TToolRun number = RunTool({"--steps", "1\n2"});
    EXPECT_EQ(number.code, 2);
    // Only the first line is compared, because the usage follows it. Had the break been printed as
    // it is, this line would end after the 1.
    EXPECT_EQ(Lines(number.err).at(0),
              "richag-table: --steps: «1\\u000a2» — не число (целое число от 1 до 100000000)");
    // The folder with the break in its name does not exist, so the run gets as far as the file and
    // fails there; no usage follows and the whole text can be compared.
    const TToolRun file = RunTool({"--plan", "a\nb/x.png"});
    EXPECT_EQ(file.code, 1);
    EXPECT_EQ(
        file.err,
        "richag-table: a\\u000ab/x.png: не удаётся создать файл: такого файла или папки нет\n");
}

#ifndef _WIN32 // Windows has no shared sticky folders and no such links in them
// In a folder every user writes into (sticky, as /tmp), a symbolic link another user planted is
// not followed: as root the write would land on any file it points to. The user's own link is.
TEST(TableOutputs, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    QTemporaryDir temp;
    const QString shared = temp.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    // Sticky and writable by everyone. The mode is set afterwards because the umask could take
    // bits away from a folder as it is made.
    ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
    // The targets do not exist yet, so a write that follows a link shows itself by creating one.
    // lchown changes the owner of the link itself, where chown would go on to the target.
    const auto plant = [&](const char* name, const QString& target, bool foreign) {
        const std::string link = (shared + "/" + name).toStdString();
        EXPECT_EQ(symlink(qPrintable(target), link.c_str()), 0);
        if (foreign) {
            EXPECT_EQ(lchown(link.c_str(), 65534, 65534), 0) << "planting needs root";
        }
        return link;
    };
    // Only root can give a link to another user, so the test has two halves: as root the links are
    // foreign and must be refused, otherwise they are the user's own and must work.
    const bool root = geteuid() == 0;
    struct TCase {
        std::vector<std::string> args;
        std::string refused; // what the message names
    };
    const std::string plan = plant("plan.png", temp.filePath("victim.png"), root);
    const std::string gif = plant("turn.gif", temp.filePath("victim.gif"), root);
    const std::string frames = plant("frames", temp.filePath("victim-frames"), root);
    // The text is used only when running as root. --frames is refused for its folder, before any
    // frame is named, so its message begins differently.
    const TCase cases[] = {
        {{"--plan", plan}, plan + ": не удаётся создать файл: "},
        {{"--gif", gif, "--frames-per-turn", "2"}, gif + ": не удаётся создать файл: "},
        {{"--frames", frames, "--steps", "1"}, "--frames: нельзя писать в «" + frames + "»: "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.args.front());
        const TToolRun run = RunTool(c.args);
        if (root) {
            EXPECT_EQ(run.code, 1);
            EXPECT_EQ(run.err, "richag-table: " + c.refused +
                                   "это символическая ссылка другого пользователя в общей папке, "
                                   "по ней не пишется" +
                                   "\n");
        } else {
            EXPECT_EQ(run.code, 0) << run.err; // the user's own link
        }
    }
    // Refused, only the shared folder is there. Followed, the three targets stand beside it: 1 + 3
    // = 4.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
              root ? 1 : 4);
    if (root) { // the user's own link (root's here) is followed
        // Shows that ownership decides and not the link as such: in the same folder, with the same
        // owner as the run, it is written through.
        const std::string own = plant("own.png", temp.filePath("own.png"), false);
        EXPECT_EQ(RunTool({"--plan", own}).code, 0);
        EXPECT_TRUE(QFile::exists(temp.filePath("own.png")));
    }
}

#endif

// The analyses the windows refuse for lengths beyond double precision the tool refuses too, by
// the same rule in the same words, writing nothing; the window's own steps still run.
TEST(TableOutputs, DimensionsTheWindowsDistrustAreRefusedInEveryAnalysis) {
    QTemporaryDir temp;
    const std::string said = "richag-table: Расчёт по этим размерам ненадёжен: d больше b более "
                             "чем в миллион раз, и двойной точности не хватает, чтобы учесть b "
                             "рядом с d.\n";
    // Every mode needs its own required options here, or it would end as a usage error before the
    // dimensions are looked at.
    const std::vector<std::string> modes[] = {
        {"--summary"},
        {"--analysis"},
        {"--kinematics"},
        {"--forces"},
        {"--dynamics", "--delta", "0.1"},
        {"--plan", temp.filePath("p.svg").toStdString()},
        {"--plans", temp.filePath("q.svg").toStdString(), "--phi", "30"},
    };
    // Taken by value, as each round adds the length and then replaces it.
    for (std::vector<std::string> args : modes) {
        SCOPED_TRACE(args.front());
        // 10 / 5e-6 is 2,000,000, beyond the million allowed.
        args.push_back("--Cb=5e-6");
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, said);
        EXPECT_EQ(run.out, "");
        // 10 / 2e-5 is 500,000, half the limit. Replacing the last argument keeps the rest of the
        // command the same, so only the length decides.
        args.back() = "--Cb=2e-5"; // inside the rule (d is 10 long): figured
        EXPECT_EQ(RunTool(args).code, 0) << RunTool(args).err;
    }
    // The two drawings made by the accepted runs, and nothing else.
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).size() == 2);
    // The same length that the analyses refuse still gives rows of steps.
    EXPECT_EQ(RunTool({"--steps", "1", "--Cb=5e-6"}).code, 0);
}

// The command line is judged before any file is read: a usage error stays a usage error, and
// --help and --version answer, whatever --params names.
TEST(TableOutputs, UsageBeforeFiles) {
    // The same unreadable path goes with every command. The first two combine options that do not
    // belong together, the next two ask only for a text, and the last has nothing else to stop it
    // before the file.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--variants", "1", "--out", "v", "--params", "/nonexistent"}, 2},
        {{"--summary", "--params", "/nonexistent", "--steps", "2"}, 2},
        {{"--help", "--params", "/nonexistent"}, 0},
        {{"--version", "--params", "/nonexistent"}, 0},
        {{"--summary", "--params", "/nonexistent"}, 1},
    };
    for (const auto& [args, code] : cases) {
        SCOPED_TRACE(args.front() + " " + args.at(1));
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, code) << run.err;
        // The path appears in the error text exactly when the status is 1, which shows that the
        // other runs ended before trying the file.
        EXPECT_EQ(run.err.find("/nonexistent") != std::string::npos, code == 1) << run.err;
    }
}

TEST(TableOutputs, OutOfRangeValuesAreRefusedBeforeAnythingIsWritten) {
    QTemporaryDir temp;
    const std::string gif = temp.filePath("turn.gif").toStdString();
    const std::string png = temp.filePath("plan.png").toStdString();
    const std::string svg = temp.filePath("plan.svg").toStdString();
    const std::string frames = temp.filePath("frames").toStdString();
    struct TCase {
        std::vector<std::string> args;
        std::string says; // the start of the message's line after "richag-table: "
    };
    // Values stand just outside each range where possible, such as 1 and 65536 for a delay of 2 to
    // 65535. The plan's memory figures fit 8 bytes a pixel: 13378 x 10034 comes to 1,073,878,816
    // bytes, over the 1,073,741,824 of 1 GiB. The frame of 11586 x 11585 passes the limit in the
    // same way, with 1,073,790,480.
    const TCase cases[] = {
        {{"--gif", gif, "--delay", "1"},
         "--delay: «1» — вне диапазона (целое число от 2 до 65535)"},
        {{"--gif", gif, "--delay", "65536"}, "--delay: «65536» — вне диапазона"},
        {{"--gif", gif, "--frames-per-turn", "0"}, "--frames-per-turn: «0» — вне диапазона"},
        {{"--gif", gif, "--frames-per-turn", "3601"}, "--frames-per-turn: «3601» — вне диапазона"},
        {{"--gif", gif, "--frames-per-turn", "3600"},
         "--gif: для GIF из 3600 кадров по 665 x 654 пикселей нужно 4.38 ГиБ памяти, больше "
         "допустимого 1 ГиБ"},
        {{"--gif", gif, "--frames-per-turn", "821"}, "--gif: для GIF из 821 кадров"},
        {{"--gif", gif, "--width", "0"},
         "--width: для GIF нужна картинка шириной хотя бы 1 пиксель"},
        {{"--gif", gif, "--height", "0"},
         "--height: для GIF нужна картинка высотой хотя бы 1 пиксель"},
        {{"--gif", gif, "--width", "32768"},
         "--width: «32768» — вне диапазона (целое число от 0 до 32767)"},
        {{"--gif", gif, "--height", "-5"}, "--height: «-5» — вне диапазона"},
        {{"--plan", png, "--positions", "10"}, "--positions: «10» — не 8, 12, 24 или 36"},
        {{"--plan", png, "--positions", "37"},
         "--positions: «37» — вне диапазона (целое число от 8 до 36)"},
        {{"--plan", png, "--width", "20000"},
         "--plan: для плана в 20000 x 15000 пикселей нужно 2.24 ГиБ памяти"},
        {{"--plan", png, "--width", "13378"}, "--plan: для плана в 13378 x 10034 пикселей"},
        {{"--plan", svg, "--width", "10", "--height", "0"},
         "--height: для плана нужна картинка высотой хотя бы 1 пиксель"},
        {{"--plan", png, "--width", "0", "--height", "10"}, "--width: для плана нужна"},
        {{"--plans", png, "--phi", "2e6"},
         "--phi: «2e6» — вне диапазона (число от -1000000 до 1000000)"},
        {{"--plans", png, "--phi", "30", "--rpm", "0"},
         "--rpm: «0» — вне диапазона (число от 0.01 до 1000000)"},
        {{"--plans", png, "--phi", "30", "--rpm", "-0.001"}, "--rpm: «-0.001» — вне диапазона"},
        {{"--analysis", "--rpm", "2e6"}, "--rpm: «2e6» — вне диапазона (число от 0.01 до 1000000)"},
        {{"--analysis", "--rpm", "nan"}, "--rpm: «nan» — не число"},
        {{"--analysis", "--every", "361"},
         "--every: «361» — вне диапазона (число больше 0.001 и не больше 360)"},
        {{"--analysis", "--every", "0"}, "--every: «0» — вне диапазона (число больше 0.001"},
        {{"--steps", "100000001"},
         "--steps: «100000001» — вне диапазона (целое число от 1 до 100000000)"},
        {{"--frames", frames, "--width", "32767", "--height", "32767"},
         "--frames: для кадра в 32767 x 32767 пикселей нужно 8 ГиБ памяти"},
        {{"--frames", frames, "--width", "11586", "--height", "11585"},
         "--frames: для кадра в 11586 x 11585 пикселей"},
        {{"--frames", frames, "--height", "0"},
         "--height: для кадра нужна картинка высотой хотя бы 1"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, 2) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        // Only the beginning has to match, so a case may give as much of the message as matters to
        // it; the usage follows in the same text.
        EXPECT_EQ(run.err.rfind("richag-table: " + c.says, 0), 0u) << run.err;
        // Checked after every case, hidden entries included, so the run that left something is the
        // one reported.
        EXPECT_TRUE(
            QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << c.says;
    }
    // The budget's edges: one frame, one pixel less is taken.
    EXPECT_NO_THROW(ParseTableOptions({"--gif", gif, "--frames-per-turn", "820"}));
    // The height follows as 10033, and 13377 x 10033 x 8 is 1,073,691,528 bytes, just inside 1
    // GiB. Parsing alone decides this, so no picture of that size has to be drawn.
    EXPECT_NO_THROW(ParseTableOptions({"--plan", png, "--width", "13377"}));
    // An SVG holds shapes and not pixels, so the memory limit does not apply and the largest sides
    // are taken.
    EXPECT_NO_THROW(ParseTableOptions({"--plan", svg, "--width", "32767", "--height", "32767"}));
    // 11585 x 11585 x 8 is 1,073,697,800 bytes, again just under the limit.
    EXPECT_NO_THROW(
        ParseTableOptions({"--frames", frames, "--width", "11585", "--height", "11585"}));
    // Without frames the steps draw nothing: any size within the option's range.
    EXPECT_EQ(RunTool({"--steps", "1", "--width", "0", "--height", "32767"}).code, 0);
}

// The plan is 1000 x 750 unless given; a side given alone keeps that shape. Its SVG's size is
// the pixels exactly, as a reader renders it.
TEST(TableOutputs, PlanSizeKeepsItsShapeAndTheSvgItsPixels) {
    QTemporaryDir temp;
    struct TCase {
        std::vector<std::string> size;
        QSize expected;
    };
    // The side left out is worked out from 4 : 3 and rounded: a width of 7 gives 5.25 and so 5, a
    // height of 1 gives 1.33 and so 1. With both sides given the shape is free, as in 665 x 654.
    const TCase cases[] = {
        {{}, {1000, 750}},
        {{"--width", "1000", "--height", "750"}, {1000, 750}},
        {{"--width", "800"}, {800, 600}},
        {{"--height", "300"}, {400, 300}},
        {{"--width", "7"}, {7, 5}},
        {{"--height=1"}, {1, 1}},
        {{"--height", "654", "--width", "665"}, {665, 654}},
    };
    for (const TCase& c : cases) {
        // The name comes from the expected size, so the first two cases share their files and the
        // second run writes over those of the first.
        const std::string name =
            std::to_string(c.expected.width()) + "x" + std::to_string(c.expected.height()) + ".";
        for (const char* format : {"png", "svg"}) {
            const std::string file =
                temp.filePath(QString::fromStdString(name + format)).toStdString();
            std::vector<std::string> args = {"--plan", file};
            args.insert(args.end(), c.size.begin(), c.size.end());
            const TToolRun run = RunTool(args);
            ASSERT_EQ(run.code, 0) << run.err;
            if (std::string(format) == "svg") {
                QFile svg(QString::fromStdString(file));
                ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
                // Each placeholder appears twice and arg fills both places, so the size and the
                // viewBox must agree: one unit of the drawing is one pixel.
                EXPECT_TRUE(svg.readAll().contains(
                    QString("<svg width=\"%1\" height=\"%2\"\n viewBox=\"0 0 %1 %2\"")
                        .arg(c.expected.width())
                        .arg(c.expected.height())
                        .toUtf8()))
                    << file;
                QString reason;
                // The text above shows what the file says; this shows what a renderer makes of it,
                // with the reason in the message if it cannot.
                EXPECT_EQ(RenderedSvgSize(QString::fromStdString(file), reason), c.expected)
                    << file << " " << reason.toStdString();
            } else {
                EXPECT_EQ(QImage(QString::fromStdString(file), "PNG").size(), c.expected) << file;
            }
        }
    }
}

// The pixels of a GIF's frame that are not the picture's background.
int DrawnPixels(const QImage& frame) {
    // One format for all frames, so that pixels compare by colour and not by an index into a
    // palette.
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    // The corner is taken for the background, which holds as long as nothing is drawn at (0, 0).
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background;
    return drawn;
}

// Each frame of a GIF as a reader composes it.
std::vector<QImage> GifFrames(const std::string& file) {
    FindImagePluginsBesideTest();
    // Reading goes on until the reader gives no further frame, so a file that breaks off early
    // yields fewer frames; callers check the count before using them.
    QImageReader reader(QString::fromStdString(file));
    std::vector<QImage> frames;
    // The reader draws each frame over the one before in the image it is given: that one is
    // kept, each frame a copy of it.
    for (QImage frame; reader.read(&frame);)
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32).copy());
    return frames;
}

// Without clearing, every frame draws over the ones before: the trail grows frame by frame, and
// each frame shows its own position as the cleared frame does, over the trail.
TEST(TableOutputs, GifWithoutClearingKeepsTheTrail) {
    QTemporaryDir temp;
    const std::string cleared = temp.filePath("cleared.gif").toStdString();
    const std::string trail = temp.filePath("trail.gif").toStdString();
    // The two runs differ in --no-clear alone, so frame k shows the same position in both files.
    ASSERT_EQ(RunTool({"--gif", cleared, "--frames-per-turn", "8"}).code, 0);
    ASSERT_EQ(RunTool({"--gif", trail, "--frames-per-turn", "8", "--no-clear"}).code, 0);
    const std::vector<QImage> one = GifFrames(cleared);
    const std::vector<QImage> all = GifFrames(trail);
    ASSERT_EQ(one.size(), 8u);
    ASSERT_EQ(all.size(), 8u);
    // The first frame has nothing before it, so the trail cannot show yet.
    EXPECT_EQ(all[0], one[0]);
    const QRgb background = one[0].pixel(0, 0);
    for (std::size_t k = 1; k < all.size(); ++k) {
        // A new position partly covers old lines and the fixed parts do not move, so the growth is
        // less than a whole frame's drawing. A quarter of it is asked for as the least.
        EXPECT_GT(DrawnPixels(all[k]), DrawnPixels(all[k - 1]) + DrawnPixels(one[k]) / 4) << k;
        // Counts the pixels drawn in the cleared frame that look different in the trail. Its
        // background pixels are left out, since older positions may show there.
        int differ = 0;
        for (int y = 0; y < one[k].height(); ++y)
            for (int x = 0; x < one[k].width(); ++x)
                differ +=
                    one[k].pixel(x, y) != background && all[k].pixel(x, y) != one[k].pixel(x, y);
        EXPECT_EQ(differ, 0) << k;
    }
    // Eight positions lie over one another in the last frame; more than four times the pixels of
    // one shows that early positions were kept and not just the latest few.
    EXPECT_GT(DrawnPixels(all.back()), 4 * DrawnPixels(one.back()));
}

// A dimension set's interval and trail reach the GIF as --delay and --no-clear would; an option
// on the command line still wins.
TEST(TableOutputs, DimensionSetGivesTheGifItsDelayAndTrail) {
    QTemporaryDir temp;
    TDimensionSet set;
    // The default texts, so the set changes nothing but the trail and the interval, and its GIF
    // can be compared with runs that use no set.
    set.Fields = DefaultRichagTexts();
    set.Clear = false;
    set.Interval = "500";
    const std::string file = temp.filePath("set.richag").toStdString();
    WriteDimensionSetFile(set, file, '.');
    // Equal options must give equal bytes for these comparisons to mean anything. Each GIF is
    // removed once read, so a run that wrote nothing cannot be judged by the file of the one
    // before.
    const auto gifBytes = [&](const std::vector<std::string>& options) {
        const std::string gif = temp.filePath("turn.gif").toStdString();
        std::vector<std::string> args = {"--gif", gif, "--frames-per-turn", "6"};
        args.insert(args.end(), options.begin(), options.end());
        const TToolRun run = RunTool(args);
        EXPECT_EQ(run.code, 0) << run.err;
        QFile made(QString::fromStdString(gif));
        EXPECT_TRUE(made.open(QIODevice::ReadOnly));
        QByteArray bytes = made.readAll();
        made.close();
        made.remove();
        return bytes;
    };
    const QByteArray fromSet = gifBytes({"--params", file});
    // The interval of 500 milliseconds is the 50 of --delay. The two inequalities that follow take
    // away one option each and show that both the trail and the delay came from the set.
    EXPECT_EQ(fromSet, gifBytes({"--no-clear", "--delay", "50"}));
    EXPECT_NE(fromSet, gifBytes({"--delay", "50"}));
    EXPECT_NE(fromSet, gifBytes({"--no-clear"}));
    // Only the delay is overridden: the trail still comes from the set, although the option stands
    // before --params.
    EXPECT_EQ(gifBytes({"--delay", "9", "--params", file}),
              gifBytes({"--no-clear", "--delay", "9"}));
}

} // namespace
