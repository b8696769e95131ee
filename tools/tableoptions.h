// richag-table's command line: the options as a table (each option's name, the kind of its value,
// the numbers it takes, the modes that take it, its line of the usage and what it sets), the modes
// beside it, the one rule by which every number is read, and the options a command line gives.
#pragma once

#include "analysis/scales.h"

#include "analysis/forces.h"
#include "analysis/givenvalues.h"
#include "analysis/linkmotion.h"
#include "analysis/notetitle.h"
#include "analysis/synthesis.h"
#include "core/language.h"
#include "model/limits.h"
#include "model/step.h"
#include "tabledesign.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What an option's value is: none (a flag), a number, a text or the name of a file or folder.
enum class TOptionKind { Flag, Integer, Real, Text, File };

// The tool's modes, one bit each in an option's set of the modes that take it. Steps is the
// window's steps, run when no mode is asked for.
enum class TModeId {
    Steps,
    Analysis,
    Summary,
    Plan,
    Gif,
    Kinematics,
    Plans,
    Diagrams,
    Forces,
    Dynamics,
    Synthesize,
    Check,
    Note,
    Sheet,
    Variants
};
using TModeSet = unsigned;
constexpr TModeSet ModeBit(TModeId id) {
    return 1u << static_cast<unsigned>(id);
}
constexpr TModeSet operator|(TModeId a, TModeId b) {
    return ModeBit(a) | ModeBit(b);
}
constexpr TModeSet operator|(TModeSet a, TModeId b) {
    return a | ModeBit(b);
}
constexpr TModeSet AllModes = (1u << (static_cast<unsigned>(TModeId::Variants) + 1)) - 1;

// The numbers an Integer or Real option takes. A real lies from Low to High, either end itself
// refused when said; a whole number from WholeLow to WholeHigh, both taken. Ends at infinity
// take every finite number.
struct TOptionRange {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
    bool LowRefused = false;
    bool HighRefused = false;
    long long WholeLow = 0;
    unsigned long long WholeHigh = 0;

    // "целое число от 2 до 65535", "число больше 0 и меньше 1" in the run's language; empty for
    // every finite number.
    std::string Text(bool whole) const;
};
constexpr TOptionRange Reals(double low, double high, bool lowRefused = false,
                             bool highRefused = false) {
    return {low, high, lowRefused, highRefused, 0, 0};
}
constexpr TOptionRange Wholes(long long low, unsigned long long high) {
    return {0, 0, false, false, low, high};
}

// An option's value as read: the text, and for a number option the number within its range.
struct TOptionValue {
    std::string Name; // "--every"
    std::string Text;
    double Real = 0;                 // a Real option's number
    long long Whole = 0;             // an Integer option's number (at most the largest long long)
    unsigned long long Unsigned = 0; // an Integer option's number when it is not negative
    std::string File = {};           // the file's name after the value (FileFollows)
};

struct TTableOptions;

// A text of the tool's tables (marked with MarkText in the context "RichagTable", as every text
// of the tool is) in the run's language.
std::string TableText(std::string_view marked);

// One option of the tool. Set stores the value read into the options (it may refuse a value
// that its kind and range let through, with a TUsageError naming the option). The usage is made
// from the rows alone: each mode's line from the options it takes, each option's line from its
// value's name, what it does, its choices and its range.
struct TTableOption {
    using TSet = void (*)(TTableOptions& options, const TOptionValue& value);
    // The values an option takes when they are few, in the run's language: "m, dm, cm или mm".
    using TChoices = std::string (*)();

    std::string_view Name; // "--every"
    TOptionKind Kind;
    TOptionRange Range;     // of an Integer or Real option; of each number of a Text option's list
    TModeSet Modes;         // the modes that take it
    std::string_view Value; // the value's name in the usage: "DEG"
    std::string_view Usage; // what it does, a marked text (the usage adds the choices and range)
    TSet Set;
    TChoices Choices = nullptr; // said after Usage and in the option's refusals
    TChoices Default = nullptr; // what the run takes without it, said after the range
    TModeSet Needs = 0;         // the modes that cannot run without it (their checks say so)
    bool Repeats = false;       // each one given adds to the ones before
    bool Forces = false;        // one of the force sheet's given values: [FORCES] in a mode's line
    bool FileFollows = false;   // the value is followed by a file's name: --sheet N FILE
};

// The choices of the option named, or "" (an option without choices).
std::string OptionChoices(std::string_view name);

// Every option but the modes' own (each mode's row in TableModes() holds its option) and the
// fields' (--FIELD=TEXT, taken by every mode but --variants), in the order the usage lists them.
const std::vector<TTableOption>& TableOptions();

// The modes that take a field's text (--FIELD=TEXT).
constexpr TModeSet FieldModes = AllModes & ~ModeBit(TModeId::Variants);

// The one rule for a number on the command line: plain decimal digits with an optional '-' in
// front, a decimal point and an exponent; no '+' in front, no spaces, no hexadecimal, no
// infinity or NaN. Reads `text` for the option `name` into a value within the range (whole for
// an Integer option); a TUsageError names the option, the text and the range otherwise.
TOptionValue ReadNumber(const std::string& name, const std::string& text, TOptionKind kind,
                        const TOptionRange& range);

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

// A mode of the tool: its option (the row of the option that asks for it: the window's steps,
// asked for by no option, has an empty name), what it does in the usage (its synopsis is made
// from the options whose rows name it), what it needs beyond its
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
    std::string_view Usage; // what it does, a marked text: the usage's lines below its synopsis
    TCheck Check;           // may be null: nothing beyond the options
    TRun Run;
};

// The modes, in the order the usage lists them; the window's steps first.
const std::vector<TTableMode>& TableModes();

// The force and dynamics sheets' given values from the command line; what is absent comes from
// the dimension set's force section or the defaults for the dimensions.
struct TForceOptions {
    // By the rows of the table of given values (GivenValues): those an option named.
    std::array<std::optional<double>, GivenValueCount> Given;
    bool NoGravity = false;
    std::optional<TWorkingStroke> Working;
    std::optional<TResistanceDiagram> Diagram; // --overrun or --profile
    std::optional<double> Delta;
};

struct TTableOptions {
    const TTableMode* Mode = nullptr; // one of TableModes (the window's steps when none is asked)
    double Every = 1;                 // degrees between the rows of the analysis
    bool EveryGiven = false;          // --every named
    double Rpm = DefaultCrankSpeed;   // crank speed of the analysis, revolutions per minute
    TLengthUnit Unit = TLengthUnit::Metre; // what one model unit is, for the course's sheets
    std::optional<double> PhiDeg;          // the crank angle of the plans, degrees
    std::string OutputFile;                // the plan's or the GIF's file
    int Positions = 12;                    // of the plan, the tables and the plans' sheets
    bool PositionsGiven = false;           // --positions named: a row or a sheet per position
    std::string CheckFile;                 // the student's values to check
    std::optional<double> AllowedError;    // of the check, in % (--allowed)
    std::optional<double> SetAllowedError; // what the last --params gave
    bool ShowProgram = false;              // the check writes the program's values too
    TCourseScales Scales;                  // the drawings' scales (--scale-l, -v, -a, -f, -j, -e)
    TCourseScales SetScales;               // what the last --params gave
    std::optional<double> PoleV, PoleA;    // the diagrams' poles H1 and H2, mm
    std::string SheetFile;                 // the diagrams' sheet, where asked for
    int FramesPerTurn = 60;                // of the GIF
    int DelayCs = 30;                      // of the GIF's frames, hundredths of a second
    bool CropGif = false;     // the GIF's frames cut to the linkage's extent over the turn
    bool WidthGiven = false;  // --width named: the plan takes it too
    bool HeightGiven = false; // --height named: the plan takes it too
    bool StepsGiven = false;  // --steps named
    bool UnitGiven = false;   // --unit named: the dimension set's unit does not count
    bool RpmGiven = false;    // --rpm named: the dimension set's crank speed does not count
    bool ClearGiven = false;  // --no-clear named: the dimension set's trail does not count
    bool DelayGiven = false;  // --delay named: the dimension set's interval does not count
    std::vector<std::pair<TRichagField, std::string>> Fields; // texts at start
    int Steps = 3; // at least the last step that Changes and StripMoves name
    std::int32_t Width = PictureAreaWidth;
    std::int32_t Height = PictureAreaHeight;
    char Separator = '.';
    std::vector<TFieldChange> Changes;
    std::vector<TStripMove> StripMoves;
    std::optional<std::string> FramesDir;
    bool Clear = true;
    std::string ParamsFile; // the last --params
    // What the last --params gave beside its force section: its texts (with "." in them), trail,
    // frame delay, unit and crank speed. An option given on the command line wins over them
    // whatever the order.
    std::vector<std::pair<TRichagField, std::string>> SetFields;
    std::optional<bool> SetClear;
    std::optional<int> SetDelayCs;
    std::optional<TLengthUnit> SetUnit;
    std::optional<double> SetRpm;
    TDesignOptions Design;
    bool Help = false;
    bool Version = false;
    TForceOptions Forces;
    std::optional<TForceParams> SetForces;      // the force section of the last --params
    TGivenTyped SetForcesTyped = AllGivenTyped; // which values of it were typed
    TNoteTitle Title;                           // the note's title page, over the set's
    int Sheet = 1;                              // the course sheet's number
    std::string Paper = "A1";                   // the sheet's paper: whole on A1, else tiles
    std::optional<double> SetDelta;             // the last --params's delta and disc
    std::optional<double> SetDisc;
    std::optional<TNoteTitle> SetTitle;
    // The last --params's design from K and H, and the dimensions its fields give: the note
    // states the design only for those very dimensions.
    std::optional<TSynthesisRecord> SetSynthesis;
    std::optional<TLinkageDims> SetDims;
};

// A dimension set named by --params that cannot be read: the message names the file.
class TParamsFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bad command line: the message names the option.
class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most memory the pixels of a picture the tool makes may take: a GIF's frames, one frame of
// a --frames series, a PNG plan. A larger request is refused before anything is drawn.
constexpr long long PictureMemoryBudget = 1LL << 30;

// The language the command line asks for (the last --lang that names one the tool speaks, read
// as the parser reads its value), Russian otherwise. Raises nothing: a bad command line is
// refused afterwards, in this language.
const TLanguage& TableLanguage(const std::vector<std::string>& args);

// Reads the command line through the table of options: at most one mode; every option one that
// the mode takes; a flag without a value; every number by the one rule within its range. Without
// --steps the run goes to the last step that --at and --strip name, and at least to step 3; a
// --steps that would leave such a step out is a usage error. A picture whose pixels would need
// more than PictureMemoryBudget is a usage error too. Raises TUsageError (naming the option); reads
// no file.
TTableOptions ParseTableOptions(const std::vector<std::string>& args);

// Reads the dimension set the last --params names, once the command line has been found good,
// and puts it under the options: its texts under every field option, its trail, delay, unit,
// crank speed and forces where no option gave them. Raises TParamsFileError.
void ReadParamsFile(TTableOptions& options);
