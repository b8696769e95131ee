// Dimension sets: the window's thirteen step fields, its interval field and its trail check box
// in a small UTF-8 JSON file (".richag"), so that a variant can be handed out and opened on any
// machine. Numbers are written with "." in the file whatever the machine's separator.
#pragma once

#include "analysis/forces.h"
#include "analysis/givenvalues.h"
#include "analysis/linkmotion.h"
#include "analysis/scales.h"
#include "analysis/userinput.h"
#include "core/errors.h"
#include "model/limits.h"
#include "model/step.h"

#include <QByteArray>
#include <QJsonParseError>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

// The version this program writes; it reads this one and every earlier one. A key that an
// earlier version lacks keeps its default here, and optional keys may be left out of any file;
// each key is one row of the reader's table (dimensionset.cpp).
constexpr int DimensionSetVersion = 1;
// A set is a few hundred bytes; anything far larger is not one.
constexpr qint64 DimensionSetMaxBytes = 64 * 1024;

struct TDimensionSet {
    TRichagTexts Fields = DefaultRichagTexts(); // by TRichagField, with the machine's separator
    std::string Interval = std::string(RichagIntervalField.Default); // Edit1
    bool Clear = true; // CB1: each step starts on a clean picture (false: a trail)
    std::string DescriptionRu;
    std::string DescriptionEn;
    // What one model unit is in the course analyses: the optional key "unit" ("m", "dm", "cm",
    // "mm"); a set without it is in metres, and a set in metres is written without it.
    TLengthUnit Unit = TLengthUnit::Metre;
    // The force sheet's given values: the optional section "forces" ({"m": [m1..m5] kg, "J":
    // [JS1, JS3, JS4] kg m^2, "F": N, "gravity": true or false, "working": "slow", "increasing" or
    // "decreasing"}); without it the sheets take their defaults for the dimensions.
    std::optional<TForceParams> Forces;
    // Which of them the user typed: the section's optional list "following" names the values
    // that follow their defaults (as "m2", "JS1", "F"); a section without it has every value
    // typed. The lists above hold every value either way, as the dimensions gave them.
    TGivenTyped ForcesTyped = AllGivenTyped;
    // The crank speed n, rpm: the optional key "rpm" (the one rule of model/limits.h); a set
    // without it has n = 60 and a set with n = 60 is written without it.
    double Rpm = DefaultCrankSpeed;
    // The coefficient of fluctuation delta: the optional key "delta", at least 1e-6 and below 1;
    // 0.05 without it and written only when it is another.
    double Delta = DefaultFluctuation;
    // The flywheel disc's diameter, m: the optional key "disc", written only when given.
    std::optional<double> DiscDiameter;
    // The explanatory note's title page: the optional section "title" ({"student": text,
    // "group": text, "teacher": text, "variant": text}, each key optional), written only when a
    // field is given.
    TNoteTitle Title;
    // The error a student's check allows, %: the optional key "allowed_error", above 0 up to 100;
    // 5 without it and written only when it is another.
    double AllowedError = DefaultAllowedError;
    // The student's scales: the optional section "scales" ({"l": m/mm, "v": (m/s)/mm, "a":
    // (m/s^2)/mm, "f": N/mm, "j": kg m^2/mm, "e": J/mm, each positive; "h1", "h2": the diagrams'
    // poles in mm, 5 to 100; each key optional); a scale left out is the round value that fits
    // (a pole, the one that fits), and the section is written only when one is typed.
    TCourseScales Scales;
    // The design from K and H the dimensions came from: the optional section "synthesis"
    // ({"K": above 1, "H": above 0 in the set's unit, "free": two names of the dimensions the
    // design may change, as ["a", "L2"]}), written only when the dimensions are still the ones
    // the design gave.
    std::optional<TSynthesisRecord> Synthesis;

    bool operator==(const TDimensionSet&) const = default;
};

// What is wrong with a text that is not JSON, in the run's language ("незакрытый объект").
std::string JsonErrorText(const QJsonParseError& error);

// The text as a message shows it: control characters (NUL among them) as \u00XX escapes, and
// the bidirectional controls (U+202E and its kin) as \u202e and so on, so that none turns the
// text of a box around.
std::string EscapedText(const std::string& text);

// The force sheet's given values as a set stores them (and reads them back): a value held in
// single precision with its shortest digits, any other exactly.
TForceParams ForceParamsAsStored(TForceParams params);

// The first key that appears twice in one object of a valid JSON text, or nothing (the JSON
// reader keeps the last of them without a word).
std::optional<std::string> DuplicateKey(const QByteArray& bytes);

// A file that is not a dimension set: the message names the file and what is wrong.
class EDimensionSetError : public Exception {
    using Exception::Exception;
};

// Reads a set from the file's bytes; `fileName` only names it in messages. Real values are
// given the machine's decimal separator.
TDimensionSet ParseDimensionSet(const QByteArray& bytes, const std::string& fileName,
                                char decimalSeparator);
// The file's bytes for a set whose texts use the machine's separator. A field that is not a
// number of its kind raises EDimensionSetError naming it.
QByteArray FormatDimensionSet(const TDimensionSet& set, char decimalSeparator);

// Reads the file (at most DimensionSetMaxBytes); only a regular file, so that a FIFO or a
// device is refused rather than waited on. A field the window would refuse (the step's reading
// by its kind, single precision included; the interval's rule) is refused naming its key and
// caption; so is a key given twice.
TDimensionSet ReadDimensionSetFile(const std::string& fileName, char decimalSeparator);
// Writes the file through the program's safe write.
void WriteDimensionSetFile(const TDimensionSet& set, const std::string& fileName,
                           char decimalSeparator);
