#include "core/numberformat.h"

#include <charconv>
#include <cmath>

namespace {

// The shortest digits of the value in the form asked for.
template <class T> std::string Shortest(T value, std::chars_format form) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, form);
    return std::string(text, result.ptr);
}

} // namespace

std::string FormatNumber(double value, char decimalSeparator, TNumberPrecision precision) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value == 0)
        return "0";
    const double magnitude = std::fabs(value);
    const std::chars_format form = magnitude >= 1e-4 && magnitude < 1e15
                                       ? std::chars_format::fixed
                                       : std::chars_format::scientific;
    std::string text = precision == TNumberPrecision::Single
                           ? Shortest(static_cast<float>(value), form)
                           : Shortest(value, form);
    // The exponent as C prints it: a sign and at least two digits ("1e+20", "1.5e-07").
    if (const auto e = text.find('e'); e != std::string::npos) {
        const char sign = text[e + 1] == '-' ? '-' : '+';
        const std::size_t digits = text[e + 1] == '-' || text[e + 1] == '+' ? e + 2 : e + 1;
        const std::string exponent = text.substr(digits);
        text = text.substr(0, e + 1) + sign + (exponent.size() < 2 ? "0" : "") + exponent;
    }
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = decimalSeparator;
    return text;
}

double ShortestValue(double value, TNumberPrecision precision) {
    if (precision == TNumberPrecision::Double || !std::isfinite(value))
        return value;
    // Read without the C locale's separator, which may be a comma.
    const std::string text = FormatNumber(value, '.', precision);
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}
