// The document of the user's entries and the one reader of number boxes, without a window: what
// a box takes and refuses, the one rule for n, and what observers are told.
#include "analysis/givenvalues.h"
#include "analysis/userinput.h"
#include "core/errors.h"
#include "core/numberread.h"
#include "model/limits.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TReadCase {
    const char* Text;
    std::optional<double> Value;
};

// "," and "." are both the decimal sign; nothing is cut off or dropped; the locale of the process
// does not matter.
TEST(NumberRead, TakesBothSeparatorsAndRefusesWhatItCannotTakeWhole) {
    const std::vector<TReadCase> cases = {
        {"1,5", 1.5},
        {"1.5", 1.5},
        {" 12.5 ", 12.5},
        {"+7", 7},
        {"-0,25", -0.25},
        {"1e10", 1e10},
        {"2E-3", 2e-3},
        {"400", 400},
        {"99", 99},
        {"0", 0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"1 000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
        {"++1", std::nullopt},
        {"-", std::nullopt},
    };
    for (const char* locale : {"C", "ru_RU.UTF-8"}) {
        std::setlocale(LC_ALL, locale); // where the locale is missing, the C one stays
        for (const TReadCase& c : cases) {
            SCOPED_TRACE(std::string(locale) + " «" + c.Text + "»");
            EXPECT_EQ(ReadTypedNumber(c.Text), c.Value);
        }
    }
    std::setlocale(LC_ALL, "C");
}

TEST(NumberRead, RefusesOutsideTheRangeNamingTheCaptionAndTheRange) {
    const TNumberRange degrees{0, 360};
    EXPECT_EQ(ReadTypedNumber("12,5", "φ, °", degrees), 12.5);
    EXPECT_EQ(ReadTypedNumber("360", "φ, °", degrees), 360);
    try {
        ReadTypedNumber("400", "φ, °", degrees, ',');
        FAIL() << "400 degrees taken";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Неверное значение «φ, °»: «400» (нужно число от 0 до 360)");
    }
    const TNumberRange k{0, 11, false, false, true};
    EXPECT_THROW(ReadTypedNumber("99", "k", k), Exception);
    EXPECT_THROW(ReadTypedNumber("2.5", "k", k), Exception);
    EXPECT_EQ(ReadTypedNumber("11", "k", k), 11);
    EXPECT_THROW(ReadTypedNumber("1", "δ", FluctuationRange), Exception);
    EXPECT_THROW(ReadTypedNumber("0", "δ", FluctuationRange), Exception);
    EXPECT_THROW(ReadTypedNumber("9,99e-7", "δ", FluctuationRange), Exception);
    EXPECT_EQ(ReadTypedNumber("1e-6", "δ", FluctuationRange), 1e-6);
    EXPECT_EQ(FluctuationRange.Described(','), "не меньше 1e-06 и меньше 1");
    EXPECT_EQ(CrankSpeedRange.Described(','), "от 0,01 до 1000000");
}

TEST(NumberRead, ShowsShortNumbersWithTheSeparatorGiven) {
    EXPECT_EQ(ShownNumber(60, ','), "60");
    EXPECT_EQ(ShownNumber(0.05, ','), "0,05");
    EXPECT_EQ(ShownNumber(1234.5, '.'), "1234.5");
    EXPECT_EQ(ShownNumber(1e9, '.'), "1000000000");
    EXPECT_EQ(ShownNumber(1.0 / 3, '.'), "0.333333");
    EXPECT_EQ(ShownNumber(-0.0, '.'), "0");
    // What the boxes show reads back as what they show.
    for (const double value : {0.01, 2.5, 1e6, 4.2, 123456.0})
        EXPECT_EQ(ReadTypedNumber(ShownNumber(value, ',')), value);
}

// n has one rule everywhere: 0.01 to 1e6 rpm, the crank turning toward growing phi.
TEST(UserInput, CrankSpeedFollowsTheOneRule) {
    TUserInput input;
    for (const double rpm : {-60.0, 0.0, 0.001, 1e6 + 1, 1e9, double(NAN), double(INFINITY)}) {
        SCOPED_TRACE(rpm);
        EXPECT_THROW(input.SetRpm(rpm), Exception);
        EXPECT_EQ(input.Rpm(), DefaultCrankSpeed);
    }
    for (const double rpm : {MinCrankSpeed, 1.5, 60.0, MaxCrankSpeed}) {
        input.SetRpm(rpm);
        EXPECT_EQ(input.Rpm(), rpm);
    }
    input.SetRpmText("90,5");
    EXPECT_EQ(input.Rpm(), 90.5);
    EXPECT_THROW(input.SetRpmText("-30"), Exception);
    EXPECT_EQ(input.Rpm(), 90.5);
}

// Observers are told once per edit with what changed, once for a batch, and no more once their
// subscription is gone; texts are read once, and the same texts again tell nobody.
TEST(UserInput, TellsEachChangeOnceAndReadsTheTextsOnce) {
    TUserInput input;
    std::vector<unsigned> heard;
    std::optional<TUserInput::TSubscription> subscription =
        input.Observe([&heard](unsigned changes) { heard.push_back(changes); });

    input.SetTexts(DefaultRichagTexts(), '.');
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0] & TextsChanged);
    EXPECT_TRUE(heard[0] & GivenChanged); // the defaults come with the dimensions
    ASSERT_TRUE(input.Dims());
    input.SetTexts(DefaultRichagTexts(), '.');
    input.SetRpm(DefaultCrankSpeed);
    input.SetUnit(TLengthUnit::Metre);
    EXPECT_EQ(heard.size(), 1u);

    {
        const TUserInput::TBatch batch(input);
        input.SetUnit(TLengthUnit::Millimetre);
        input.SetRpm(120);
        input.SetDelta(0.1);
        EXPECT_EQ(heard.size(), 1u);
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], unsigned(UnitChanged | GivenChanged | RpmChanged | FlywheelChanged));

    TRichagTexts bad = DefaultRichagTexts();
    bad[static_cast<int>(TRichagField::Ca)] = "x";
    input.SetTexts(bad, '.');
    EXPECT_FALSE(input.Dims());
    EXPECT_NE(input.Message().find("«x»"), std::string::npos);
    // Half-typed texts leave the document as it was.
    EXPECT_TRUE(input.SetTextsIfRead(DefaultRichagTexts(), '.'));
    const std::size_t told = heard.size();
    EXPECT_FALSE(input.SetTextsIfRead(bad, '.'));
    EXPECT_TRUE(input.Dims());
    EXPECT_EQ(heard.size(), told);

    subscription.reset();
    input.SetRpm(30);
    EXPECT_EQ(heard.size(), told);
}

// The design from K and H is kept only while the dimensions are the ones it was given with: any
// dimension changed (the picture's scale aside) forgets it, and without dimensions it is not
// taken at all.
TEST(UserInput, TheDesignIsForgottenWhenADimensionChanges) {
    TUserInput input;
    const TSynthesisRecord design{1.5, 0.8, {TDimension::a, TDimension::L2}};
    input.SetSynthesis(design);
    EXPECT_FALSE(input.Synthesis()); // no dimensions yet
    input.SetTexts(DefaultRichagTexts(), '.');
    std::vector<unsigned> heard;
    const TUserInput::TSubscription subscription =
        input.Observe([&heard](unsigned changes) { heard.push_back(changes); });
    input.SetSynthesis(design);
    ASSERT_EQ(input.Synthesis(), design);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], unsigned(SynthesisChanged));

    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(TRichagField::Mashtab)] = "40";
    input.SetTexts(texts, '.');
    EXPECT_EQ(input.Synthesis(), design);
    // The same value typed another way is the same dimension.
    texts[static_cast<int>(TRichagField::CL3)] = "9.0";
    input.SetTexts(texts, '.');
    EXPECT_EQ(input.Synthesis(), design);
    for (const TRichagField field : {TRichagField::CL3, TRichagField::Clambda}) {
        input.SetSynthesis(design);
        TRichagTexts edited = texts;
        edited[static_cast<int>(field)] = "7";
        heard.clear();
        input.SetTexts(edited, '.');
        EXPECT_FALSE(input.Synthesis());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0] & SynthesisChanged);
        // Typed back: still forgotten, the dimensions having changed once.
        input.SetTexts(texts, '.');
        EXPECT_FALSE(input.Synthesis());
    }
}

// Before the first step the crank stands at Fi0 of the dimensions; after, where the step left it.
TEST(UserInput, CrankAngleIsFi0UntilTheFirstStep) {
    TUserInput input;
    input.SetTexts(DefaultRichagTexts(), '.');
    EXPECT_NEAR(input.CrankAngle(), 60 * std::numbers::pi / 180, 1e-6);
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(TRichagField::CFi0)] = "30";
    input.SetTexts(texts, '.');
    EXPECT_NEAR(input.CrankAngle(), 30 * std::numbers::pi / 180, 1e-6);
    input.SetStepAngle(2.0);
    input.SetTexts(DefaultRichagTexts(), '.');
    EXPECT_EQ(input.CrankAngle(), 2.0);
}

// The given values: defaults for the dimensions and the unit until typed; typed ones stay; a set
// keeps only what was given.
TEST(UserInput, GivenValuesAreDefaultsUntilTyped) {
    TUserInput input;
    input.SetTexts(DefaultRichagTexts(), '.');
    const TLinkageDims dims = DefaultLinkageDims();
    EXPECT_TRUE(input.Given() == DefaultForceParams(dims, TLengthUnit::Metre));
    input.SetUnit(TLengthUnit::Centimetre);
    EXPECT_TRUE(input.Given() == DefaultForceParams(dims, TLengthUnit::Centimetre));
    EXPECT_FALSE(input.KeptGiven());

    TForceParams typed = input.Given();
    SetGivenValue(typed, 4, 0.5); // m5
    input.SetGiven(typed, true);
    input.SetUnit(TLengthUnit::Metre);
    EXPECT_EQ(input.Given().Mass[4], 0.5);
    ASSERT_TRUE(input.KeptGiven());
    input.FillDefaultGiven();
    EXPECT_TRUE(input.Given() == DefaultForceParams(dims, TLengthUnit::Metre));
    EXPECT_FALSE(input.KeptGiven());
}

// Each row of the given values' table reaches its own member and no other.
TEST(GivenValues, EachRowIsItsOwnMember) {
    for (int row = 0; row < GivenValueCount; ++row) {
        SCOPED_TRACE(std::string(GivenValues[row].Name));
        TForceParams params;
        SetGivenValue(params, row, 7);
        for (int other = 0; other < GivenValueCount; ++other)
            EXPECT_EQ(GivenValue(params, other), other == row ? 7 : 0);
    }
    EXPECT_EQ(ParseWorkingStroke("decreasing"), TWorkingStroke::Decreasing);
    // A code is the whole word: no prefix of one, nor one with more after it.
    for (const char* code : {"fast", "", "s", "slo", "slowly", "increasing ", "Slow"})
        EXPECT_FALSE(ParseWorkingStroke(code)) << code;
    for (const TWorkingStrokeInfo& stroke : WorkingStrokes)
        EXPECT_EQ(ParseWorkingStroke(stroke.Code), stroke.Stroke);
}

} // namespace
