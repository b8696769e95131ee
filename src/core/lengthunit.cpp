/*
 * Answers questions about a length unit from one table: LengthUnitInfo finds the row, and the
 * code, the Russian text and the metres are read from it. ParseLengthUnit searches the same rows
 * the other way, from code to unit.
 */
#include "core/lengthunit.h"

#include "core/translate.h"

const std::array<TLengthUnitInfo, 4> LengthUnits = {{
    {TLengthUnit::Metre, "m", MarkText("LengthUnits", "м"), 1},
    {TLengthUnit::Decimetre, "dm", MarkText("LengthUnits", "дм"), 0.1},
    {TLengthUnit::Centimetre, "cm", MarkText("LengthUnits", "см"), 0.01},
    {TLengthUnit::Millimetre, "mm", MarkText("LengthUnits", "мм"), 0.001},
}};

const TLengthUnitInfo& LengthUnitInfo(TLengthUnit unit) {
    for (const TLengthUnitInfo& info : LengthUnits)
        if (info.Unit == unit)
            return info;
    // A value that matches no row is taken as metres.
    return LengthUnits[0];
}

double MetresPerUnit(TLengthUnit unit) {
    return LengthUnitInfo(unit).Metres;
}

std::optional<TLengthUnit> ParseLengthUnit(std::string_view text) {
    for (const TLengthUnitInfo& info : LengthUnits)
        if (text == info.Code)
            return info.Unit;
    // The match is exact: "MM" or " mm" gives nothing.
    return std::nullopt;
}

const char* LengthUnitCode(TLengthUnit unit) {
    return LengthUnitInfo(unit).Code;
}

const char* LengthUnitRussian(TLengthUnit unit) {
    return LengthUnitInfo(unit).Russian;
}

std::string LengthUnitName(TLengthUnit unit) {
    return Translate("LengthUnits", LengthUnitRussian(unit));
}
