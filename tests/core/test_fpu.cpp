/*
 * Pins down how extended-precision values are stored as single, divided, truncated to integers and
 * passed to the mathematical functions. The type rules are checked at compile time by static
 * assertions, the numbers at run time. The tests of the mathematical functions share a fixture
 * that hands one list of reports to asin and sqrt. A test expecting a report empties that list
 * before the call and compares it afterwards, while a test expecting silence checks that it is
 * still empty at the end.
 */
#include "core/errors.h"
#include "core/fpu.h"
#include "reports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended QuietNaN = std::numeric_limits<Extended>::quiet_NaN();

// Arithmetic on stored reals is extended; only a float or StoreSingle makes a stored real.
static_assert(std::is_same_v<decltype(Single{} - Single{}), Extended>);
static_assert(std::is_same_v<decltype(Single{} * Single{}), Extended>);
static_assert(std::is_same_v<decltype(Single{} / 2.0f), Extended>);
static_assert(std::is_same_v<decltype(-Single{}), Extended>);
// The conversion is implicit, which is what lets the tests below write Single one = 1.0f.
static_assert(std::is_convertible_v<float, Single>);
// Constructibility covers explicit conversions too, so even a written-out Single(x) from a double,
// an extended or an int must fail to compile. An accidental narrowing therefore shows up as a
// build error.
static_assert(!std::is_constructible_v<Single, double>);
static_assert(!std::is_constructible_v<Single, Extended>);
static_assert(!std::is_constructible_v<Single, int>);
// Assignment is checked apart from construction, because an assignment operator could accept a
// type that no constructor takes.
static_assert(!std::is_assignable_v<Single&, Extended>);
static_assert(!std::is_assignable_v<Single&, double>);

TEST(Single, DifferencesAndProductsAreNotRoundedToSingle) {
    const Single one = 1.0f;
    const Single tiny = std::ldexp(1.0f, -30);
    const Single third = 1.0f / 3.0f;
    // In float both would round: 1 - 2^-30 to 1, and the product to the nearest single.
    EXPECT_EQ(one - tiny, 1.0L - std::ldexp(1.0L, -30));
    // The cast on the first factor makes this multiplication extended. Two 24-bit significands
    // give at most 48 bits, which extended holds exactly. On the next line the cast comes after a
    // product already made in float.
    EXPECT_EQ(third * third, static_cast<Extended>(1.0f / 3.0f) * (1.0f / 3.0f));
    EXPECT_NE(third * third, static_cast<Extended>((1.0f / 3.0f) * (1.0f / 3.0f)));
}

TEST(Single, PrintsNineSignificantDigits) {
    EXPECT_EQ(::testing::PrintToString(Single(0.1f)), "0.100000001");
    EXPECT_EQ(::testing::PrintToString(StoreSingle(0.4L)), "0.400000006");
    // The sign bit of a NaN has to survive the narrowing, and it is visible in the printed text.
    EXPECT_EQ(::testing::PrintToString(StoreSingle(-QuietNaN)), "-nan");
}

TEST(StoreSingle, RoundsToNearestSingle) {
    EXPECT_EQ(StoreSingle(0.4L), 0.400000006f);
    EXPECT_EQ(StoreSingle(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    // Straight from extended: a value just above a halfway point rounds up, which a detour
    // through double would lose (1 + 2^-24 + 2^-60 rounds to 1 + 2^-24 in double, then to 1).
    const Extended aboveHalf = 1.0L + std::ldexp(1.0L, -24) + std::ldexp(1.0L, -60);
    // Singles just above 1 are 2^-23 apart, so 1 + 2^-24 is the halfway point, and the extra 2^-60
    // decides for the upper neighbour.
    EXPECT_EQ(StoreSingle(aboveHalf), 1.0f + std::ldexp(1.0f, -23));
}

TEST(StoreSingle, OverflowFailsButSpecialValuesPass) {
    // The largest single is about 3.4e38, so a finite 1e39 has no single to go to. An infinity
    // passes further down because it was infinite before the conversion.
    EXPECT_THROW(StoreSingle(1e39L), EOverflow);
    EXPECT_THROW(StoreSingle(-1e39L), EOverflow);
    EXPECT_THROW(StoreSingle(std::numeric_limits<Extended>::max()), EOverflow);
    EXPECT_TRUE(std::isnan(StoreSingle(QuietNaN)));
    EXPECT_EQ(StoreSingle(Inf), std::numeric_limits<float>::infinity());
    EXPECT_EQ(StoreSingle(-Inf), -std::numeric_limits<float>::infinity());
    // Underflow is no error: 1e-50 is below the smallest subnormal single, about 1.4e-45, and
    // becomes zero, while 1e-40 is above it and stays positive.
    EXPECT_EQ(StoreSingle(1e-50L), 0.0f);
    EXPECT_EQ(StoreSingle(1e-40L), static_cast<float>(1e-40L)); // subnormal
    EXPECT_GT(StoreSingle(1e-40L), 0.0f);
}

TEST(CheckedDivide, ZeroDivisorRules) {
    EXPECT_EQ(CheckedDivide(24, 60), 24.0L / 60);
    EXPECT_THROW(CheckedDivide(1, 0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(-1, -0.0L), EZeroDivide);
    // Zero over zero raises nothing but yields a NaN with its sign bit set. The square root test
    // below builds its signed NaN in this way.
    const Extended invalid = CheckedDivide(0, 0);
    EXPECT_TRUE(std::isnan(invalid));
    EXPECT_TRUE(std::signbit(invalid));
    // An infinite or NaN dividend passes through a zero divisor without an exception, unlike the
    // finite nonzero dividends above.
    EXPECT_EQ(CheckedDivide(Inf, 0), Inf);
    EXPECT_TRUE(std::isnan(CheckedDivide(QuietNaN, 0)));
    try {
        CheckedDivide(5, 0);
        // Reached if the division returns normally; without it the test would pass when no
        // exception came.
        ADD_FAILURE() << "5 / 0 raised nothing";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(e.Message(), "Floating point division by zero");
    }
}

TEST(Truncation, LowThirtyTwoBitsOfTheSixtyFourBitInteger) {
    struct Case {
        Extended value;
        std::int32_t signedValue;
        std::uint32_t unsignedValue;
    };
    // The fraction is dropped towards zero, then the low 32 bits are kept: 1e10 is 2 * 2^32 +
    // 1410065408, and -192 read as unsigned is 2^32 - 192 = 4294967104. The 64-bit integer is
    // signed, so 1e19, above 2^63, gives 0 for both functions although an unsigned one could hold
    // it.
    const Case cases[] = {
        {250.9L, 250, 250u},
        {-100.0L, -100, 4294967196u},
        {-192.603L, -192, 4294967104u},
        {1e10L, 1410065408, 1410065408u},
        {-0.9L, 0, 0u},
        {4294967296.0L + 7, 7, 7u},
        {QuietNaN, 0, 0u},
        {1e19L, 0, 0u},
        {-1e19L, 0, 0u},
        {Inf, 0, 0u},
        {-Inf, 0, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(TruncToInt32(c.value), c.signedValue);
        EXPECT_EQ(TruncToUInt32(c.value), c.unsignedValue);
    }
}

TEST(WrapMul, WrapsInThirtyTwoBits) {
    // The product 2^32 has nothing in its low 32 bits; 2147483647 * 2 = 4294967294 reads as -2
    // when signed.
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(2147483647, 2), -2);
    EXPECT_EQ(WrapMul(-3, 7), -21);
}

// Records the domain-error reports of the functions it calls; asin and sqrt report to it.
class MathLibrary : public ::testing::Test {
protected:
    // The member hides the global function of the same name, so the leading :: is needed to reach
    // the one that takes the reports.
    Extended MathAsin(Extended x) { return ::MathAsin(x, reports); }
    Extended MathSqrt(Extended x) { return ::MathSqrt(x, reports); }
    TRecordedReports reports;
};

TEST_F(MathLibrary, AsinReportsOutsideItsDomain) {
    // A plain quiet NaN counts as a domain error here, whereas the square root lets it through
    // silently.
    for (const Extended x : {1.0000001L, -1.0000001L, QuietNaN, Inf}) {
        reports.clear();
        EXPECT_TRUE(std::isnan(MathAsin(x)));
        EXPECT_EQ(reports, std::vector<std::string>{"asin: DOMAIN error"});
    }
    reports.clear();
    EXPECT_EQ(MathAsin(1.0L), std::asin(1.0L));
    EXPECT_EQ(MathAsin(-1.0L), -std::asin(1.0L));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathLibrary, AsinRoundsItsArgumentToDoubleFirst) {
    // Just above 1 in extended, exactly 1 once rounded to double: no report.
    EXPECT_EQ(MathAsin(1.0L + std::ldexp(1.0L, -60)), std::asin(1.0L));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathLibrary, EveryFunctionRoundsItsArgumentToDoubleFirst) {
    // Each argument lies 2^-60 above a double, a difference that shows in the extended result.
    struct Case {
        const char* name;
        // A std::function, since the sqrt and asin entries are lambdas capturing the fixture for
        // its reports; the others are plain functions.
        std::function<Extended(Extended)> function;
        Extended (*exact)(Extended);
        Extended x;
    };
    const Extended above = std::ldexp(1.0L, -60);
    const Case cases[] = {
        {"sqrt", [this](Extended x) { return MathSqrt(x); }, sqrtl, 1.0L + above},
        {"sin", MathSin, sinl, 0.5L + above},
        {"cos", MathCos, cosl, 0.5L + above},
        {"tan", MathTan, tanl, 0.5L + above},
        {"asin", [this](Extended x) { return MathAsin(x); }, asinl, 0.5L + above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended rounded = static_cast<double>(c.x);
        // Guards the next check: if the extended function gave the same result for both arguments,
        // a missing rounding would go unnoticed. For sqrt the two differ by about 2^-61, and
        // extended values near 1 are 2^-63 apart.
        ASSERT_NE(c.exact(c.x), c.exact(rounded));
        EXPECT_EQ(c.function(c.x), c.exact(rounded));
    }
    EXPECT_EQ(MathSqrt(1.0L + above), 1.0L);
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathLibrary, SqrtReportsNegativesAndSignedNaN) {
    const Extended invalid = CheckedDivide(0, 0);
    // The sign bit decides for a NaN: this one is reported, the positive one below is not.
    // Negative zero is not reported either.
    for (const Extended x : {-1.0L, -1e-300L, invalid}) {
        reports.clear();
        EXPECT_TRUE(std::isnan(MathSqrt(x)));
        EXPECT_EQ(reports, std::vector<std::string>{"sqrt: DOMAIN error"});
    }
    reports.clear();
    EXPECT_TRUE(std::isnan(MathSqrt(QuietNaN)));
    EXPECT_EQ(MathSqrt(4.0L), 2.0L);
    EXPECT_EQ(MathSqrt(-0.0L), 0.0L);
    EXPECT_TRUE(reports.empty());
}

TEST_F(MathLibrary, TrigonometryOfNaNInfinityAndHugeArgumentsIsQuietNaN) {
    // The limit itself is already out of range: 2^53 gives NaN, 2^53 - 1 still gives a number.
    const Extended huge = std::ldexp(1.0L, 53);
    for (const auto function : {MathSin, MathCos, MathTan}) {
        for (const Extended x : {QuietNaN, Inf, -Inf, huge, -huge})
            EXPECT_TRUE(std::isnan(function(x)));
        EXPECT_FALSE(std::isnan(function(huge - 1)));
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(MathSin(0.5L), std::sin(0.5L));
    EXPECT_EQ(MathCos(0.5L), std::cos(0.5L));
    EXPECT_EQ(MathTan(0.5L), std::tan(0.5L));
}

// Sine and cosine at once are the two functions' own numbers to the last bit, whatever the
// angle: signed zeros, the reduction of large angles, the quiet NaN past the range.
TEST_F(MathLibrary, SineAndCosineAtOnceAreTheSameBits) {
    const Extended huge = std::ldexp(1.0L, 53);
    const auto bits = [](Extended x) {
        // An extended value occupies ten bytes and the rest of its storage is padding, which must
        // stay out of the comparison. Comparing bytes also tells 0 from -0, which == does not.
        unsigned char b[10];
        std::memcpy(b, &x, sizeof b);
        return std::vector<unsigned char>(b, b + sizeof b);
    };
    for (const Extended x : {0.0L, -0.0L, 0.5L + std::ldexp(1.0L, -60), -1.0L, 3.14159265358979L,
                             1e5L, -123456.789L, huge - 1, 1e-300L, huge, Inf, QuietNaN}) {
        SCOPED_TRACE(static_cast<double>(x));
        const TSinCos both = MathSinCos(x);
        // For a NaN it is enough that both results are NaN; their bits are not compared.
        if (std::isnan(MathSin(x))) {
            EXPECT_TRUE(std::isnan(both.Sin) && std::isnan(both.Cos));
            continue;
        }
        EXPECT_EQ(bits(both.Sin), bits(MathSin(x)));
        EXPECT_EQ(bits(both.Cos), bits(MathCos(x)));
    }
    EXPECT_TRUE(reports.empty());
}

} // namespace
