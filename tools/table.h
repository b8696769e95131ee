// richag-table: the window's step run without a window, printing a CSV row per step and,
// on request, every step's picture as a BMP file.
#pragma once

#include "analysis/forces.h"
#include "analysis/turn.h"
#include "model/step.h"
#include "tabledesign.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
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

// What the tool makes: the window's steps, the analysis of a crank turn, a plan of positions or
// an animated GIF of one turn.
enum class TTableMode {
    Steps,
    Analysis,
    Summary,
    Plan,
    Gif,
    Forces,
    Dynamics,
    Synthesize,
    Variants
};

// The force and dynamics sheets' given values from the command line; what is absent comes from
// the dimension set's force section or the defaults for the dimensions.
struct TForceOptions {
    std::optional<std::array<double, 5>> Mass;
    std::optional<std::array<double, 3>> Inertia; // J1, J3, J4
    std::optional<double> Resistance;
    bool NoGravity = false;
    std::optional<TWorkingStroke> Working;
    TLengthUnit Unit = TLengthUnit::Metre;
    std::optional<double> Delta;
};

struct TTableOptions {
    TTableMode Mode = TTableMode::Steps;
    double Every = 1; // degrees between the rows of the analysis
    bool EveryGiven = false;
    double Rpm = 60;        // crank speed of the analysis, revolutions per minute
    std::string OutputFile; // the plan's or the GIF's file
    int Positions = 12;     // of the plan
    int FramesPerTurn = 60; // of the GIF
    int DelayCs = 30;       // of the GIF's frames, hundredths of a second
    bool SizeGiven = false; // --width or --height named: the plan takes that size too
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
    TDesignOptions Design;
    bool Help = false;
    bool Version = false;
    TForceOptions Forces;
};

// A dimension set named by --params that cannot be read: the message names the file.
class TParamsFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bad command line: the message names the option.
class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

extern const char* const TableUsage;
extern const char* const TableHeader;

// A real of the table: "%.9g", which tells every single apart, and "nan" for NaN.
std::string TableReal(float value);

// The force sheets' given values: the defaults for the dimensions with the options over them.
TForceParams ForceParamsOf(const TTableOptions& options, const TLinkageDims& dims);

// Without --steps the run goes to the last step that --at and --strip name, and at least to
// step 3; a --steps that would leave such a step out is a usage error.
TTableOptions ParseTableOptions(const std::vector<std::string>& args);

// Runs the steps and writes the CSV. Throws what writing a frame throws.
void RunTable(const TTableOptions& options, std::ostream& out);

// The dimensions the analysis reads: the window's texts at start with the options' texts over them.
// A bad field raises EAnalysisInput naming it.
TLinkageDims AnalysisDims(const TTableOptions& options);

// The whole command: 0 on success, 2 on a bad command line (a line naming the option and the
// usage on err, nothing on out), 1 when a frame cannot be written (the error names the frame's
// file; folders the run made for its frames are removed again while they hold no frame) or the
// analysis cannot read a field (one line on err).
int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
