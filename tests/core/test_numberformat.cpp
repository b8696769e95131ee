/*
 * Checks number formatting in two ways: against a table of exact texts, and by parsing back the
 * texts of pseudo-random values in both precisions.
 */
#include "core/numberformat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct TFormatCase {
    double value;
    char separator;
    TNumberPrecision precision;
    const char* text;
};

TEST(NumberFormat, ShortestPlainDigitsWithinTheRangeExponentOutside) {
    constexpr auto D = TNumberPrecision::Double;
    constexpr auto S = TNumberPrecision::Single;
    // Plain digits run from 1e-4 up to but not including 1e15; 9.99e-5 and 1e15 already take an
    // exponent. Negative zero loses its sign. The same 4.2f needs 16 digits as a double but two as
    // a single.
    const TFormatCase cases[] = {
        {-240, '.', D, "-240"},
        {-240, '.', S, "-240"},
        {0.05, '.', D, "0.05"},
        {0.1 + 0.2, '.', D, "0.30000000000000004"},
        {double(4.2f), '.', D, "4.199999809265137"},
        {double(4.2f), '.', S, "4.2"},
        {double(-0.1f), ',', S, "-0,1"},
        {1.5, ',', D, "1,5"},
        {1e-4, '.', D, "0.0001"},
        {9.99e-5, '.', D, "9.99e-05"},
        {123456789012345, '.', D, "123456789012345"},
        {999999999999999.9, '.', D, "999999999999999.9"},
        {1e15, '.', D, "1e+15"},
        {-2.5e20, ',', D, "-2,5e+20"},
        {1e-300, '.', D, "1e-300"},
        {0.0, '.', D, "0"},
        {-0.0, '.', D, "0"},
        {std::numeric_limits<double>::quiet_NaN(), '.', D, "nan"},
        {-std::numeric_limits<double>::infinity(), '.', D, "-inf"},
    };
    for (const TFormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.separator, c.precision), c.text) << c.value;
}

// Every text reads back as the very value, over values of every magnitude and many digits.
TEST(NumberFormat, TextsReadBackExactly) {
    // The fixed seed gives the same sequence on each run, so a failing value comes up again.
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        double value;
        std::uint64_t bits = state;
        // Random bits taken as a double spread the values over the whole exponent range; NaN and
        // infinity are skipped.
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        for (const TNumberPrecision precision :
             {TNumberPrecision::Double, TNumberPrecision::Single}) {
            const double held =
                precision == TNumberPrecision::Double ? value : double(float(value));
            // A finite double can be too large for a single and is then left out for that
            // precision.
            if (!std::isfinite(held))
                continue;
            const std::string text = FormatNumber(held, '.', precision);
            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            // A single's text need match only after rounding to float: 4.2f gives "4.2", which
            // parses to 4.2, not to the held 4.199999809265137.
            if (precision == TNumberPrecision::Double)
                ASSERT_EQ(back, held == 0 ? 0.0 : held) << text;
            else
                ASSERT_EQ(float(back), float(held)) << text;
            // The expected value is the number the text denotes, so for 4.2f it is 4.2 and not the
            // held value.
            EXPECT_EQ(ShortestValue(held, precision), back) << text;
        }
    }
}

} // namespace
