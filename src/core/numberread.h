// How every number box of every window reads what the user typed: "," and "." both stand for
// the decimal sign, spaces around the number are ignored, and the whole text must be the number
// (nothing is cut off, no digits are dropped); what cannot be taken is refused with the box's
// caption and its range. Also how the boxes show a number back, with the window's separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number the text holds, or nothing: not a number, something left over, or not finite.
std::optional<double> ReadTypedNumber(std::string_view text);

// What a box accepts: from Low to High, each end in or out.
struct TNumberRange {
    double Low = 0;
    double High = 0;
    bool LowOpen = false;  // Low itself refused
    bool HighOpen = false; // High itself refused
    bool Whole = false;    // whole numbers only

    bool Holds(double value) const;
    // "от 0.01 до 1000000", "больше 0 и меньше 1", "целое от 0 до 11"; `separator` in the
    // numbers.
    std::string Described(char separator) const;
};

// The number of a box inside its range; else an Exception naming the caption, the text and the
// range ("Неверное значение «n, об/мин»: «0» (нужно число от 0.01 до 1000000)").
double ReadTypedNumber(std::string_view text, std::string_view caption, const TNumberRange& range,
                       char separator = '.');

// A number as the boxes show it: at most six significant digits, plain where that is short,
// with the separator given.
std::string ShownNumber(double value, char separator);
