// richag-table's options as a table: each option's name, the kind of its value, the numbers it
// takes, the modes that take it, its line of the usage and what it sets; and the one rule by which
// every number of the command line is read.
#pragma once

#include <cmath>
#include <limits>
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
    Forces,
    Dynamics,
    Synthesize,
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

    // "an integer from 2 to 65535", "a number above 0 below 1"; empty for every finite number.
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
};

struct TTableOptions;

// One option of the tool. Set stores the value read into the options (it may refuse a value
// that its kind and range let through, with a TUsageError naming the option).
struct TTableOption {
    using TSet = void (*)(TTableOptions& options, const TOptionValue& value);

    std::string_view Name; // "--every"
    TOptionKind Kind;
    TOptionRange Range;     // of an Integer or Real option
    TModeSet Modes;         // the modes that take it
    std::string_view Value; // the value's name in the usage: "DEG"
    std::string_view Usage; // what it does, with the range of a number
    TSet Set;
};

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
