// richag-table: the window's step run without a window, printing a CSV row per step and,
// on request, every step's picture as a BMP file.
#pragma once

#include "analysis/forces.h"
#include "analysis/linkmotion.h"
#include "analysis/turn.h"
#include "model/step.h"
#include "tabledesign.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A field's new text before a given step, as if the user typed it between steps.
struct TFieldChange {
    int Step = 1;
    TRichagField Field = TRichagField::NPeriod;
    std::string Text;
};

// The user moves the strip to a position before a given step; its change handler's step is
// that row.
struct TStripMove {
    int Step = 1;
    std::int32_t Position = 0;
};

struct TTableOptions;

// A mode of the tool beside the window's steps: the option that asks for it, whether that
// option names the file the mode writes, the mode's lines of the usage, and what it does. Every
// part must be given (the constructor takes them all), so a new mode is one complete row of
// TableModes() and nothing else.
struct TTableMode {
    // Writes the mode's output for the options and the dimensions they give. A bad field raises
    // EAnalysisInput; a failure to make or write the file raises Exception.
    using TRun = void (*)(const TTableOptions& options, const TLinkageDims& dims,
                          std::ostream& out);
    // What is wrong with the file's name, or an empty text.
    using TFileCheck = std::string (*)(const std::string& file);

    constexpr TTableMode(std::string_view option, bool writesFile, TFileCheck checkFile,
                         std::string_view usage, TRun run)
        : Option(option), WritesFile(writesFile), CheckFile(checkFile), Usage(usage), Run(run) {}

    std::string_view Option; // "--analysis"
    bool WritesFile;         // the option's value is the file written
    TFileCheck CheckFile;    // may be null: any name
    std::string_view Usage;  // the usage's lines, each ending in a line break
    TRun Run;
};

// The modes, in the order the usage lists them.
const std::vector<TTableMode>& TableModes();

// The force and dynamics sheets' given values from the command line; what is absent comes from
// the dimension set's force section or the defaults for the dimensions.
struct TForceOptions {
    std::optional<std::array<double, 5>> Mass;
    std::optional<std::array<double, 3>> Inertia; // J1, J3, J4
    std::optional<double> Resistance;
    bool NoGravity = false;
    std::optional<TWorkingStroke> Working;
    std::optional<double> Delta;
};

struct TTableOptions {
    const TTableMode* Mode = nullptr;      // one of TableModes; null for the window's steps
    double Every = 1;                      // degrees between the rows of the analysis
    bool EveryGiven = false;               // --every named
    double Rpm = 60;                       // crank speed of the analysis, revolutions per minute
    TLengthUnit Unit = TLengthUnit::Metre; // what one model unit is, for the course's sheets
    std::optional<double> PhiDeg;          // the crank angle of the plans, degrees
    std::string OutputFile;                // the plan's or the GIF's file
    int Positions = 12;                    // of the plan
    int FramesPerTurn = 60;                // of the GIF
    int DelayCs = 30;                      // of the GIF's frames, hundredths of a second
    bool CropGif = false;     // the GIF's frames cut to the linkage's extent over the turn
    bool WidthGiven = false;  // --width named: the plan takes it too
    bool HeightGiven = false; // --height named: the plan takes it too
    std::vector<std::pair<TRichagField, std::string>> Fields; // texts at start
    int Steps = 3; // at least the last step that Changes and StripMoves name
    std::int32_t Width = 665;
    std::int32_t Height = 654;
    char Separator = '.';
    std::vector<TFieldChange> Changes;
    std::vector<TStripMove> StripMoves;
    std::optional<std::string> FramesDir;
    bool Clear = true;
    std::string ParamsFile; // the last --params
    // The design commands (--synthesize, --variants) run beside the table of modes: they
    // answer with their own exit status and messages.
    std::optional<TDesignMode> DesignMode;
    TDesignOptions Design;
    bool Help = false;
    bool Version = false;
    TForceOptions Forces;
    std::optional<TForceParams> SetForces; // the force section of the last --params
};

// A dimension set named by --params that cannot be read: the message names the file.
class TParamsFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bad command line: the message names the option.
class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

extern const std::string TableUsage;
extern const char* const TableHeader;

// A real of the table: "%.9g", which tells every single apart, and "nan" for NaN.
std::string TableReal(float value);

// The force sheets' given values: the defaults for the dimensions with the options over them.
TForceParams ForceParamsOf(const TTableOptions& options, const TLinkageDims& dims);

// The plan's size in pixels: 1000 x 750 unless given; one side given alone takes the other in
// the same 4:3 proportion.
struct TPlanSize {
    int Width;
    int Height;
};
TPlanSize PlanSize(const TTableOptions& options);

// The most memory the pixels of a picture the tool makes may take: a GIF's frames, one frame of
// a --frames series, a PNG plan. A larger request is refused before anything is drawn.
constexpr long long PictureMemoryBudget = 1LL << 30;

// Without --steps the run goes to the last step that --at and --strip name, and at least to
// step 3; a --steps that would leave such a step out is a usage error. A picture whose pixels
// would need more than PictureMemoryBudget is a usage error too.
TTableOptions ParseTableOptions(const std::vector<std::string>& args);

// Runs the steps and writes the CSV. Throws what writing a frame throws.
void RunTable(const TTableOptions& options, std::ostream& out);

// The window's texts at start with the options' texts over them.
TRichagTexts StartTexts(const TTableOptions& options);

// The dimensions the analysis reads: the window's texts at start with the options' texts over them.
// A bad field raises EAnalysisInput naming it.
TLinkageDims AnalysisDims(const TTableOptions& options);

// The whole command: 0 on success, 2 on a bad command line (a line naming the option and the
// usage on err, nothing on out), 1 when a frame cannot be written (the error names the frame's
// file; folders the run made for its frames are removed again while they hold no frame) or the
// analysis cannot read a field (one line on err).
int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
