// Text to number and number to text, with the program's exact rules. No Qt.
#pragma once

#include "core/fpu.h"

#include <cstdint>
#include <string>
#include <string_view>

// The integer value of a text. Leading spaces (character 32 only) are skipped; then either a
// decimal number (optional sign, digits, within the signed 32-bit range) or a hexadecimal one
// ("$", "x", "X", "0x" or "0X", then hex digits, no sign, all 32 bits, two's complement).
// Anything else raises EConvertError "'%s' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The real value of a text, with the given decimal separator. Leading spaces, optional sign,
// digits with an optional separator and digits (a lone separator reads 0), an optional exponent
// ("E" or "e", optional sign, digits; missing digits count as 0; a digit after the exponent's
// magnitude has reached 500 fails), trailing spaces. The value must lie in the extended range.
// Anything else raises EConvertError "'%s' is not a valid floating point value".
Extended StrToFloat(std::string_view text, char decimalSeparator);

// Degrees to radians: times 3.141592653589793, then times 1/180, both at extended precision.
// A finite value whose radians overflow on the way raises EOverflow, as a value too large to
// store does; NaN and infinities pass as they are.
Extended DegToRad(Extended degrees);

// The general number format with precision 4 used by the status line: "NAN", "INF", "-INF",
// "0" for either zero; otherwise four significant digits, trailing zeros dropped, in plain
// notation for decimal exponents from -3 to 4 and in "d.dddEn" notation outside them.
std::string FloatToStrF(Extended value, char decimalSeparator);

// The decimal separator of the user's locale setting (LC_NUMERIC from the environment; the process
// locale is left alone): its first character, "." when none is set or when that character is not
// ASCII, since a lone byte of a longer character could never be typed or shown.
char LocaleDecimalSeparator();
