// The one way the program writes a number as text: the shortest digits that read back as the
// same value, in plain positional form for magnitudes from 1e-4 up to 1e15 and with an exponent
// ("1.5e-07", "2e+20") only outside them, with the decimal separator asked for.
#pragma once

#include <string>

// How exactly the text must read back: as the same double, or as the same single-precision
// value (what the window's fields hold; the value must then be one).
enum class TNumberPrecision { Double, Single };

// "-240", "0.05", "4.2" (single), "1234567.25", "1e+20"; "nan", "inf", "-inf" for the values
// that are no numbers. Zero is "0" whatever its sign.
std::string FormatNumber(double value, char decimalSeparator = '.',
                         TNumberPrecision precision = TNumberPrecision::Double);

// The value the text FormatNumber gives reads back as: the value itself in double precision;
// in single, the double nearest the single value's shortest digits (4.199999809265137 becomes
// 4.2), so that a writer that prints doubles shows those digits.
double ShortestValue(double value, TNumberPrecision precision);
