// richag-table: the window's step run without a window, printing a CSV row per step and,
// on request, every step's picture as a BMP file.
#pragma once

#include "analysis/forces.h"
#include "analysis/linkmotion.h"
#include "analysis/turn.h"
#include "model/step.h"
#include "tabledesign.h"
#include "tableoptions.h"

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

// A mode of the tool: its option (the row of the option that asks for it: the window's steps,
// asked for by no option, has an empty name), its lines of the usage, what it needs beyond its
// options and what it does. Every part must be given (the constructor takes them all), so a new
// mode is one complete row of TableModes() and its bit in the rows of the options it takes.
struct TTableMode {
    // What is missing or too much for the mode: raises TUsageError naming the option.
    using TCheck = void (*)(const TTableOptions& options);
    // Writes the mode's output; returns the exit status, a reason on err when it is not 0. A bad
    // field raises EAnalysisInput; a failure to make or write a file raises Exception.
    using TRun = int (*)(const TTableOptions& options, std::ostream& out, std::ostream& err);

    constexpr TTableMode(TModeId id, TTableOption option, std::string_view usage, TCheck check,
                         TRun run)
        : Id(id), Option(option), Usage(usage), Check(check), Run(run) {}

    TModeId Id;
    TTableOption Option;    // its Modes hold this mode alone
    std::string_view Usage; // the usage's lines, each ending in a line break
    TCheck Check;           // may be null: nothing beyond the options
    TRun Run;
};

// The modes, in the order the usage lists them; the window's steps first.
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
    const TTableMode* Mode = nullptr; // one of TableModes (the window's steps when none is asked)
    double Every = 1;                 // degrees between the rows of the analysis
    bool EveryGiven = false;          // --every named
    double Rpm = 60;                  // crank speed of the analysis, revolutions per minute
    TLengthUnit Unit = TLengthUnit::Metre; // what one model unit is, for the course's sheets
    std::optional<double> PhiDeg;          // the crank angle of the plans, degrees
    std::string OutputFile;                // the plan's or the GIF's file
    int Positions = 12;                    // of the plan
    int FramesPerTurn = 60;                // of the GIF
    int DelayCs = 30;                      // of the GIF's frames, hundredths of a second
    bool CropGif = false;     // the GIF's frames cut to the linkage's extent over the turn
    bool WidthGiven = false;  // --width named: the plan takes it too
    bool HeightGiven = false; // --height named: the plan takes it too
    bool StepsGiven = false;  // --steps named
    bool UnitGiven = false;   // --unit named: the dimension set's unit does not count
    bool ClearGiven = false;  // --no-clear named: the dimension set's trail does not count
    bool DelayGiven = false;  // --delay named: the dimension set's interval does not count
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
    // What the last --params gave beside its force section: its texts (with "." in them), trail,
    // frame delay and unit. An option given on the command line wins over them whatever the order.
    std::vector<std::pair<TRichagField, std::string>> SetFields;
    std::optional<bool> SetClear;
    std::optional<int> SetDelayCs;
    std::optional<TLengthUnit> SetUnit;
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

// Reads the command line through the table of options: at most one mode; every option one that
// the mode takes; a flag without a value; every number by the one rule within its range. Without
// --steps the run goes to the last step that --at and --strip name, and at least to step 3; a
// --steps that would leave such a step out is a usage error. A picture whose pixels would need
// more than PictureMemoryBudget is a usage error too. Raises TUsageError (naming the option) or
// TParamsFileError.
TTableOptions ParseTableOptions(const std::vector<std::string>& args);

// Runs the steps and writes the CSV. Throws what writing a frame throws.
void RunTable(const TTableOptions& options, std::ostream& out);

// The window's texts at start with the options' texts over them.
TRichagTexts StartTexts(const TTableOptions& options);

// The dimensions the analysis reads: the window's texts at start with the options' texts over them.
// A bad field raises EAnalysisInput naming it.
TLinkageDims AnalysisDims(const TTableOptions& options);

// The whole command: 0 on success, 2 on a bad command line (a line naming the option and the
// usage on err, nothing on out), 1 when a file or folder cannot be read, made or written (the
// error names it; folders the run made for its frames are removed again while they hold no
// frame), the analysis cannot read a field, or what was printed on out could not be written
// (one line on err). No other status, whatever the input.
int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
