/*
 * Pins how texts become numbers and numbers become texts, with exact expected values and the
 * failures that must be raised. Real numbers are read at extended precision, degrees are converted
 * to radians at that precision, and only the final store rounds to single, so each stage has its
 * own overflow boundary. Reading and formatting take the decimal separator as an argument. The
 * separator's lookup from the user's settings is tested apart, by changing LC_ALL, which those
 * tests must put back because the environment belongs to the whole process.
 */
#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/system.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <langinfo.h>
#include <locale.h>
#endif

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

// ---- Integer texts ----

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value; // nullopt: the text fails
};

// Carries no state: the parameter makes each row of the table a test of its own, so one failing
// text does not hide the others.
class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, ReadsOrFails) {
    const IntCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
        EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
}

// Hexadecimal texts give a 32-bit pattern, so $FFFFFFFF reads as -1 and $80000000 as the minimum,
// while decimal 2147483648 fails for being one past the maximum. The limit is on the value, not on
// the digit count: $000000001 is 1, but $100000000 needs a 33rd bit and fails. Leading spaces are
// skipped and trailing ones refused, a tab does not count as a space, and a sign goes with decimal
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    ::testing::Values(
        IntCase{"60", 60}, IntCase{"  60", 60}, IntCase{"60 ", std::nullopt}, IntCase{"+7", 7},
        IntCase{"-0", 0}, IntCase{"007", 7}, IntCase{"$1F", 31}, IntCase{"0x1f", 31},
        IntCase{"x1F", 31}, IntCase{"X1f", 31}, IntCase{"0X1F", 31}, IntCase{"$FFFFFFFF", -1},
        IntCase{"$80000000", std::numeric_limits<std::int32_t>::min()}, IntCase{"$000000001", 1},
        IntCase{"$100000000", std::nullopt}, IntCase{"2147483647", 2147483647},
        IntCase{"2147483648", std::nullopt},
        IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntCase{"-2147483649", std::nullopt}, IntCase{"99999999999999999999", std::nullopt},
        IntCase{"00000000002147483647", 2147483647}, IntCase{"-$10", std::nullopt},
        IntCase{"+$10", std::nullopt}, IntCase{"1.0", std::nullopt}, IntCase{"", std::nullopt},
        IntCase{"   ", std::nullopt}, IntCase{"+", std::nullopt}, IntCase{"-", std::nullopt},
        IntCase{"$", std::nullopt}, IntCase{"0x", std::nullopt}, IntCase{"$1G", std::nullopt},
        IntCase{"\t60", std::nullopt}, IntCase{"- 6", std::nullopt}, IntCase{"6 0", std::nullopt},
        IntCase{"0", 0}));

TEST(StrToInt, FailureMessageQuotesTheText) {
    try {
        StrToInt(" 1.0");
        FAIL() << "no failure";
    } catch (const EConvertError& e) {
        // The quoted text keeps its leading space, so the message shows what was typed and not a
        // trimmed copy.
        EXPECT_EQ(e.Message(), "' 1.0' is not a valid integer value");
    }
}

// ---- Real texts ----

struct FloatCase {
    const char* text;
    std::optional<Extended> value; // nullopt: the text fails
};

// Checks one row. The trace names the text and the separator, since a failure is reported at a
// line shared by all rows.
void ExpectFloat(const FloatCase& c, char separator) {
    SCOPED_TRACE(std::string("text '") + c.text + "' separator '" + separator + "'");
    if (c.value) {
        const Extended read = StrToFloat(c.text, separator);
        // The comparison is exact: the reader must arrive at the same extended value as the
        // compiler does for the literal.
        EXPECT_EQ(read, *c.value);
        // -0.0 equals 0.0 under ==, so the sign is compared separately; otherwise "-0" read as
        // plus zero would pass.
        EXPECT_EQ(std::signbit(read), std::signbit(*c.value));
    } else {
        EXPECT_THROW(StrToFloat(c.text, separator), EConvertError);
    }
}

// Rows that read the same with either separator.
const FloatCase CommonFloatCases[] = {
    {"5", 5.0L},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"1e3", 1000.0L},
    {"1E3", 1000.0L},
    {"1E", 1.0L},
    {"1e+", 1.0L},
    {"1e-", 1.0L},
    {"-1e-3", -0.001L},
    {"+7", 7.0L},
    {"-0", -0.0L},
    {"e5", std::nullopt},
    {"1 e5", std::nullopt},
    {"1e5x", std::nullopt},
    {"\t5", std::nullopt},
    {"5\t", std::nullopt},
    {"NAN", std::nullopt},
    {"INF", std::nullopt},
    {"-INF", std::nullopt},
    {"1e39", 1e39L},
    {"1e-50", 1e-50L},
    // The exponent's digits are taken until its magnitude reaches 500.
    {"1e499", 1e499L},
    {"1e500", 1e500L},
    {"1e0000000000499", 1e499L},
    {"1e4999", std::nullopt}, // taken, then beyond the extended range
    {"1e-4999", 0.0L},
    {"1e5000", std::nullopt},
    {"1e-5000", std::nullopt},
    {"1e0005000", std::nullopt},
    // The extended range: overflow fails, underflow gives a subnormal or 0.
    {"1e4932", 1e4932L},
    {"1.2e4932", std::nullopt},
    {"-1.2e4932", std::nullopt},
    {"1e-4940", 1e-4940L},
    {"1e-4960", 0.0L},
    {"-1e-4960", -0.0L},
    // The nearest extended value, many digits included.
    {"100000000000000000000000000000000000001", 1e38L},
};

// No text in this table holds a point or a comma, so the separator must make no difference. The
// exponent rows follow from the 500 limit: in "1e4999" the digits 499 are still below it, so the
// last 9 is taken and the value 1e4999 overflows. In "1e5000" the limit is reached at 500, the
// last 0 is left over and the text fails as malformed. That is why "1e-4999" gives 0 but "1e-5000"
// fails.
TEST(StrToFloat, CommonRowsWithEitherSeparator) {
    for (const FloatCase& c : CommonFloatCases) {
        ExpectFloat(c, '.');
        ExpectFloat(c, ',');
    }
}

// A separator without digits is enough for a zero, so "." and ".e7" read as 0, although an empty
// text or a lone sign fails. The other separator is a foreign character and never groups
// thousands: "1,000" fails.
TEST(StrToFloat, PointSeparator) {
    const FloatCase cases[] = {
        {"2.5", 2.5L},
        {" 2.5 ", 2.5L},
        {"  2.5   ", 2.5L},
        {"2,5", std::nullopt},
        {".5", 0.5L},
        {"5.", 5.0L},
        {".", 0.0L},
        {"-.", -0.0L},
        {".e7", 0.0L},
        {"1.5e2", 150.0L},
        {"1.2.3", std::nullopt},
        {"1,000", std::nullopt},
        {"-.25E-1", -0.025L},
    };
    for (const FloatCase& c : cases)
        ExpectFloat(c, '.');
}

// The mirror of the point rows: "1.000" is refused here and not taken for 1 or for 1000.
TEST(StrToFloat, CommaSeparator) {
    const FloatCase cases[] = {
        {"2,5", 2.5L}, {" 2,5 ", 2.5L}, {"2.5", std::nullopt}, {",5", 0.5L},
        {"5,", 5.0L},  {",", 0.0L},     {"1,5e2", 150.0L},     {"1.000", std::nullopt},
    };
    for (const FloatCase& c : cases)
        ExpectFloat(c, ',');
}

TEST(StrToFloat, ReadingIgnoresTheProcessLocale) {
    // A process locale with another radix must not change what the program reads.
#ifdef _WIN32
    const char* const german = "German_Germany.1252";
#else
    const char* const german = "de_DE.UTF-8";
#endif
    // A null locale only asks for the current setting. The answer is copied because later
    // setlocale calls may overwrite the buffer it points to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // Without a locale that really uses the comma, the two checks below would pass and prove
    // nothing, so its absence is a failure and not a skip.
    ASSERT_NE(std::setlocale(LC_NUMERIC, german), nullptr) << "the German locale is missing";
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    EXPECT_EQ(StrToFloat("2.5", '.'), 2.5L);
    EXPECT_EQ(FloatToStrF(2.5L, '.'), "2.5");
    // The locale is shared by the whole process, so the tests that run later need the former one
    // back.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StrToFloat, FailureMessageQuotesTheText) {
    try {
        StrToFloat("2,5 ", '.');
        FAIL() << "no failure";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2,5 ' is not a valid floating point value");
    }
}

// ---- Storing what was read ----

TEST(StoredValues, TooLargeFailsTheStoreButNotTheDegreeConversion) {
    // 1e39 fits the extended type but lies beyond the largest single, about 3.4e38. Converting to
    // radians before storing is what keeps such an angle within range.
    const Extended big = StrToFloat("1e39", '.');
    EXPECT_THROW(StoreSingle(big), EOverflow);
    // 1e39 degrees are 1.74532925e37 radians, well within single precision.
    const float radians = StoreSingle(DegToRad(big));
    EXPECT_EQ(radians, 1.74532925e37f);
}

// Degrees are stored as radians: the single limit applies to the radians, and a degree value
// so large that its radians overflow the extended range on the way fails the same way.
struct DegreeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Extended degrees;
    std::optional<float> stored; // nullopt: EOverflow
    // GoogleTest finds this by argument-dependent lookup and prints the name; without it the
    // parameter would be shown as raw bytes.
    friend void PrintTo(const DegreeCase& c, std::ostream* out) { *out << c.name; }
};

class DegreeStoreTest : public ::testing::TestWithParam<DegreeCase> {};

TEST_P(DegreeStoreTest, StoresOrOverflows) {
    const DegreeCase& c = GetParam();
    if (c.stored) {
        EXPECT_EQ(StoreSingle(DegToRad(c.degrees)), *c.stored);
    } else {
        // Either call may raise the error: 1e41 degrees convert well and fail in the store, while
        // 4e4931 already fails in the conversion.
        EXPECT_THROW(StoreSingle(DegToRad(c.degrees)), EOverflow);
    }
}

// The largest degree value whose radians round to the largest single, and the one whose
// product with pi is the largest finite extended value.
constexpr Extended LargestStoredDegrees = 0xe.52ee060869f56b8p+130L;
// The bound comes from multiplying by pi before dividing by 180. For 4e4931 the product is about
// 1.26e4932, past the extended maximum of about 1.19e4932, although the final quotient, near
// 7e4929, would fit.
constexpr Extended LargestFiniteDegrees = 0xa.2f9836e4e4416f3p+16379L;
constexpr float MaxSingle = std::numeric_limits<float>::max();

// nextafter steps to the neighbouring extended value, so the rows on the two sides of a boundary
// differ by one unit in the last place. A conversion that rounds once more or in another order
// would move the boundary and fail here.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DegreeStoreTest,
    ::testing::Values(
        DegreeCase{"Huge", 1e39L, 1.74532923e37f},
        DegreeCase{"LargestStored", LargestStoredDegrees, MaxSingle},
        DegreeCase{"LargestStoredNegative", -LargestStoredDegrees, -MaxSingle},
        DegreeCase{"AboveLargestStored", std::nextafter(LargestStoredDegrees, Extended(1e41L)),
                   std::nullopt},
        DegreeCase{"BelowLargestStoredNegative",
                   -std::nextafter(LargestStoredDegrees, Extended(1e41L)), std::nullopt},
        DegreeCase{"LargestFinite", LargestFiniteDegrees, std::nullopt},
        DegreeCase{"AboveLargestFinite", std::nextafter(LargestFiniteDegrees, Extended(1e4932L)),
                   std::nullopt},
        DegreeCase{"OverflowOnTheWay", 4e4931L, std::nullopt},
        DegreeCase{"NegativeOverflowOnTheWay", -4e4931L, std::nullopt},
        DegreeCase{"LargestExtended", std::numeric_limits<Extended>::max(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Tests the conversion without the store, which the table above cannot tell apart because both
// raise EOverflow. A NaN passes through without an error.
TEST(StoredValues, DegreeConversionFailsOnlyWhenItOverflows) {
    EXPECT_TRUE(std::isfinite(DegToRad(LargestFiniteDegrees)));
    EXPECT_THROW(DegToRad(std::nextafter(LargestFiniteDegrees, Extended(1e4932L))), EOverflow);
    EXPECT_THROW(DegToRad(StrToFloat("4e4931", '.')), EOverflow);
    EXPECT_THROW(DegToRad(StrToFloat("-4e4931", '.')), EOverflow);
    EXPECT_TRUE(std::isnan(DegToRad(std::numeric_limits<Extended>::quiet_NaN())));
}

// Underflow is not an error, unlike overflow: 1e-50 is below the smallest subnormal single, about
// 1.4e-45, and becomes plus zero.
TEST(StoredValues, TinyStoresZero) {
    const float stored = StoreSingle(StrToFloat("1e-50", '.'));
    EXPECT_EQ(stored, 0.0f);
    EXPECT_FALSE(std::signbit(stored));
}

// The expected values are the singles nearest to the radians; nine significant digits are enough
// to identify a single.
TEST(StoredValues, DegreesToRadians) {
    EXPECT_EQ(StoreSingle(DegToRad(StrToFloat("55", '.'))), 0.959931076f);
    EXPECT_EQ(StoreSingle(DegToRad(StrToFloat("60", '.'))), 1.04719758f);
    EXPECT_EQ(StoreSingle(DegToRad(StrToFloat("0", '.'))), 0.0f);
    EXPECT_EQ(StoreSingle(DegToRad(StrToFloat("-180", '.'))), -3.14159274f);
}

TEST(StoredValues, StepFromTwoIntegers) {
    // The division must be done in real numbers: 24 / 60 in integers would be 0.
    const Extended quotient = CheckedDivide(StrToInt("24"), StrToInt("60"));
    EXPECT_EQ(StoreSingle(quotient), 0.400000006f);
}

// ---- The general number format ----

struct FormatCase {
    Extended value;
    const char* point; // the text with "." as the separator
};

// Works on its own copy and changes only points, so texts without one, such as "1E4" or "NAN",
// come back unchanged.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

class FloatToStrFTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrFTest, FormatsWithEitherSeparator) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, '.'), c.point);
    EXPECT_EQ(FloatToStrF(c.value, ','), WithSeparator(c.point, ','));
}

// Four significant digits are kept and trailing zeros dropped. The form is chosen after rounding:
// 9999 stays as it is, but 9999.5 rounds up to 10000 and is written "1E4". Small values stay in
// fixed form at 0.0001234 and turn to an exponent at 0.00001234. In the last rows, ...9995 is a
// tie at 18 digits and goes up to the even neighbour, which carries into the fifth digit and gives
// 1.235; ...9985 ties down to ...998 and gives 1.234.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrFTest,
    ::testing::Values(
        FormatCase{1.4471976L, "1.447"}, FormatCase{2.9902124L, "2.99"},
        FormatCase{0.016436658L, "0.01644"}, FormatCase{123.456L, "123.5"},
        FormatCase{1000.0L, "1000"}, FormatCase{12345.678L, "1.235E4"}, FormatCase{99999.0L, "1E5"},
        FormatCase{0.0001234L, "0.0001234"}, FormatCase{0.00001234L, "1.234E-5"},
        FormatCase{-0.5L, "-0.5"}, FormatCase{std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        FormatCase{-std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        FormatCase{std::numeric_limits<Extended>::infinity(), "INF"},
        FormatCase{-std::numeric_limits<Extended>::infinity(), "-INF"}, FormatCase{0.0L, "0"},
        FormatCase{-0.0L, "0"}, FormatCase{1.0L, "1"}, FormatCase{10.0L, "10"},
        FormatCase{1.5L, "1.5"}, FormatCase{9999.0L, "9999"}, FormatCase{9999.5L, "1E4"},
        FormatCase{99.995L, "100"}, FormatCase{0.9999L, "0.9999"}, FormatCase{0.99995L, "1"},
        FormatCase{0.001L, "0.001"}, FormatCase{0.00099996L, "0.001"},
        FormatCase{0.00099994L, "0.0009999"}, FormatCase{10000.0L, "1E4"},
        FormatCase{12000.0L, "1.2E4"}, FormatCase{-12345.678L, "-1.235E4"},
        FormatCase{-0.00001234L, "-1.234E-5"}, FormatCase{1.00049L, "1"},
        FormatCase{1.0005L, "1.001"}, FormatCase{1e100L, "1E100"},
        FormatCase{1.5e-100L, "1.5E-100"},
        FormatCase{std::numeric_limits<Extended>::max(), "1.19E4932"},
        FormatCase{std::numeric_limits<Extended>::denorm_min(), "3.645E-4951"},
        // The 18-digit integer is rounded half to even before the fifth digit is looked at.
        FormatCase{1234499999999999995.0L, "1.235E18"},
        FormatCase{1234499999999999994.0L, "1.234E18"},
        FormatCase{1234499999999999985.0L, "1.234E18"}));

// A single widened to extended brings its rounding error along, as in 0.400000006; four digits are
// few enough to hide it.
TEST(FloatToStrF, SingleValuesOfTheStatusLine) {
    EXPECT_EQ(FloatToStrF(static_cast<Extended>(1.44719756f), '.'), "1.447");
    EXPECT_EQ(FloatToStrF(static_cast<Extended>(0.400000006f), '.'), "0.4");
    EXPECT_EQ(FloatToStrF(static_cast<Extended>(1.04719758f), ','), "1,047");
    EXPECT_EQ(FloatToStrF(static_cast<Extended>(-3.14159274f), '.'), "-3.142");
    // A product of singles computed at extended precision.
    const float angle = 0.959931076f;
    const float scale = 40.0f;
    // The cast comes before the multiplication, so the product is not rounded to single first. It
    // is about 38.397, which four digits make 38.40, shown without the zero.
    EXPECT_EQ(FloatToStrF(static_cast<Extended>(angle) * scale, '.'), "38.4");
}

// ---- The locale's separator ----

// The user's numeric setting as POSIX systems read it, from the environment.
#ifndef _WIN32

class LocaleSeparatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied because a later change of the environment may invalidate the pointer
        // getenv returned.
        if (const char* all = std::getenv("LC_ALL"))
            savedAll = all;
    }
    void TearDown() override {
        if (savedAll)
            SetEnvironment("LC_ALL", savedAll->c_str());
        else
            SetEnvironment("LC_ALL", std::nullopt);
    }
    // Empty when LC_ALL was not set, which is a different state from being set to an empty text
    // and is restored as such.
    std::optional<std::string> savedAll;
};

TEST_F(LocaleSeparatorTest, ClassicAndUnknownSettingsGivePoint) {
    // LC_ALL overrides LC_NUMERIC and LANG, so setting it alone decides the outcome whatever the
    // machine's own settings are.
    SetEnvironment("LC_ALL", "C");
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
    SetEnvironment("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

// The locale must exist for the case to mean anything: a missing one fails here.
void ExpectLocaleSeparator(const char* name, char separator) {
    SCOPED_TRACE(name);
    // Opened only to prove that the locale exists. An unknown name also gives the point, so
    // without this check a case expecting '.' could pass on a machine that lacks the locale.
    const locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    ASSERT_NE(probe, static_cast<locale_t>(nullptr)) << "locale missing";
    freelocale(probe);
    SetEnvironment("LC_ALL", name);
    EXPECT_EQ(LocaleDecimalSeparator(), separator);
}

TEST_F(LocaleSeparatorTest, CommaLocaleGivesComma) {
    ExpectLocaleSeparator("de_DE.UTF-8", ',');
}

TEST_F(LocaleSeparatorTest, NonAsciiSeparatorGivesPoint) {
    // Pashto (Afghanistan) separates decimals with U+066B, two bytes in UTF-8: no single
    // character of a text could be it, so the point serves.
    const locale_t probe =
        newlocale(LC_NUMERIC_MASK, "ps_AF.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(probe, static_cast<locale_t>(nullptr)) << "the ps_AF locale is missing";
    // Confirms that the system's locale data really has the two-byte separator, on which the case
    // rests. The string belongs to the locale object, so it is read before that is freed.
    EXPECT_STREQ(nl_langinfo_l(RADIXCHAR, probe), "\u066B");
    freelocale(probe);
    ExpectLocaleSeparator("ps_AF.UTF-8", '.');
}
#endif

} // namespace
