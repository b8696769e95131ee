/*
 * Checks the making of linkage variants from a seed: the random source's exact outputs, the text
 * each step of a range gives, and whole sets of variants compared between seeds and against their
 * ranges. Each variant's texts go back through the field reader and the turn analysis, so the
 * figures checked are those the printed texts lead to. Generation without a result is covered in
 * two forms: a progress callback that says stop gives an empty result, while unusable ranges or
 * counts throw EVariantError.
 */
#include "analysis/variants.h"

#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Variants, GeneratorIsSplitMix64) {
    // The published first outputs for seed 0.
    TVariantRandom random(0);
    // Each call to Next moves the state on, so these three expectations hold only in this order on
    // one object.
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
    TVariantRandom dice(42);
    std::set<std::uint64_t> faces;
    // The seed is fixed, so the 200 draws are the same on every run and the check that all six
    // values turn up cannot fail by chance.
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t face = dice.Below(6);
        ASSERT_LT(face, 6u);
        faces.insert(face);
    }
    EXPECT_EQ(faces.size(), 6u);
}

TEST(Variants, RangeTextsAreWholeStepsWithTheStepsDecimals) {
    EXPECT_EQ(RangeText({4, 6, 0.1}, 0), "4.0");
    // The value is the lower end plus whole steps: 4 + 13 * 0.1 = 5.3, and in the next line -11 +
    // 3 * 0.5 = -9.5.
    EXPECT_EQ(RangeText({4, 6, 0.1}, 13), "5.3");
    EXPECT_EQ(RangeText({-11, -9, 0.5}, 3), "-9.5");
    EXPECT_EQ(RangeText({-1, 1, 0.25}, 4), "0.00"); // never "-0.00"
    EXPECT_EQ(RangeText({50, 60, 1}, 7), "57");
    EXPECT_EQ(RangeText({60, 60, 0}, 0), "60");
}

TEST(Variants, SameSeedSameVariantsEachWithinTheRanges) {
    const TVariantRanges ranges;
    const auto first = MakeVariants(ranges, 12, 2026);
    const auto again = MakeVariants(ranges, 12, 2026);
    const auto other = MakeVariants(ranges, 12, 2027);
    ASSERT_TRUE(first && again && other);
    ASSERT_EQ(first->size(), 12u);
    std::set<TRichagTexts> distinct;
    for (std::size_t i = 0; i < first->size(); ++i) {
        const TVariant& v = (*first)[i];
        SCOPED_TRACE("variant " + std::to_string(v.Number));
        EXPECT_EQ(v.Number, int(i) + 1);
        EXPECT_EQ(v.Texts, (*again)[i].Texts);
        EXPECT_EQ(v.RpmText, (*again)[i].RpmText);
        distinct.insert(v.Texts);
        // The figures are the turn analysis's of the texts as the fields read them.
        const TTurnFigures f = TurnFigures(ReadLinkageDims(v.Texts, '.'));
        EXPECT_TRUE(f.HasMotion);
        EXPECT_TRUE(f.Unassemblable.empty());
        // Compared exactly, so the stored figure has to come from the values the texts read back
        // to, not from ones held before rounding.
        EXPECT_EQ(f.TimeRatio, v.Figures.TimeRatio);
        EXPECT_GE(f.TimeRatio, ranges.K.Min);
        EXPECT_LE(f.TimeRatio, ranges.K.Max);
        EXPECT_GE(f.Stroke, ranges.H.Min);
        EXPECT_LE(f.Stroke, ranges.H.Max);
        EXPECT_LE(f.MaxPressureAngle, ranges.MaxPressureAngle);
        for (int d = 0; d < VariantDimCount; ++d) {
            const double value = std::stod(v.Texts[int(VariantDimField(TVariantDim(d)))]);
            EXPECT_GE(value, ranges.Dims[d].Min - 1e-9) << VariantDimName(TVariantDim(d));
            EXPECT_LE(value, ranges.Dims[d].Max + 1e-9) << VariantDimName(TVariantDim(d));
        }
    }
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_NE((*first)[0].Texts, (*other)[0].Texts);
}

TEST(Variants, StopsWhenToldAndRefusesRangesWithoutALinkage) {
    int told = 0;
    // The callback returns true to go on. It says stop at 2 of the 5 variants asked for, and told
    // staying at 2 shows it is not called again.
    EXPECT_FALSE(MakeVariants(TVariantRanges{}, 5, 1, [&](int done) {
        told = done;
        return done < 2;
    }));
    EXPECT_EQ(told, 2);

    TVariantRanges impossible;
    impossible.H = {50, 60, 0}; // far beyond what these levers can reach
    try {
        MakeVariants(impossible, 1, 1);
        ADD_FAILURE() << "no error";
    } catch (const EVariantError& e) {
        EXPECT_NE(std::string(e.what()).find("Расширьте диапазоны"), std::string::npos);
    }

    TVariantRanges bad;
    // One field is spoilt at a time, here a lower end of 3 above an upper end of 2; resetting bad
    // between the cases keeps an earlier fault from causing the next throw.
    bad.Dims[int(TVariantDim::L3)] = {3, 2, 0.1};
    EXPECT_THROW(CheckVariantRanges(bad), EVariantError);
    bad = {};
    bad.Delta = 1;
    EXPECT_THROW(CheckVariantRanges(bad), EVariantError);
    bad = {};
    bad.Unit = "inch";
    EXPECT_THROW(CheckVariantRanges(bad), EVariantError);
    EXPECT_THROW(MakeVariants(TVariantRanges{}, 0, 1), EVariantError);
    EXPECT_THROW(MakeVariants(TVariantRanges{}, 100, 1), EVariantError);
}

} // namespace
