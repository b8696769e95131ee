// The one way a value becomes text, for every reader: a person looking at a window, a sheet, a
// table or a message, or a program reading a file back. A use decides the digits and the sign:
// what a person reads takes the run's decimal sign and as many significant digits as the use
// allows (so that a single-precision value shows "0.8", never "0.800000012"); a file takes the
// point whatever the run's sign, with the digits its readers rely on. A value's kind gives its
// unit: lengths in the unit the user picked, everything else in SI. No Qt.
#pragma once

#include "core/lengthunit.h"

#include <numbers>
#include <string>

// Who reads the text. What a person reads is the value rounded to the use's significant digits,
// written with its shortest digits in plain form from 1e-4 up to 1e15 ("1234570", "0.8") and
// with an exponent outside ("1.5e-07"), with the separator given.
enum class TUse {
    Sheet,    // a figure on a sheet or in a window's summary: 6 significant digits
    Cell,     // a cell of a table shown for a person: 6 significant digits
    Message,  // a value quoted in a message: 6 significant digits
    Label,    // where room is short (a crowded table of a sheet): 4 significant digits
    Estimate, // a figure known only roughly (the memory a picture would take): 3 significant digits
    Box,      // a number box's text: whole numbers up to a billion in full, others as printf's
              // "%.6g" writes them ("0.25", "1.5e+07")
    File,     // a value a file keeps and reads back as the same double: the shortest digits, "."
    Data,     // a cell of a data file (CSV): 9 significant digits, as printf's "%.9g" in C, "."
};

// What a value is, and so its unit.
enum class TQuantity {
    Length,              // the chosen length unit: "м", "см", ...
    Angle,               // degrees: "°"
    Velocity,            // "м/с"
    AngularVelocity,     // "рад/с"
    Acceleration,        // "м/с²"
    AngularAcceleration, // "рад/с²"
    Force,               // "Н"
    Moment,              // "Н·м"
    Mass,                // "кг"
    MomentOfInertia,     // "кг·м²"
    Energy,              // "Дж"
    Time,                // "с"
    Ratio,               // no unit
    Count,               // no unit, a whole number
    SheetLength,         // a length on a drawing, "мм"
};

// The number alone: "0.8" or "0,8" for a person (the separator given), "0.8" for a file whatever
// the separator. "nan", "inf", "-inf" for the values that are no numbers.
std::string PresentNumber(double value, TUse use, char separator = '.');

// A cell of a data file: the number as TUse::Data writes it, and an empty cell for NaN (no value
// there: the linkage does not assemble, or the figure is undefined).
std::string DataCell(double value);
// The cell as DataCell writes it, added at the end of `row`: a table's rows made without a string
// for every cell.
void AppendDataCell(std::string& row, double value);

// A number with a fixed count of decimals, for an axis's ticks and a table's fixed columns:
// "12.50" or "12,50". Never in exponent form.
std::string PresentFixed(double value, int decimals, char separator = '.');

// A number's text written with "." (a field's text, a file's value) with the separator given.
std::string ShownDecimal(std::string text, char separator);

// The unit a quantity is shown in, in the run's language: "см", "м/с", "°"; "" for a ratio or a
// count.
std::string QuantityUnit(TQuantity quantity, TLengthUnit unit = TLengthUnit::Metre);

// The number and its unit, as a person reads it: "0,8 м", "30°", "1.5".
std::string PresentValue(double value, TQuantity quantity, TUse use, char separator = '.',
                         TLengthUnit unit = TLengthUnit::Metre);

// A table's column heading: "s, м", "φ, °", or the name alone for a ratio or a count.
std::string ColumnHeading(const std::string& name, TQuantity quantity,
                          TLengthUnit unit = TLengthUnit::Metre);

// Degrees and radians, the one pair of conversions (the window's own extended-precision degree
// reading is DegToRad in core/convert, which its rules keep).
constexpr double DegreesPerRadian = 180 / std::numbers::pi;
constexpr double RadiansPerDegree = std::numbers::pi / 180;
constexpr double Degrees(double radians) {
    return radians * DegreesPerRadian;
}
constexpr double Radians(double degrees) {
    return degrees * RadiansPerDegree;
}
