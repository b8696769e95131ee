// A student's own values checked against the program's: what they found at a position of the
// course (by the plans, the force sheet, the flywheel) is within the allowed error of the value
// the program computes there, or beyond it. One row per value a student may check.
//
// Magnitudes are compared: a sheet's signs follow its own drawing, and the course checks the
// sizes. The error is relative to the program's value, in %. Where the program's value is zero
// (a slider at rest at an extreme, say) an error relative to it means nothing: there the error is
// taken relative to the value's largest magnitude over the turn, and the verdict says so.
#pragma once

#include "analysis/allowederror.h"
#include "analysis/forces.h"
#include "analysis/scales.h"
#include "core/present.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TCheckQuantity {
    const char* Code;    // its name in the table of a check: "v_C"
    const char* Caption; // as a sheet writes it: "v_C", "Мур" (context "StudentCheck")
    TQuantity Quantity;
    bool AtPosition; // false: a figure of the whole turn (the flywheel)
    // A vector's length on a plan in mm (TQuantity::SheetLength): the plan's scale it is drawn
    // at; the length is the vector's magnitude over the scale.
    TScaleKind Scale = TScaleKind::Length;
};

// Every value a student may check, in the order a window lists them.
const std::vector<TCheckQuantity>& CheckQuantities();
// The row of a code, or null.
const TCheckQuantity* CheckQuantity(std::string_view code);

// What the program's values are computed from.
struct TCheckInput {
    TLinkageDims Dims;
    TForceParams Given;
    double Rpm = 60;
    TLengthUnit Unit = TLengthUnit::Metre;
    std::optional<double> Delta; // for the flywheel
    // The student's scales for the lengths on the plans; where one is not given, the one the
    // program's sheet takes at the crank angle (degrees), when there is a sheet to ask.
    TCourseScales Scales;
    std::function<std::optional<double>(TScaleKind, double phiDeg)> SheetScale;
};

enum class TCheckOutcome {
    Within,  // the error is at most the allowed one
    Beyond,  // more than the allowed error
    NoValue, // the program has no value there (the linkage does not assemble, no δ)
};

struct TCheckVerdict {
    TCheckOutcome Outcome = TCheckOutcome::NoValue;
    double Program = 0;          // the program's magnitude
    double ErrorPercent = 0;     // |typed| against it
    bool AgainstLargest = false; // the program's value is zero here: relative to the turn's largest
    std::string Reason;          // why there is no value
};

// The program's value of a quantity at a crank angle (degrees), signed as the analyses give it (a
// length on a plan: at the scale of the input); nothing where it has none (Reason says why).
std::optional<double> ProgramValue(const TCheckInput& input, const TCheckQuantity& quantity,
                                   double phiDeg, std::string* reason = nullptr);

// The verdict on a typed value at a crank angle with the allowed error in %.
TCheckVerdict CheckValue(const TCheckInput& input, const TCheckQuantity& quantity, double phiDeg,
                         double typed, double allowedPercent);
