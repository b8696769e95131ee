#include "core/present.h"

#include "core/numberformat.h"
#include "core/translate.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// How each use writes a number: its significant digits (0: the shortest that read back),
// whether it keeps the point whatever the separator asked for, whether it writes them as
// printf's "%.{digits}g" does (trailing zeros dropped, an exponent from 1e6 on) rather than the
// rounded value's shortest digits, and whether whole numbers up to a billion show in full.
struct TUseRule {
    TUse Use;
    int Significant;
    bool KeepsPoint;
    bool AsPrintf;
    bool WholeInFull;
};

constexpr std::array<TUseRule, 8> UseRules = {{
    {TUse::Sheet, 6, false, false, false},
    {TUse::Cell, 6, false, false, false},
    {TUse::Message, 6, false, false, false},
    {TUse::Label, 4, false, false, false},
    {TUse::Estimate, 3, false, false, false},
    {TUse::Box, 6, false, true, true},
    {TUse::File, 0, true, false, false},
    {TUse::Data, 9, true, true, false},
}};

const TUseRule& RuleOf(TUse use) {
    for (const TUseRule& rule : UseRules)
        if (rule.Use == use)
            return rule;
    return UseRules[0];
}

struct TQuantityUnit {
    TQuantity Quantity;
    const char* Unit; // translated in the context "Quantities"; nullptr: the chosen length unit
};

constexpr std::array<TQuantityUnit, 15> QuantityUnits = {{
    {TQuantity::Length, nullptr},
    {TQuantity::Angle, MarkText("Quantities", "°")},
    {TQuantity::Velocity, MarkText("Quantities", "м/с")},
    {TQuantity::AngularVelocity, MarkText("Quantities", "рад/с")},
    {TQuantity::Acceleration, MarkText("Quantities", "м/с²")},
    {TQuantity::AngularAcceleration, MarkText("Quantities", "рад/с²")},
    {TQuantity::Force, MarkText("Quantities", "Н")},
    {TQuantity::Moment, MarkText("Quantities", "Н·м")},
    {TQuantity::Mass, MarkText("Quantities", "кг")},
    {TQuantity::MomentOfInertia, MarkText("Quantities", "кг·м²")},
    {TQuantity::Energy, MarkText("Quantities", "Дж")},
    {TQuantity::Time, MarkText("Quantities", "с")},
    {TQuantity::Ratio, ""},
    {TQuantity::Count, ""},
    {TQuantity::SheetLength, MarkText("Quantities", "мм")},
}};

std::string WithSeparator(std::string text, char separator) {
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = separator;
    return text;
}

// printf's "%.{significant}g" without the process's locale.
std::string General(double value, int significant) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, significant);
    return std::string(text, result.ptr);
}

// The value rounded to so many significant digits.
double Rounded(double value, int significant) {
    const std::string text = General(value, significant);
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

} // namespace

std::string PresentNumber(double value, TUse use, char separator) {
    const TUseRule& rule = RuleOf(use);
    const char sign = rule.KeepsPoint ? '.' : separator;
    if (rule.WholeInFull && std::fabs(value) <= 1e9 && value == std::floor(value))
        return value == 0 ? "0" : PresentFixed(value, 0, sign);
    if (rule.AsPrintf)
        return WithSeparator(General(value, rule.Significant), sign);
    if (rule.Significant == 0 || !std::isfinite(value))
        return FormatNumber(value, sign);
    // The rounded value's shortest digits: "0.8" for a single 0.8, plain for 1e-4 up to 1e15.
    return FormatNumber(Rounded(value, rule.Significant), sign);
}

std::string DataCell(double value) {
    std::string cell;
    AppendDataCell(cell, value);
    return cell;
}

void AppendDataCell(std::string& row, double value) {
    // TUse::Data's rule: printf's digits, the point kept, no whole numbers in full.
    if (std::isnan(value))
        return;
    if (std::isinf(value)) {
        row += value > 0 ? "inf" : "-inf";
        return;
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                      RuleOf(TUse::Data).Significant);
    row.append(text, result.ptr);
}

std::string PresentFixed(double value, int decimals, char separator) {
    if (!std::isfinite(value))
        return General(value, 1);
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return WithSeparator(std::string(text, result.ptr), separator);
}

std::string ShownDecimal(std::string text, char separator) {
    return WithSeparator(std::move(text), separator);
}

std::string QuantityUnit(TQuantity quantity, TLengthUnit unit) {
    for (const TQuantityUnit& row : QuantityUnits)
        if (row.Quantity == quantity)
            return row.Unit == nullptr ? LengthUnitName(unit) : Translate("Quantities", row.Unit);
    return "";
}

std::string PresentValue(double value, TQuantity quantity, TUse use, char separator,
                         TLengthUnit unit) {
    const std::string number = quantity == TQuantity::Count
                                   ? PresentFixed(std::round(value), 0, separator)
                                   : PresentNumber(value, use, separator);
    const std::string shown = QuantityUnit(quantity, unit);
    if (shown.empty())
        return number;
    return number + (quantity == TQuantity::Angle ? "" : " ") + shown;
}

std::string ColumnHeading(const std::string& name, TQuantity quantity, TLengthUnit unit) {
    const std::string shown = QuantityUnit(quantity, unit);
    return shown.empty() ? name : name + ", " + shown;
}
