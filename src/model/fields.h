// The thirteen entry fields the step reads, in one table: each field's control name, the
// window's caption beside it, its text at start and how its text is read. The window builds its
// fields from it; the step, the analysis, the dimension sets and the table tool read by it.
#pragma once

#include "core/fpu.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fields, in the window's order of declaration.
enum class TRichagField {
    NPeriod,
    KolvoPeriodov,
    Speed,
    Ca,
    Cb,
    Cd,
    Clambda,
    CFi0,
    CL1,
    CL2,
    CL3,
    CL22,
    Mashtab,
};
constexpr int RichagFieldCount = 13;

// The thirteen field texts, indexed by TRichagField.
using TRichagTexts = std::array<std::string, RichagFieldCount>;

// How a field's text is read: a whole number; a real stored to single; degrees stored to single
// as radians (the single-precision limit applies to the radians).
enum class TFieldKind { Integer, Real, Degrees };

struct TRichagFieldInfo {
    std::string_view Name;    // the control's name, as options and dimension sets spell it
    std::string_view Caption; // the window's label beside the field, in Russian: read it through
                              // Translate("RichagFields", ...) (CaptionText)
    std::string_view Default; // the window's text at start
    TFieldKind Kind;
};

// The field's caption in the run's language.
std::string CaptionText(const TRichagFieldInfo& info);

// Indexed by TRichagField.
extern const std::array<TRichagFieldInfo, RichagFieldCount> RichagFields;

inline const TRichagFieldInfo& FieldInfo(TRichagField field) {
    return RichagFields[static_cast<int>(field)];
}

// The window's interval field (Edit1): the milliseconds between the animation's ticks. Not one
// of the thirteen: the step never reads it.
extern const TRichagFieldInfo RichagIntervalField;

// The interval field's rule: its text reads as a number (StrToFloat, else EConvertError) of
// milliseconds the window's timer can hold, from 0 up to 2147483647 (else Exception).
void CheckIntervalText(std::string_view text, char decimalSeparator);

// The field of a control name, or nothing.
std::optional<TRichagField> RichagFieldByName(std::string_view name);

// The window's texts at start.
TRichagTexts DefaultRichagTexts();

// A real or degrees field's text read as the step reads it: StrToFloat with the separator, then
// for degrees DegToRad, then stored to single. Raises what those raise (EConvertError,
// EOverflow) for a text the step cannot read.
Single ReadRealField(TRichagField field, std::string_view text, char decimalSeparator);

// Raises what the step raises while reading the field's text by its kind; returns when the step
// reads it.
void CheckFieldText(TRichagField field, std::string_view text, char decimalSeparator);
