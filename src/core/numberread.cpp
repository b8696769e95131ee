/*
 * Turns typed text into a checked number, and a number back into the text a box shows. The
 * one-argument ReadTypedNumber only parses; the overload with a range calls it, asks
 * TNumberRange::Holds, and on either failure throws a message built with Described, whose bounds
 * go through ShownNumber.
 */
#include "core/numberread.h"

#include "core/errors.h"
#include "core/present.h"
#include "core/translate.h"

#include <charconv>
#include <cmath>

namespace {

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<double> ReadTypedNumber(std::string_view text) {
    while (!text.empty() && Space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Space(text.back()))
        text.remove_suffix(1);
    std::string plain(text);
    // from_chars takes no leading plus, so one is dropped here; what follows must start the number
    // at once: "+5" reads as 5, "++5" and "+ 5" as nothing.
    if (!plain.empty() && plain.front() == '+')
        plain.erase(0, 1);
    if (plain.empty() || plain.front() == '+' || plain.front() == ' ')
        return std::nullopt;
    // Commas turn into points wherever they stand, so "1,000" reads as 1, and "1,234,5" is refused
    // because parsing stops at the second point.
    for (char& c : plain)
        if (c == ',')
            c = '.';
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the finite check; a stop before the end means
    // something was left over, as in "12mm".
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool TNumberRange::Holds(double value) const {
    if (!std::isfinite(value))
        return false;
    if (Whole && value != std::floor(value))
        return false;
    const bool aboveLow = LowOpen ? value > Low : value >= Low;
    const bool belowHigh = HighOpen ? value < High : value <= High;
    return aboveLow && belowHigh;
}

std::string TNumberRange::Described(char separator) const {
    const std::string low = ShownNumber(Low, separator);
    const std::string high = ShownNumber(High, separator);
    const char* pattern = !LowOpen && !HighOpen ? MarkText("NumberRange", "от %1 до %2")
                          : !LowOpen ? MarkText("NumberRange", "не меньше %1 и меньше %2")
                          : !HighOpen ? MarkText("NumberRange", "больше %1 и не больше %2")
                                      : MarkText("NumberRange", "больше %1 и меньше %2");
    const std::string bounds = FillText(Translate("NumberRange", pattern), {low, high});
    return Whole ? FillText(Translate("NumberRange", "целое %1"), {bounds}) : bounds;
}

double ReadTypedNumber(std::string_view text, std::string_view caption, const TNumberRange& range,
                       char separator) {
    const std::optional<double> value = ReadTypedNumber(text);
    if (!value || !range.Holds(*value))
        throw Exception(FillText(
            range.Whole ? Translate("NumberRange", "Неверное значение «%1»: «%2» (нужно %3)")
                        : Translate("NumberRange", "Неверное значение «%1»: «%2» (нужно число %3)"),
            {caption, text, range.Described(separator)}));
    return *value;
}

std::string ShownNumber(double value, char separator) {
    // The text may be rounded: 0.1234567 shows as "0.123457".
    return PresentNumber(value, TUse::Box, separator);
}
