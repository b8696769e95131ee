// The computations' messages in the run's language: a refused number with its box's range, a
// field the analyses cannot read, a synthesis refused, each in Russian without a translation
// (as it always was) and in English with the sheets' catalog, the values in their places.
#include "analysis/synthesis.h"
#include "analysis/turn.h"
#include "analysis/userinput.h"
#include "core/errors.h"
#include "core/numberread.h"

#include "englishsheets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The message the action fails with.
std::string Refusal(const std::function<void()>& action) {
    // Only an Exception is turned into its message; anything else thrown passes through, and
    // GoogleTest reports it as a failure.
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    // Matches none of the expected texts, so a value that is accepted by mistake shows up as a
    // failed comparison.
    return "(taken)";
}

// Message is a function rather than a ready string because the test runs it twice, and the text
// has to be formed anew under each language.
struct TMessageCase {
    const char* Name;
    std::function<std::string()> Message;
    const char* Russian;
    const char* English;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const TMessageCase& c, std::ostream* out) {
    *out << c.Name;
}

const TMessageCase MessageCases[] = {
    {"crank_speed_typed", [] { return Refusal([] { TUserInput().SetRpmText("0"); }); },
     "Неверное значение «n, об/мин»: «0» (нужно число от 0.01 до 1000000)",
     "Invalid value “n, rpm”: “0” (needed: a number from 0.01 to 1000000)"},
    {"fluctuation_open_range", [] { return Refusal([] { TUserInput().SetDelta(2); }); },
     "Неверное значение «δ»: 2 (нужно число не меньше 1e-06 и меньше 1)",
     "Invalid value “δ”: 2 (needed: a number at least 1e-06 and less than 1)"},
    {"disc_half_open_range", [] { return Refusal([] { TUserInput().SetDiscDiameter(0); }); },
     "Неверное значение «D, м»: 0 (нужно число больше 0 и не больше 1000)",
     "Invalid value “D, m”: 0 (needed: a number greater than 0 and at most 1000)"},
    {"whole_number_box",
     [] {
         // Both ends are expected to belong to the range, 0 to 11, and "x" fails as text before
         // any range matters.
         return Refusal([] { ReadTypedNumber("x", "N", TNumberRange{0, 11, false, false, true}); });
     },
     "Неверное значение «N»: «x» (нужно целое от 0 до 11)",
     "Invalid value “N”: “x” (needed: a whole number from 0 to 11)"},
    {"field_caption",
     [] {
         // The defaults fill the other fields, so the one spoilt here is the one the message must
         // name.
         TRichagTexts texts = DefaultRichagTexts();
         texts[static_cast<int>(TRichagField::Mashtab)] = "abc";
         return Refusal([&] { ReadLinkageDims(texts, '.'); });
     },
     "Неверное значение в поле «Масштаб» (Mashtab): «abc»",
     "Invalid value in the field “Scale” (Mashtab): “abc”"},
    {"synthesis_time_ratio",
     [] {
         // A refused synthesis reports through the Message of its result instead of throwing, so
         // Refusal is not needed here.
         TSynthesisRequest request;
         request.Dims = DefaultLinkageDims();
         request.K = 0.5;
         request.H = 1;
         return SynthesizeFromKH(request).Message;
     },
     "Коэффициент изменения скорости K должен быть больше 1 (задано 0.5).",
     "The time ratio K must be greater than 1 (given 0.5)."},
};

class MessageLanguage : public ::testing::TestWithParam<TMessageCase> {};

TEST_P(MessageLanguage, RussianWithoutCatalogEnglishWithIt) {
    const TMessageCase& c = GetParam();
    EXPECT_EQ(c.Message(), c.Russian);
    // The Russian text must be taken before this object exists; it stays alive to the end of the
    // test, covering the second call.
    const TEnglishSheets english;
    EXPECT_EQ(c.Message(), c.English);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Messages, MessageLanguage, ::testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
