#include "analysis/synthesis.h"
#include "angles.h"

#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The classic slotted lever: the lever's pivot A straight below the crank centre, so the lever
// swings symmetrically about the y axis, and a level guide above, across that bisector.
TLinkageDims ClassicLever() {
    TLinkageDims dims;
    dims.a = 0;
    dims.b = -5;
    dims.d = 2;
    dims.Lambda = Radians(180);
    dims.L1 = 2;
    dims.L2 = 5;
    dims.L3 = 6;
    dims.L22 = 6;
    dims.Scale = 20;
    return dims;
}

// The figures the window's fields would give: every dimension as a single-precision value.
TLinkageDims Stored(TLinkageDims dims) {
    for (double* v : {&dims.a, &dims.b, &dims.d, &dims.L1, &dims.L2, &dims.L3})
        *v = static_cast<float>(*v);
    return dims;
}

// A synthesis asked for: the dimensions it starts from, K, H and the free pair. A request that
// must be refused names a part of its message.
struct TTarget {
    const char* name;
    TLinkageDims dims;
    double k, h;
    TDimension first, second;
    const char* says = nullptr;
};

TSynthesisRequest RequestFor(const TTarget& t) {
    TSynthesisRequest request;
    request.Dims = t.dims;
    request.K = t.k;
    request.H = t.h;
    request.Free = {t.first, t.second};
    return request;
}

void PrintTo(const TTarget& target, std::ostream* out) {
    *out << target.name;
}

TLinkageDims DefaultWith(double l1, double d) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L1 = l1;
    dims.d = d;
    return dims;
}

TTurnFigures FiguresOf(const TLinkageDims& dims) {
    return TurnFigures(dims);
}

std::string TargetName(const testing::TestParamInfo<TTarget>& info) {
    return info.param.name;
}

class SynthesisFinds : public testing::TestWithParam<TTarget> {};

TEST_P(SynthesisFinds, KAndHComeBackThroughTheTurnAnalysis) {
    const TTarget& t = GetParam();
    const TSynthesisResult result = SynthesizeFromKH(RequestFor(t));
    ASSERT_TRUE(result.Found) << result.Message;

    // Only the free pair changed, to the reported values.
    TLinkageDims expected = t.dims;
    expected[t.first] = result.Values[0];
    expected[t.second] = result.Values[1];
    for (const TDimension dim : {TDimension::a, TDimension::b, TDimension::d, TDimension::L1,
                                 TDimension::L2, TDimension::L3})
        EXPECT_EQ(result.Dims[dim], expected[dim]) << DimensionInfo(dim).Name;
    EXPECT_EQ(result.Dims.Lambda, t.dims.Lambda);

    // The figures from the turn analysis of the values as the fields store them.
    const TTurnFigures figures = TurnFigures(Stored(result.Dims));
    EXPECT_TRUE(figures.Unassemblable.empty());
    EXPECT_NEAR(figures.TimeRatio / t.k, 1, SynthesisTolerance);
    EXPECT_NEAR(figures.Stroke / t.h, 1, SynthesisTolerance);
    EXPECT_EQ(figures.TimeRatio, result.Figures.TimeRatio);
    EXPECT_EQ(figures.Stroke, result.Figures.Stroke);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SynthesisFinds,
    testing::Values(
        TTarget{"DefaultAL2", DefaultLinkageDims(), 1.5, 0.8, TDimension::a, TDimension::L2},
        TTarget{"DefaultAL2Strong", DefaultLinkageDims(), 2.0, 0.7, TDimension::a, TDimension::L2},
        TTarget{"DefaultBL2", DefaultLinkageDims(), 1.6, 1.2, TDimension::b, TDimension::L2},
        TTarget{"DefaultL1L2", DefaultLinkageDims(), 1.4, 1.0, TDimension::L1, TDimension::L2},
        TTarget{"DefaultAB", DefaultLinkageDims(), 1.6, 0.6, TDimension::a, TDimension::b},
        TTarget{"DefaultAL3", DefaultLinkageDims(), 1.5, 0.62, TDimension::a, TDimension::L3},
        TTarget{"ClassicBL2", ClassicLever(), 1.4, 3, TDimension::b, TDimension::L2},
        TTarget{"ClassicL1L2", ClassicLever(), 2.2, 4, TDimension::L1, TDimension::L2},
        // Targets another pair of values is known to give.
        TTarget{"DefaultL1D", DefaultLinkageDims(), FiguresOf(DefaultWith(2.4, -9)).TimeRatio,
                FiguresOf(DefaultWith(2.4, -9)).Stroke, TDimension::L1, TDimension::d}),
    TargetName);

// The classic check: with the guide across the lever's bisector the slider's extremes are the
// lever's, so the swing is psi = 180 (K - 1) / (K + 1), the pivot lies L1 / sin(psi / 2) from the
// crank centre, and the stroke is the chord 2 L2 sin(psi / 2).
TEST(Synthesis, ClassicSlottedLeverMeetsItsFormulas) {
    for (const double k : {1.25, 1.6, 2.4}) {
        SCOPED_TRACE("K " + std::to_string(k));
        const double psi = Radians(180 * (k - 1) / (k + 1));
        const double pivot = 2 / std::sin(psi / 2);
        const double lever = 3 / (2 * std::sin(psi / 2));
        TSynthesisRequest request;
        request.Dims = ClassicLever();
        // Started near the oscillating lever's answer, below the crank centre.
        request.Dims.b = -0.8 * pivot;
        request.Dims.L2 = 1.2 * lever;
        request.Dims.L3 = 2 * lever;
        request.K = k;
        request.H = 3;
        request.Free = {TDimension::b, TDimension::L2};
        const TSynthesisResult result = SynthesizeFromKH(request);
        ASSERT_TRUE(result.Found) << result.Message;
        EXPECT_NEAR(LeverSwingForTimeRatio(k), 180 * (k - 1) / (k + 1), 1e-12);
        EXPECT_NEAR(result.Values[0], -pivot, 1e-5 * pivot);
        EXPECT_NEAR(result.Values[1], lever, 1e-5 * lever);
        EXPECT_NEAR(result.Figures.LeverSwing, LeverSwingForTimeRatio(k), 1e-4);
    }
}

TEST(Synthesis, OfSeveralSolutionsTakesTheNearestAndSaysSo) {
    // The pivot may sit below or above the crank centre; starting above, the pivot stays above.
    TSynthesisRequest request;
    request.Dims = ClassicLever();
    request.Dims.b = 5;
    request.Dims.d = -2;
    request.Dims.Lambda = 0;
    request.K = 1.6;
    request.H = 3;
    request.Free = {TDimension::b, TDimension::L2};
    const TSynthesisResult result = SynthesizeFromKH(request);
    ASSERT_TRUE(result.Found) << result.Message;
    EXPECT_GT(result.Values[0], 0);
    // Three: the pivot above the crank centre or as far below it, the lever swinging, and the
    // pivot within the crank's circle (b near 0.557), the lever turning round.
    EXPECT_EQ(result.Solutions, 3);
    EXPECT_EQ(result.Message, "Найдено решений: 3; взято ближайшее к текущим значениям.");
}

class SynthesisRefuses : public testing::TestWithParam<TTarget> {};

TEST_P(SynthesisRefuses, WithAClearMessageAndNoDimensionChanged) {
    const TTarget& t = GetParam();
    const TSynthesisResult result = SynthesizeFromKH(RequestFor(t));
    EXPECT_FALSE(result.Found);
    EXPECT_NE(result.Message.find(t.says), std::string::npos) << result.Message;
    for (const TDimension dim : {TDimension::a, TDimension::b, TDimension::d, TDimension::L1,
                                 TDimension::L2, TDimension::L3})
        EXPECT_EQ(result.Dims[dim], t.dims[dim]) << DimensionInfo(dim).Name;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SynthesisRefuses,
    testing::Values(
        // L2 and L3 leave the lever's swing, and so K, as a, b and L1 set it.
        TTarget{"SwingFixedByTheCrank", DefaultLinkageDims(), 3, 0.6, TDimension::L2,
                TDimension::L3, "нужен размах 90°, а у этого кривошипа он 46.1869°"},
        // K beyond what a free pair that moves the swing reaches over the whole grid: the reason
        // gives the grid and the reach.
        TTarget{"KAboveItsReach", DefaultLinkageDims(), 30, 0.6, TDimension::a, TDimension::L2,
                "коэффициент K = 30 недостижим — в просмотренной области (a от -200 до 200, L2 "
                "от 0.01 до 200) он лежит от 1.0"},
        // A stroke this long needs a lever the rod cannot follow.
        TTarget{"RodTooShort", DefaultLinkageDims(), 1.5, 40, TDimension::a, TDimension::L2,
                "шатун L3 слишком короток"},
        TTarget{"KNotAboveOne", DefaultLinkageDims(), 1, 0.5, TDimension::a, TDimension::L2,
                "больше 1"},
        TTarget{"NoStroke", DefaultLinkageDims(), 1.5, 0, TDimension::a, TDimension::L2,
                "больше 0"},
        TTarget{"SameDimensionTwice", DefaultLinkageDims(), 1.5, 0.5, TDimension::a, TDimension::a,
                "два разных"},
        TTarget{"NotFree", DefaultLinkageDims(), 1.5, 0.5, TDimension::a, TDimension::Lambda,
                "только размеры a, b, d, L1, L2, L3"}),
    TargetName);

TEST(Synthesis, NamesTheFreeDimensions) {
    for (const TDimensionInfo& row : Dimensions)
        EXPECT_EQ(DimensionByName(row.Name), row.Dimension);
    EXPECT_EQ(DimensionNames(FreeDimensions, " "), "a b d L1 L2 L3");
    EXPECT_FALSE(DimensionByName("l2"));
    EXPECT_EQ(DimensionInfo(TDimension::L2).Field, TRichagField::CL2);
}

} // namespace
