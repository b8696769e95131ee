#include "analysis/turn.h"
#include "angles.h"

#include "core/fpu.h"
#include "model/headlesshost.h"
#include "model/step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// The centric or offset slider-crank: the lever's pivot on the crank centre and a level guide,
// so the lever turns with the crank and s has a closed form.
TLinkageDims SliderCrank(double d) {
    TLinkageDims dims;
    dims.L1 = 1;
    dims.L2 = 2;
    dims.L3 = 5;
    dims.d = d;
    return dims;
}

// s = L2 cos phi + sqrt(L3^2 - (L2 sin phi - d)^2) and its derivatives, worked out by hand.
struct TClosedForm {
    double s, ds, d2s;
};
TClosedForm SliderCrankMotion(const TLinkageDims& dims, double phi) {
    const double g = dims.L2 * std::sin(phi) - dims.d;
    const double dg = dims.L2 * std::cos(phi);
    const double d2g = -dims.L2 * std::sin(phi);
    const double r = std::sqrt(dims.L3 * dims.L3 - g * g);
    const double dr = -g * dg / r;
    const double d2r = -(dg * dg + g * d2g) / r - (g * dg) * (g * dg) / (r * r * r);
    return {dims.L2 * std::cos(phi) + r, -dims.L2 * std::sin(phi) + dr,
            -dims.L2 * std::cos(phi) + d2r};
}

TEST(Analysis, SliderCrankAgreesWithItsClosedForm) {
    for (const double d : {0.0, 0.7, -1.3}) {
        const TLinkageDims dims = SliderCrank(d);
        for (int deg = 0; deg < 360; deg += 3) {
            const double phi = Radians(deg + 0.25);
            const TPose pose = PoseAt(dims, phi);
            const TClosedForm expected = SliderCrankMotion(dims, phi);
            SCOPED_TRACE("d " + std::to_string(d) + " phi " + std::to_string(deg));
            ASSERT_TRUE(pose.Assembled);
            EXPECT_NEAR(pose.S, expected.s, 1e-9);
            EXPECT_NEAR(pose.Ds, expected.ds, 1e-9);
            EXPECT_NEAR(pose.D2s, expected.d2s, 1e-9);
            EXPECT_NEAR(pose.Theta, std::remainder(phi, 2 * std::numbers::pi), 1e-12);
        }
    }
}

TEST(Analysis, CentricSliderCrankHasEqualStrokes) {
    const TTurnFigures figures = TurnFigures(SliderCrank(0));
    EXPECT_NEAR(figures.Stroke, 2 * 2.0, 1e-9);
    EXPECT_NEAR(figures.SMax, 2 + 5, 1e-9);
    EXPECT_NEAR(figures.SMin, 5 - 2, 1e-9);
    EXPECT_NEAR(figures.PhiSMin, 180, 0.01);
    // The largest s lies at 0, which may come out just below 360.
    EXPECT_NEAR(std::remainder(figures.PhiSMax, 360), 0, 0.01);
    EXPECT_NEAR(figures.ForwardAngle, 180, 0.01);
    EXPECT_NEAR(figures.ReturnAngle, 180, 0.01);
    EXPECT_NEAR(figures.TimeRatio, 1, 1e-4);
    EXPECT_EQ(figures.LeverSwing, 360);
    EXPECT_TRUE(figures.Unassemblable.empty());
}

TEST(Analysis, OffsetSliderCrankHasAQuickReturn) {
    // The offset makes the strokes unequal; their angles follow from the dead centres, where the
    // crank and lever line up with the rod: sin of their angle is d over L3 +- L2.
    const TLinkageDims dims = SliderCrank(1.5);
    const TTurnFigures figures = TurnFigures(dims);
    const double outer = std::asin(1.5 / (5 + 2.0));
    const double inner = std::asin(1.5 / (5 - 2.0));
    EXPECT_NEAR(figures.PhiSMax, 180 / std::numbers::pi * outer, 0.01);
    EXPECT_NEAR(figures.PhiSMin, 180 + 180 / std::numbers::pi * inner, 0.01);
    EXPECT_NEAR(figures.Stroke, std::sqrt(49 - 2.25) - std::sqrt(9 - 2.25), 1e-9);
    EXPECT_GT(figures.TimeRatio, 1);
}

TEST(Analysis, SlottedLeverGivesTheClassicalQuickReturn) {
    // The default dimensions: |OA| > L1, so the lever swings through 2 asin(L1 / |OA|) and the
    // slider's strokes take 180 degrees plus and minus that swing.
    const TLinkageDims dims = DefaultLinkageDims();
    const TTurnFigures figures = TurnFigures(dims);
    const double swing =
        2 * std::asin(dims.L1 / std::hypot(dims.a, dims.b)) * 180 / std::numbers::pi;
    EXPECT_NEAR(figures.LeverSwing, swing, 0.01);
    const double longer = std::max(figures.ForwardAngle, figures.ReturnAngle);
    const double shorter = std::min(figures.ForwardAngle, figures.ReturnAngle);
    EXPECT_NEAR(longer, 180 + swing, 0.01);
    EXPECT_NEAR(shorter, 180 - swing, 0.01);
    EXPECT_NEAR(figures.TimeRatio, (180 + swing) / (180 - swing), 1e-4);
    EXPECT_NEAR(figures.ForwardAngle + figures.ReturnAngle, 360, 1e-9);
    EXPECT_TRUE(figures.Unassemblable.empty());
    // The extremes are where the lever is tangent to the crank circle: the slider stands still.
    EXPECT_NEAR(PoseAt(dims, Radians(figures.PhiSMin)).Ds, 0, 1e-9);
    EXPECT_NEAR(PoseAt(dims, Radians(figures.PhiSMax)).Ds, 0, 1e-9);
}

TEST(Analysis, DerivativesAgreeWithCentralDifferences) {
    const TLinkageDims dims = DefaultLinkageDims();
    const double h = 1e-5;
    for (int deg = 0; deg < 360; deg += 7) {
        const double phi = Radians(deg + 0.5);
        const TPose at = PoseAt(dims, phi);
        const TPose before = PoseAt(dims, phi - h);
        const TPose after = PoseAt(dims, phi + h);
        SCOPED_TRACE(deg);
        EXPECT_NEAR(at.Ds, (after.S - before.S) / (2 * h), 1e-6);
        EXPECT_NEAR(at.D2s, (after.Ds - before.Ds) / (2 * h), 1e-6);
        EXPECT_NEAR(at.D2s, (after.S - 2 * at.S + before.S) / (h * h), 1e-3);
    }
}

TEST(Analysis, RodTooShortLeavesGapsWhereItCannotReach) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L3 = 3;
    const TTurnAnalysis analysis = AnalyseTurn(dims, 1, 60);
    const auto& gaps = analysis.Figures.Unassemblable;
    ASSERT_FALSE(gaps.empty());
    for (const TAngleRange& gap : gaps) {
        // At each edge B stands exactly L3 from the guide.
        EXPECT_NEAR(std::fabs(PoseAt(dims, Radians(gap.From)).H), 3, 1e-6);
        EXPECT_NEAR(std::fabs(PoseAt(dims, Radians(gap.To)).H), 3, 1e-6);
    }
    int missing = 0;
    for (const TMotionSample& sample : analysis.Samples) {
        const double phi = sample.PhiDeg;
        bool inGap = false;
        for (const TAngleRange& gap : gaps)
            inGap |= gap.From <= gap.To ? (phi > gap.From && phi < gap.To)
                                        : (phi > gap.From || phi < gap.To);
        EXPECT_EQ(sample.Pose.Assembled, !inGap) << phi;
        if (!sample.Pose.Assembled) {
            ++missing;
            EXPECT_TRUE(std::isnan(sample.Pose.S));
            EXPECT_TRUE(std::isnan(sample.V));
        }
    }
    EXPECT_GT(missing, 0);
    EXPECT_TRUE(std::isnan(analysis.Figures.TimeRatio));
    EXPECT_EQ(analysis.Figures.MaxPressureAngle, 90);
}

// A rod length typed with a minus sign: the window puts the slider behind B's foot, and the
// pressure angle is the positive length's.
TEST(Analysis, NegativeRodLengthPutsTheSliderBehindBsFoot) {
    TLinkageDims dims = DefaultLinkageDims();
    TLinkageDims negative = dims;
    negative.L3 = -dims.L3;
    for (double degrees : {0.0, 45.0, 130.0, 200.0, 310.0}) {
        const TPose pose = PoseAt(dims, Radians(degrees));
        const TPose mirrored = PoseAt(negative, Radians(degrees));
        ASSERT_TRUE(mirrored.Assembled) << degrees;
        EXPECT_NEAR(pose.S + mirrored.S, 2 * pose.Along, 1e-12) << degrees;
        EXPECT_EQ(mirrored.Mu, pose.Mu) << degrees;
        EXPECT_GE(mirrored.Mu, 0) << degrees;
    }
    const TTurnFigures figures = TurnFigures(negative);
    EXPECT_EQ(figures.MaxPressureAngle, TurnFigures(dims).MaxPressureAngle);
    EXPECT_GE(figures.MaxPressureAngle, 0);
}

// The crank speed's part in the samples: AnalysisTable.CrankSpeedScalesVelocityAndAcceleration.
TEST(Analysis, SamplesEveryStepBelowAWholeTurn) {
    const TLinkageDims dims = DefaultLinkageDims();
    struct TCase {
        double every;
        std::size_t rows;
    };
    for (const TCase& c : {TCase{1, 360}, TCase{0.1, 3600}, TCase{7, 52}, TCase{360, 1}}) {
        const TTurnAnalysis analysis = AnalyseTurn(dims, c.every, 120);
        ASSERT_EQ(analysis.Samples.size(), c.rows) << c.every;
        EXPECT_EQ(analysis.Samples.back().PhiDeg, c.every * static_cast<double>(c.rows - 1));
    }
}

// A lever that turns round meets both dead centres, where the rod lies in line with the lever and
// C stands L3 + L2 and L3 - L2 from A on the guide, however fast it sweeps past them: also with A
// inside the crank circle by a hair, where the lever turns half round within a millionth of a
// degree.
TEST(Analysis, LeverThatTurnsRoundReachesBothDeadCentres) {
    TLinkageDims near = DefaultLinkageDims();
    near.a = 2 - std::ldexp(1.0, -21);
    near.b = 0;
    TLinkageDims inside = DefaultLinkageDims();
    inside.a = 0.5;
    inside.b = 0.2;
    for (const TLinkageDims& dims : {inside, near}) {
        const TTurnFigures figures = TurnFigures(dims);
        EXPECT_EQ(figures.LeverSwing, 360);
        // A along the guide from (0, d) and across it.
        const double along =
            std::cos(dims.Lambda) * dims.a + std::sin(dims.Lambda) * (dims.b - dims.d);
        const double across =
            std::cos(dims.Lambda) * (dims.b - dims.d) - std::sin(dims.Lambda) * dims.a;
        const auto onGuide = [&](double reach) {
            return along + std::sqrt(reach * reach - across * across);
        };
        EXPECT_NEAR(figures.SMax, onGuide(dims.L3 + dims.L2), 1e-12);
        EXPECT_NEAR(figures.SMin, onGuide(dims.L3 - dims.L2), 1e-12);
    }
}

// The analysis places C where the window's step draws it, at every step of the default run.
class RecordingHost : public THeadlessHost {
public:
    std::vector<float> Phases;
    void SceneSolved(const TRichagScene&) override { Phases.push_back(Model.State.Fi); }
};

TEST(Analysis, SliderFallsOnTheWindowsPixelAtEveryStep) {
    for (const char* rod : {"9", "-9"}) {
        SCOPED_TRACE(std::string("L3 ") + rod);
        RecordingHost host;
        host.Field(TRichagField::CL3) = rod;
        const TLinkageDims dims = ReadLinkageDims(host.Fields, '.');
        for (int step = 0; step < 600; ++step) {
            host.Step();
            ASSERT_TRUE(host.LastScene);
            const TPose pose = PoseAt(dims, host.Phases.back());
            const TScreenPoint c = host.LastScene->C;
            const double x = pose.C.x * dims.Scale + host.LastScene->O.x;
            const double y = host.LastScene->O.y - pose.C.y * dims.Scale;
            ASSERT_NEAR(x, c.x, 1.0) << "step " << step + 1;
            ASSERT_NEAR(y, c.y, 1.0) << "step " << step + 1;
        }
    }
}

// The slider straight from the drawing, for an independent check: the pin, the lever from A
// through it, B on the lever, and C where the circle of radius L3 about B meets the guide, ahead
// of B for a positive L3 and behind for a negative one. NaN where it cannot be assembled.
double SliderByConstruction(const TLinkageDims& k, double phi) {
    const double dx = k.L1 * std::cos(phi) - k.a;
    const double dy = k.L1 * std::sin(phi) - k.b;
    const double reach = std::hypot(dx, dy);
    if (reach == 0)
        return NAN;
    const double wx = k.a + k.L2 * dx / reach;
    const double wy = k.b + k.L2 * dy / reach - k.d;
    // |w - s u|^2 = L3^2, a quadratic in s.
    const double along = std::cos(k.Lambda) * wx + std::sin(k.Lambda) * wy;
    const double disc = along * along - (wx * wx + wy * wy - k.L3 * k.L3);
    if (!(disc > 0))
        return NAN;
    return k.L3 > 0 ? along + std::sqrt(disc) : along - std::sqrt(disc);
}

// What a dense sampling of the turn shows: the extremes, the local extremes (the ends of
// assembled runs among them) and the unassembled runs, to within a sample.
struct TSampledTurn {
    double Step = 0; // degrees
    double SMin = INFINITY, SMax = -INFINITY;
    std::vector<TSlideExtreme> Extremes;
    std::vector<TAngleRange> Gaps;
};
TSampledTurn SampleTurn(const TLinkageDims& dims) {
    constexpr int Count = 720000;
    TSampledTurn turn;
    turn.Step = 360.0 / Count;
    std::vector<double> s(Count);
    // Half a step off the whole degrees, so that no sample lands exactly where the pin meets A.
    const auto degrees = [&](int i) { return (i + 0.5) * turn.Step; };
    for (int i = 0; i < Count; ++i) {
        s[i] = SliderByConstruction(dims, Radians(degrees(i)));
        if (s[i] == s[i]) {
            turn.SMin = std::min(turn.SMin, s[i]);
            turn.SMax = std::max(turn.SMax, s[i]);
        }
    }
    // From an assembled sample round the turn, so that each gap opens before it closes.
    int first = 0;
    while (first < Count && s[first] != s[first])
        ++first;
    for (int k = 0; k < Count && first < Count; ++k) {
        const int i = (first + k) % Count;
        const double before = s[(i + Count - 1) % Count];
        const double after = s[(i + 1) % Count];
        if (s[i] != s[i]) {
            if (before == before)
                turn.Gaps.push_back({degrees(i), degrees(i)});
            if (after == after)
                turn.Gaps.back().To = degrees(i);
            continue;
        }
        const bool top = !(before >= s[i]) && !(after > s[i]);
        const bool bottom = !(before <= s[i]) && !(after < s[i]);
        if (top != bottom)
            turn.Extremes.push_back({degrees(i), s[i], top});
    }
    const auto byAngle = [](const auto& x, const auto& y) { return x.From < y.From; };
    std::sort(turn.Gaps.begin(), turn.Gaps.end(), byAngle);
    std::sort(turn.Extremes.begin(), turn.Extremes.end(),
              [](const TSlideExtreme& x, const TSlideExtreme& y) { return x.PhiDeg < y.PhiDeg; });
    return turn;
}

double AngleApart(double x, double y) {
    return std::fabs(std::remainder(x - y, 360));
}

// The dimensions the window reads from its texts, with some texts changed.
TLinkageDims Dims(const std::vector<std::pair<TRichagField, const char*>>& changed) {
    TRichagTexts texts = DefaultRichagTexts();
    for (const auto& [field, text] : changed)
        texts[static_cast<int>(field)] = text;
    return ReadLinkageDims(texts, '.');
}

// An expected figure: a value within Tolerance, or NaN when the figure has no value; a negative
// tolerance leaves it unchecked.
struct TPin {
    double Value = 0;
    double Tolerance = -1;
};
constexpr TPin Any{};
constexpr TPin None{NAN, 0};

void ExpectPin(const char* name, double actual, TPin pin) {
    if (pin.Tolerance < 0)
        return;
    if (std::isnan(pin.Value))
        EXPECT_TRUE(std::isnan(actual)) << name << " " << actual;
    else
        EXPECT_NEAR(actual, pin.Value, pin.Tolerance) << name;
}

struct TAwkwardCase {
    const char* What;
    std::vector<std::pair<TRichagField, const char*>> Texts;
    TPin SMin, SMax, Stroke, Forward, Ratio, Swing, MaxPressure;
    std::vector<double> PhiSMinAll, PhiSMaxAll; // degrees within 0.005; empty: unchecked
    std::vector<TAngleRange> Gaps;              // within 0.0005
    bool Jumps = false, Still = false, Reverses = false;
    bool Sampled = true; // false where the lever's sweep past A is narrower than a sample
};

using F = TRichagField;
const std::vector<TAwkwardCase> AwkwardCases() {
    return {
        {"the defaults", {}, Any, Any, Any, {133.81, 0.005}, Any, Any, Any, {}, {}, {}},
        {"the pin passing through A",
         {{F::Ca, "2"}, {F::Cb, "0"}},
         {15.014, 0.0005},
         Any,
         {3.277, 0.0005},
         Any,
         {1.541, 0.0005},
         {180, 0},
         {42.65, 0.005},
         {218.34},
         {},
         {},
         true},
        {"a gap narrower than a quarter degree",
         {{F::Cd, "2"}, {F::Clambda, "10"}, {F::CL3, "2.6793646812438965"}},
         Any,
         Any,
         Any,
         None,
         None,
         Any,
         {90, 0},
         {},
         {},
         {{304.314, 304.493}}},
        {"A within 1e-8 of the crank circle",
         {{F::Ca, "0.9340655207633972"}, {F::Cb, "-1.7684800624847412"}, {F::CL3, "12"}},
         {16.46688, 0.000005},
         Any,
         Any,
         Any,
         {15.747, 0.0005},
         Any,
         Any,
         {},
         {},
         {},
         false,
         false,
         true},
        {"A on the crank circle, the lever jumping half round",
         {{F::Ca, "0"}, {F::Cb, "2"}},
         Any,
         Any,
         Any,
         Any,
         None,
         {180, 0},
         Any,
         {},
         {},
         {},
         true},
        {"A inside the crank circle by a hair",
         {{F::Ca, "1.9999995231628418"}, {F::Cb, "0"}},
         Any,
         Any,
         Any,
         Any,
         Any,
         {360, 0},
         Any,
         {},
         {},
         {},
         false,
         false,
         false,
         false},
        {"A outside the crank circle by a hair",
         {{F::Ca, "2.0000002384185791"}, {F::Cb, "0"}},
         Any,
         Any,
         Any,
         Any,
         Any,
         {2 * std::asin(2 / 2.0000002384185791) * 180 / std::numbers::pi, 1e-6},
         Any,
         {},
         {},
         {},
         false,
         false,
         true},
        {"the largest s reached twice",
         {{F::Ca, "1.32"},
          {F::Cb, "-0.66"},
          {F::Cd, "6.8"},
          {F::Clambda, "120"},
          {F::CL1, "1.09"},
          {F::CL2, "3.62"},
          {F::CL3, "12.54"}},
         Any,
         {8.8310591, 0.00000005},
         Any,
         Any,
         Any,
         Any,
         Any,
         {},
         {44.26, 357.32},
         {},
         false,
         false,
         true},
        {"the slider reversing four times",
         {{F::CL3, "5"}},
         Any,
         Any,
         Any,
         Any,
         Any,
         Any,
         Any,
         {17.33, 177.57},
         {304.40},
         {},
         false,
         false,
         true},
        {"no crank",
         {{F::CL1, "0"}},
         Any,
         Any,
         {0, 0},
         None,
         None,
         {0, 0},
         Any,
         {},
         {},
         {},
         false,
         true},
        {"no lever",
         {{F::CL2, "0"}},
         Any,
         Any,
         {0, 0},
         None,
         None,
         Any,
         Any,
         {},
         {},
         {},
         false,
         true},
        {"the smallest s at the edge of a gap",
         {{F::CL3, "3"}},
         {10.0397, 0.00005},
         Any,
         Any,
         None,
         None,
         Any,
         {90, 0},
         {},
         {},
         {}},
        {"a negative rod",
         {{F::CL3, "-9"}},
         Any,
         Any,
         Any,
         {133.81, 0.005},
         Any,
         Any,
         Any,
         {},
         {},
         {}},
    };
}

// Each awkward linkage: the figures pinned, and every extreme, reversal and gap that a dense
// sampling of the drawing shows found at its angle.
TEST(Analysis, AwkwardLinkagesGiveTheirTrueFigures) {
    for (const TAwkwardCase& c : AwkwardCases()) {
        SCOPED_TRACE(c.What);
        const TLinkageDims dims = Dims(c.Texts);
        const TTurnFigures f = TurnFigures(dims);
        ASSERT_TRUE(f.HasMotion);
        ExpectPin("s min", f.SMin, c.SMin);
        ExpectPin("s max", f.SMax, c.SMax);
        ExpectPin("stroke", f.Stroke, c.Stroke);
        ExpectPin("forward", f.ForwardAngle, c.Forward);
        ExpectPin("ratio", f.TimeRatio, c.Ratio);
        ExpectPin("swing", f.LeverSwing, c.Swing);
        ExpectPin("pressure", f.MaxPressureAngle, c.MaxPressure);
        const auto expectAngles = [](const std::vector<double>& actual,
                                     const std::vector<double>& expected, const char* name) {
            if (expected.empty())
                return;
            ASSERT_EQ(actual.size(), expected.size()) << name;
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_NEAR(actual[i], expected[i], 0.005) << name;
        };
        expectAngles(f.PhiSMinAll, c.PhiSMinAll, "s min angles");
        expectAngles(f.PhiSMaxAll, c.PhiSMaxAll, "s max angles");
        if (!c.Gaps.empty()) {
            ASSERT_EQ(f.Unassemblable.size(), c.Gaps.size());
            for (std::size_t i = 0; i < c.Gaps.size(); ++i) {
                EXPECT_NEAR(f.Unassemblable[i].From, c.Gaps[i].From, 0.0005);
                EXPECT_NEAR(f.Unassemblable[i].To, c.Gaps[i].To, 0.0005);
            }
        }
        EXPECT_EQ(f.LeverJumps, c.Jumps);
        EXPECT_EQ(f.SliderStill, c.Still);
        EXPECT_EQ(f.ReversesMoreThanTwice, c.Reverses);
        if (f.Unassemblable.empty() && !c.Still) {
            EXPECT_NEAR(f.ForwardAngle + f.ReturnAngle, 360.0, 1e-9);
        }

        if (!c.Sampled)
            continue;
        const TSampledTurn sampled = SampleTurn(dims);
        if (c.Still) {
            EXPECT_EQ(sampled.SMin, sampled.SMax);
            EXPECT_NEAR(f.SMin, sampled.SMin, 1e-12);
            EXPECT_TRUE(f.Extremes.empty());
            continue;
        }
        // The samples never pass the extremes, and come close to them.
        EXPECT_LE(f.SMin, sampled.SMin + 1e-12);
        EXPECT_GE(f.SMax, sampled.SMax - 1e-12);
        EXPECT_NEAR(f.SMin, sampled.SMin, 1e-2);
        EXPECT_NEAR(f.SMax, sampled.SMax, 1e-2);
        ASSERT_EQ(f.Extremes.size(), sampled.Extremes.size());
        for (std::size_t i = 0; i < f.Extremes.size(); ++i) {
            const TSlideExtreme& e = f.Extremes[i];
            const TSlideExtreme& seen = sampled.Extremes[i];
            EXPECT_LE(AngleApart(e.PhiDeg, seen.PhiDeg), 2 * sampled.Step) << i;
            EXPECT_EQ(e.Largest, seen.Largest) << i;
            EXPECT_TRUE(e.Largest ? e.S >= seen.S - 1e-12 : e.S <= seen.S + 1e-12) << i;
        }
        ASSERT_EQ(f.Unassemblable.size(), sampled.Gaps.size());
        for (std::size_t i = 0; i < f.Unassemblable.size(); ++i) {
            EXPECT_LE(AngleApart(f.Unassemblable[i].From, sampled.Gaps[i].From), sampled.Step);
            EXPECT_LE(AngleApart(f.Unassemblable[i].To, sampled.Gaps[i].To), sampled.Step);
        }
        // Each extreme reached at every angle listed, with the slider standing there.
        for (const double phi : f.PhiSMaxAll) {
            const TPose pose = PoseAt(dims, Radians(phi));
            if (pose.Assembled && !f.LeverJumps) {
                EXPECT_NEAR(pose.S, f.SMax, 1e-9) << phi;
            }
        }
    }
}

// Dimensions whose squares overflow: figures in their ranges or none, never a crash.
TEST(Analysis, HugeDimensionsGiveFiguresInRangeOrNone) {
    for (const double huge : {1e154, 1e200, 1e300, -1e300}) {
        for (double TLinkageDims::*field : {&TLinkageDims::a, &TLinkageDims::L1, &TLinkageDims::L2,
                                            &TLinkageDims::L3, &TLinkageDims::d}) {
            TLinkageDims dims = DefaultLinkageDims();
            dims.*field = huge;
            const TTurnFigures f = TurnFigures(dims);
            EXPECT_TRUE(std::isnan(f.LeverSwing) || (f.LeverSwing >= 0 && f.LeverSwing <= 360));
            EXPECT_TRUE(std::isnan(f.TimeRatio) || f.TimeRatio >= 1);
            for (const TSlideExtreme& e : f.Extremes)
                EXPECT_TRUE(e.PhiDeg >= 0 && e.PhiDeg < 360) << e.PhiDeg;
        }
    }
}

TEST(Analysis, ALinkageThatNeverAssemblesHasNoFigures) {
    const TTurnFigures f = TurnFigures(Dims({{F::CL3, "1"}}));
    EXPECT_FALSE(f.HasMotion);
    ASSERT_EQ(f.Unassemblable.size(), 1u);
    EXPECT_EQ(f.Unassemblable[0].From, 0);
    EXPECT_EQ(f.Unassemblable[0].To, 360);
    for (const double value : {f.SMin, f.SMax, f.Stroke, f.TimeRatio, f.MaxPressureAngle})
        EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(f.Extremes.empty());
}

TEST(Analysis, ReadsTheWindowsTextsAndNamesABadField) {
    TRichagTexts texts = DefaultRichagTexts();
    const TLinkageDims read = ReadLinkageDims(texts, '.');
    const TLinkageDims defaults = DefaultLinkageDims();
    EXPECT_EQ(read.Lambda, defaults.Lambda);
    EXPECT_EQ(read.Fi0, defaults.Fi0);
    EXPECT_EQ(read.Lambda, static_cast<double>(0.959931076f));

    struct TCase {
        TRichagField field;
        const char* text;
        const char* named;
    };
    const TCase cases[] = {
        {TRichagField::CL3, "abc", "«L3» (CL3): «abc»"},
        {TRichagField::Ca, "", "«a» (Ca): «»"},
        {TRichagField::Clambda, "1e41", "«Lambda град» (Clambda): «1e41»"},
        {TRichagField::NPeriod, "2.5", "(NPeriod): «2.5»"},
        {TRichagField::Mashtab, "1e39", "«Масштаб» (Mashtab): «1e39»"},
    };
    for (const TCase& c : cases) {
        TRichagTexts bad = texts;
        bad[static_cast<int>(c.field)] = c.text;
        try {
            ReadLinkageDims(bad, '.');
            ADD_FAILURE() << c.text << " was read";
        } catch (const EAnalysisInput& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(Analysis, FormatsRangesForTheTable) {
    EXPECT_EQ(FormatAngleRanges({}), "");
    EXPECT_EQ(FormatAngleRanges({{10.5, 20}, {350, 5.25}}), "10.5-20;350-5.25");
}

} // namespace
