#include "analysis/variants.h"

#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

TEST(Variants, GeneratorIsSplitMix64) {
    // The published first outputs for seed 0.
    TVariantRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
    TVariantRandom dice(42);
    std::set<std::uint64_t> faces;
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t face = dice.Below(6);
        ASSERT_LT(face, 6u);
        faces.insert(face);
    }
    EXPECT_EQ(faces.size(), 6u);
}

TEST(Variants, RangeTextsAreWholeStepsWithTheStepsDecimals) {
    EXPECT_EQ(RangeText({4, 6, 0.1}, 0), "4.0");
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
        EXPECT_EQ(f.TimeRatio, v.Figures.TimeRatio);
        EXPECT_GE(f.TimeRatio, ranges.K.Min);
        EXPECT_LE(f.TimeRatio, ranges.K.Max);
        EXPECT_GE(f.Stroke, ranges.H.Min);
        EXPECT_LE(f.Stroke, ranges.H.Max);
        EXPECT_LE(f.MaxPressureAngle, ranges.MaxPressureAngle);
        for (const TDimension d : DrawnDimensions) {
            const TDimensionInfo& row = DimensionInfo(d);
            const double value = std::stod(v.Texts[int(row.Field)]);
            EXPECT_GE(value, ranges.Dims[int(d)].Min - 1e-9) << row.Name;
            EXPECT_LE(value, ranges.Dims[int(d)].Max + 1e-9) << row.Name;
        }
    }
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_NE((*first)[0].Texts, (*other)[0].Texts);
}

TEST(Variants, StopsWhenToldAndRefusesRangesWithoutALinkage) {
    int told = 0;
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
    bad.Dims[int(TDimension::L3)] = {3, 2, 0.1};
    EXPECT_THROW(CheckVariantRanges(bad), EVariantError);
    bad = {};
    bad.Delta = 1;
    EXPECT_THROW(CheckVariantRanges(bad), EVariantError);
    EXPECT_THROW(MakeVariants(TVariantRanges{}, 0, 1), EVariantError);
    EXPECT_THROW(MakeVariants(TVariantRanges{}, 100, 1), EVariantError);
}

// Ranges whose variants a dimension set, a window or the tool would refuse, and ranges that
// cannot be counted, are refused before anything is drawn, each saying which range.
TEST(Variants, RefusesRangesBeyondTheLimitsEveryReaderApplies) {
    struct TCase {
        const char* what;
        std::function<void(TVariantRanges&)> change;
        const char* says;
    };
    const TCase cases[] = {
        {"a resistance below 0",
         [](TVariantRanges& r) {
             r.Resistance = {-1000, -1000, 0};
         },
         "«F»"},
        {"a resistance above 1e9",
         [](TVariantRanges& r) {
             r.Resistance = {1, 2e9, 1e9};
         },
         "«F»"},
        {"a crank speed above 1e6",
         [](TVariantRanges& r) {
             r.Rpm = {60, 1e9, 1e8};
         },
         "«n»"},
        {"a crank speed below 0.01",
         [](TVariantRanges& r) {
             r.Rpm = {0.001, 1, 0.001};
         },
         "«n»"},
        {"a count past 2^64",
         [](TVariantRanges& r) {
             r.Resistance = {0, 1e30, 1};
         },
         "«F»"},
        {"a count past the step limit",
         [](TVariantRanges& r) {
             r.Rpm = {60, 1e6, 0.1};
         },
         "«n»"},
        {"step 0 below max",
         [](TVariantRanges& r) {
             r.Dims[0] = {4, 6, 0};
         },
         "«a»"},
        {"a length minimum of 0",
         [](TVariantRanges& r) {
             r.Dims[int(TDimension::L2)] = {0, 2, 0.1};
         },
         "L2"},
        {"a length the field cannot hold",
         [](TVariantRanges& r) {
             r.Dims[int(TDimension::L22)] = {7, 1e39, 1e33};
         },
         "«L22»"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVariantRanges ranges;
        c.change(ranges);
        try {
            CheckVariantRanges(ranges);
            ADD_FAILURE() << "accepted";
        } catch (const EVariantError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // The ends of the limits themselves are taken.
    for (const double rpm : {0.01, 1e6}) {
        TVariantRanges ends;
        ends.Rpm = {rpm, rpm, 0};
        ends.Resistance = {0, 1e9, 1e8};
        EXPECT_NO_THROW(CheckVariantRanges(ends)) << rpm;
    }
}

// The default ranges in metres give levers whose default masses and moments of inertia pass what
// a dimension set takes: no such variant is written, and the reason says so.
TEST(Variants, NoVariantWhoseGivenValuesASetWouldRefuse) {
    TVariantRanges metres;
    for (TRange& range : metres.Dims)
        if (&range != &metres.Dims[int(TDimension::Lambda)] &&
            &range != &metres.Dims[int(TDimension::Fi0)])
            range = {range.Min * 150, range.Max * 150, range.Step * 150};
    metres.H = {metres.H.Min * 150, metres.H.Max * 150, 0};
    metres.Unit = TLengthUnit::Metre;
    try {
        MakeVariants(metres, 2, 5);
        ADD_FAILURE() << "variants made";
    } catch (const EVariantError& e) {
        EXPECT_NE(std::string(e.what()).find("1000000000"), std::string::npos) << e.what();
    }
}

// One case each of what a class meets in the draw.
TEST(Variants, DrawCases) {
    // 99 variants are the most; each has its own set even where the ranges hold few.
    EXPECT_EQ(MakeVariants(TVariantRanges{}, 99, 3)->size(), 99u);
    EXPECT_THROW(MakeVariants(TVariantRanges{}, 100, 3), EVariantError);

    // The last value of a range is drawn, even where the bounds' rounding puts it a hair past a
    // whole number of steps.
    TVariantRanges fast;
    fast.Rpm = {500000.07, 500000.1, 0.01}; // (max - min) / step is 2.99999999697
    std::set<std::string> speeds;
    const auto drawn = MakeVariants(fast, 30, 8);
    ASSERT_TRUE(drawn);
    for (const TVariant& v : *drawn)
        speeds.insert(v.RpmText);
    EXPECT_EQ(speeds, (std::set<std::string>{"500000.07", "500000.08", "500000.09", "500000.10"}));

    // A range's texts have the decimals of its min as well as its step.
    EXPECT_EQ(RangeText({8.25, 10, 0.5}, 2), "9.25");

    // Narrow ranges: three sets of dimensions make three different variants, never one twice,
    // and a fourth is refused with the reason.
    TVariantRanges narrow;
    narrow.Dims[int(TDimension::a)] = {5, 5, 0};
    narrow.Dims[int(TDimension::L1)] = {2, 2, 0};
    narrow.Dims[int(TDimension::L2)] = {2, 2, 0};
    narrow.Dims[int(TDimension::L3)] = {9, 9, 0};
    narrow.Dims[int(TDimension::L22)] = {8, 8, 0};
    narrow.Dims[int(TDimension::d)] = {-10, -10, 0};
    narrow.Dims[int(TDimension::b)] = {0.5, 0.5, 0};
    narrow.Dims[int(TDimension::Lambda)] = {54, 56, 1};
    const auto three = MakeVariants(narrow, 3, 4);
    ASSERT_TRUE(three);
    std::set<TRichagTexts> distinct;
    for (const TVariant& v : *three)
        distinct.insert(v.Texts);
    EXPECT_EQ(distinct.size(), 3u);
    try {
        MakeVariants(narrow, 4, 4);
        ADD_FAILURE() << "four variants from three sets";
    } catch (const EVariantError& e) {
        EXPECT_NE(std::string(e.what()).find("всего 3"), std::string::npos) << e.what();
    }
}

} // namespace
