#include "core/convert.h"

#include "core/errors.h"
#include "core/system.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void FailInteger(std::string_view text) {
    throw EConvertError(FormatMessage("'%s' is not a valid integer value", std::string(text)));
}

[[noreturn]] void FailFloat(std::string_view text) {
    throw EConvertError(
        FormatMessage("'%s' is not a valid floating point value", std::string(text)));
}

// The length of a hexadecimal prefix at the start of rest, or 0 when there is none.
std::size_t HexPrefixLength(std::string_view rest) {
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    return 0;
}

// Reads a normalised text ("-123.456e-7") exactly: the nearest extended value.
// Overflow gives an infinity; a value below the extended range gives 0 or a subnormal.
Extended ReadNormalised(const std::string& normalised) {
    return ReadCLongDouble(normalised);
}

// The magnitude of a value as 18 significant decimal digits, the exact expansion rounded half to
// even, and the decimal exponent of its first digit.
struct Decimal18 {
    std::string digits;
    int exponent = 0; // the value is d1.d2d3... * 10^exponent
};

Decimal18 ToDecimal18(Extended magnitude) {
    // The C library expands the value exactly and rounds in the current (nearest-even) mode.
    // Only the digits and the exponent are read, so the locale's radix character does not matter.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    Decimal18 result;
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (IsDigit(*p))
            result.digits.push_back(*p);
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);

    if (const std::size_t prefix = HexPrefixLength(rest)) {
        rest.remove_prefix(prefix);
        if (rest.empty())
            FailInteger(text);
        std::uint32_t value = 0;
        for (const char c : rest) {
            const int digit = HexDigitValue(c);
            if (digit < 0 || value > 0x0FFFFFFFu)
                FailInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        FailInteger(text);
    // The magnitude may reach 2^31 for a negative value only.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (const char c : rest) {
        if (!IsDigit(c))
            FailInteger(text);
        value = value * 10 + (c - '0');
        if (value > limit)
            FailInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

Extended StrToFloat(std::string_view text, char decimalSeparator) {
    std::size_t at = 0;
    const auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
    const auto atEnd = [&] { return at >= text.size(); };

    while (!atEnd() && peek() == ' ')
        ++at;

    std::string normalised;
    if (!atEnd() && (peek() == '+' || peek() == '-'))
        normalised.push_back(text[at++]);

    bool hasNumber = false;
    std::string mantissa;
    while (!atEnd() && IsDigit(peek())) {
        mantissa.push_back(text[at++]);
        hasNumber = true;
    }
    if (!atEnd() && peek() == decimalSeparator) {
        ++at;
        hasNumber = true;
        mantissa.push_back('.');
        while (!atEnd() && IsDigit(peek()))
            mantissa.push_back(text[at++]);
    }
    if (!hasNumber)
        FailFloat(text);
    normalised += "0" + mantissa; // "0" keeps ".5" and "." readable

    if (!atEnd() && (peek() == 'E' || peek() == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (!atEnd() && (peek() == '+' || peek() == '-'))
            negativeExponent = text[at++] == '-';
        int exponent = 0;
        while (!atEnd() && IsDigit(peek())) {
            if (exponent >= 500)
                FailFloat(text);
            exponent = exponent * 10 + (text[at++] - '0');
        }
        normalised += negativeExponent ? "e-" : "e";
        normalised += std::to_string(exponent);
    }

    while (!atEnd() && peek() == ' ')
        ++at;
    if (!atEnd())
        FailFloat(text);

    const Extended value = ReadNormalised(normalised);
    if (std::isinf(value))
        FailFloat(text);
    return value;
}

Extended DegToRad(Extended degrees) {
    const Extended radians = degrees * Pi * (1.0L / 180);
    // A huge degree value overflows the extended range at the product with pi.
    if (std::isinf(radians) && std::isfinite(degrees))
        throw EOverflow();
    return radians;
}

std::string FloatToStrF(Extended value, char decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    const Decimal18 decimal = ToDecimal18(std::fabs(value));

    // Four significant digits, rounded up when the fifth is 5 or more.
    std::string digits = decimal.digits.substr(0, 4);
    int exponent = decimal.exponent + 1; // the value is 0.d1d2... * 10^exponent
    if (decimal.digits[4] >= '5') {
        int i = 3;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1'); // "10000": the zeros go below
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    const int kept = static_cast<int>(digits.size());
    if (exponent > 4 || exponent < -3) {
        text += digits[0];
        if (kept > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent >= 1) {
        text += digits.substr(0, exponent);
        if (kept < exponent)
            text.append(exponent - kept, '0');
        if (kept > exponent) {
            text += decimalSeparator;
            text += digits.substr(exponent);
        }
    } else {
        text += '0';
        text += decimalSeparator;
        text.append(-exponent, '0');
        text += digits;
    }
    return text;
}

char LocaleDecimalSeparator() {
    const char separator = UserDecimalSeparator();
    // A separator outside ASCII would be one byte of a longer character: no text could hold it.
    const auto code = static_cast<unsigned char>(separator);
    if (code == 0 || code >= 0x80)
        return '.';
    return separator;
}
