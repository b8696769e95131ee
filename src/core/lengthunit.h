// The length units a linkage's dimensions may be given in, as a table. No Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What one model unit is, in the course analyses: one row each in LengthUnits, in the order the
// windows offer them.
enum class TLengthUnit { Metre, Decimetre, Centimetre, Millimetre };
struct TLengthUnitInfo {
    TLengthUnit Unit;
    const char* Code;    // as options and files spell it: "m", "dm", "cm", "mm"
    const char* Russian; // as the Russian windows show it: "м", "дм", "см", "мм" (the source of
                         // its translation in the context "LengthUnits")
    double Metres; // metres in one unit
};
extern const std::array<TLengthUnitInfo, 4> LengthUnits;
const TLengthUnitInfo& LengthUnitInfo(TLengthUnit unit);
double MetresPerUnit(TLengthUnit unit);                            // 1, 0.1, 0.01, 0.001
std::optional<TLengthUnit> ParseLengthUnit(std::string_view text); // "m", "dm", "cm", "mm"
const char* LengthUnitCode(TLengthUnit unit);                      // "m", "dm", "cm", "mm"
const char* LengthUnitRussian(TLengthUnit unit);                   // "м", "дм", "см", "мм"
std::string LengthUnitName(TLengthUnit unit); // the same in the run's language: "m" in English
