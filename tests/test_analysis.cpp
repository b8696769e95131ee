/*
 * Checks the turn analysis against results reached by other routes. PoseAt gives the linkage at
 * one crank angle, TurnFigures sums up a whole turn, and AnalyseTurn adds evenly spaced samples
 * with speeds to those figures. They are compared with a closed form, dead-centre geometry, finite
 * differences and the scenes a headless host solves step by step. Angles go into PoseAt in
 * radians, while the figures, ranges and samples hold degrees, so most comparisons pass through
 * Radians.
 */
#include "analysis/turn.h"

#include "core/fpu.h"
#include "model/headlesshost.h"
#include "model/step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The centric or offset slider-crank: the lever's pivot on the crank centre and a level guide,
// so the lever turns with the crank and s has a closed form.
TLinkageDims SliderCrank(double d) {
    // Dimensions not set here keep the defaults of TLinkageDims; the closed form holds only while
    // those leave the pivot on the crank centre and the guide level.
    TLinkageDims dims;
    dims.L1 = 1;
    dims.L2 = 2;
    dims.L3 = 5;
    dims.d = d;
    return dims;
}

// s = L2 cos phi + sqrt(L3^2 - (L2 sin phi - d)^2) and its derivatives, worked out by hand.
struct TClosedForm {
    // Both derivatives are taken over phi in radians, not over time, like Ds and D2s of a pose.
    double s, ds, d2s;
};
TClosedForm SliderCrankMotion(const TLinkageDims& dims, double phi) {
    // g is the height of the lever's end over the guide and r the rod's reach along it. The
    // formulas need |g| < L3, or r is zero or NaN; with L2 = 2 and d = -1.3, g peaks at 3.3, below
    // 5. At phi = 0 and d = 0, g = 0, r = 5 and s = 7.
    const double g = dims.L2 * std::sin(phi) - dims.d;
    const double dg = dims.L2 * std::cos(phi);
    const double d2g = -dims.L2 * std::sin(phi);
    const double r = std::sqrt(dims.L3 * dims.L3 - g * g);
    const double dr = -g * dg / r;
    // The quotient rule on dr = -g dg / r, with dr put back in, gives the term in r cubed.
    const double d2r = -(dg * dg + g * d2g) / r - (g * dg) * (g * dg) / (r * r * r);
    return {dims.L2 * std::cos(phi) + r, -dims.L2 * std::sin(phi) + dr,
            -dims.L2 * std::cos(phi) + d2r};
}

TEST(Analysis, SliderCrankAgreesWithItsClosedForm) {
    for (const double d : {0.0, 0.7, -1.3}) {
        const TLinkageDims dims = SliderCrank(d);
        for (int deg = 0; deg < 360; deg += 3) {
            // The quarter degree keeps the samples off 180 exactly, where the folded angle jumps
            // between pi and -pi and rounding would choose the sign.
            const double phi = Radians(deg + 0.25);
            const TPose pose = PoseAt(dims, phi);
            const TClosedForm expected = SliderCrankMotion(dims, phi);
            SCOPED_TRACE("d " + std::to_string(d) + " phi " + std::to_string(deg));
            ASSERT_TRUE(pose.Assembled);
            EXPECT_NEAR(pose.S, expected.s, 1e-9);
            EXPECT_NEAR(pose.Ds, expected.ds, 1e-9);
            EXPECT_NEAR(pose.D2s, expected.d2s, 1e-9);
            // Theta is expected within half a turn either way: 180.25 degrees must come out as
            // -179.75.
            EXPECT_NEAR(pose.Theta, std::remainder(phi, 2 * std::numbers::pi), 1e-12);
        }
    }
}

TEST(Analysis, CentricSliderCrankHasEqualStrokes) {
    const TTurnFigures figures = TurnFigures(SliderCrank(0));
    // L2 acts as the crank here: s runs from 5 - 2 = 3 to 5 + 2 = 7, and L1 has no part in the
    // stroke.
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
    // outer is about 12.37 degrees and inner 30, so the extremes lie at 12.37 and 210. The strokes
    // then take about 197.6 and 162.4 degrees, a ratio near 1.22.
    const double outer = std::asin(1.5 / (5 + 2.0));
    const double inner = std::asin(1.5 / (5 - 2.0));
    EXPECT_NEAR(figures.PhiSMax, 180 / std::numbers::pi * outer, 0.01);
    EXPECT_NEAR(figures.PhiSMin, 180 + 180 / std::numbers::pi * inner, 0.01);
    // At a dead centre the crank and rod form one straight line of length L3 +- L2, with d as one
    // leg of the right triangle and s as the other.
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
    // Sorting the two angles keeps the check free of which direction is the slow one. A swing of
    // 60 would give 240 and 120, a ratio of 2.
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
        // This one tests D2s from S alone, without trusting Ds. Dividing by h * h = 1e-10
        // magnifies the rounding of S to roughly 1e-5, hence the looser tolerance.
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
        // A gap with From above To runs through 0: for 350 to 5.25, both 355 and 3 are inside. The
        // edges themselves count as outside.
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
    // Without a missing sample the NaN checks above would never have run.
    EXPECT_GT(missing, 0);
    EXPECT_TRUE(std::isnan(analysis.Figures.TimeRatio));
    // At a gap's edge |H| equals L3, so the rod stands square to the guide, which is a pressure
    // angle of exactly 90.
    EXPECT_EQ(analysis.Figures.MaxPressureAngle, 90);
}

// A rod length typed with a minus sign: the slider sits exactly where the positive length puts
// it, so the pressure angle is the same and never below zero.
TEST(Analysis, NegativeRodLengthGivesThePositiveOnesPressureAngle) {
    TLinkageDims dims = DefaultLinkageDims();
    TLinkageDims negative = dims;
    negative.L3 = -dims.L3;
    for (double degrees : {0.0, 45.0, 130.0, 200.0, 310.0}) {
        const TPose pose = PoseAt(dims, Radians(degrees));
        const TPose mirrored = PoseAt(negative, Radians(degrees));
        ASSERT_TRUE(mirrored.Assembled) << degrees;
        // Exact equality is meant: the sign must drop out without even a rounding difference.
        EXPECT_EQ(mirrored.S, pose.S) << degrees;
        EXPECT_EQ(mirrored.Mu, pose.Mu) << degrees;
        EXPECT_GE(mirrored.Mu, 0) << degrees;
    }
    const TTurnFigures figures = TurnFigures(negative);
    EXPECT_EQ(figures.MaxPressureAngle, TurnFigures(dims).MaxPressureAngle);
    EXPECT_GE(figures.MaxPressureAngle, 0);
}

TEST(Analysis, SamplesEveryStepBelowAWholeTurn) {
    const TLinkageDims dims = DefaultLinkageDims();
    struct TCase {
        double every;
        std::size_t rows;
    };
    // The rows are 360 / every rounded up, since 360 itself is not sampled: a step of 7 gives 52
    // rows, the last at 357, and a step of 360 gives just the row at 0.
    for (const TCase& c : {TCase{1, 360}, TCase{0.1, 3600}, TCase{7, 52}, TCase{360, 1}}) {
        const TTurnAnalysis analysis = AnalyseTurn(dims, c.every, 120);
        ASSERT_EQ(analysis.Samples.size(), c.rows) << c.every;
        // Compared exactly, so each angle must be index times step; adding 0.1 up 3599 times would
        // drift.
        EXPECT_EQ(analysis.Samples.back().PhiDeg, c.every * static_cast<double>(c.rows - 1));
        const TMotionSample& sample = analysis.Samples[analysis.Samples.size() / 2];
        // The crank turns at a constant 120 rpm, so V takes one factor of omega and A takes its
        // square, with no term for angular acceleration.
        const double omega = 2 * std::numbers::pi * 120 / 60;
        EXPECT_DOUBLE_EQ(sample.V, omega * sample.Pose.Ds);
        EXPECT_DOUBLE_EQ(sample.A, omega * omega * sample.Pose.D2s);
    }
}

TEST(Analysis, LeverThatTurnsRoundSwingsAWholeTurn) {
    TLinkageDims dims = DefaultLinkageDims();
    // The pivot is now about 0.54 from the crank centre, inside the crank circle of radius 2, so
    // the lever follows the crank all the way round.
    dims.a = 0.5;
    dims.b = 0.2;
    EXPECT_EQ(TurnFigures(dims).LeverSwing, 360);
}

// The analysis places C where the window's step draws it, at every step of the default run.
class RecordingHost : public THeadlessHost {
public:
    std::vector<float> Phases;
    // Recorded as the scene is solved, so that the last phase belongs to LastScene.
    void SceneSolved(const TRichagScene&) override { Phases.push_back(Model.State.Fi); }
};

TEST(Analysis, SliderFallsOnTheWindowsPixelAtEveryStep) {
    RecordingHost host;
    std::vector<TRichagScene> scenes;
    const TLinkageDims dims = DefaultLinkageDims();
    for (int step = 0; step < 600; ++step) {
        host.Step();
        ASSERT_TRUE(host.LastScene);
        const TPose pose = PoseAt(dims, host.Phases.back());
        const TScreenPoint c = host.LastScene->C;
        // The pose is in the linkage's units with y upwards; Scale turns it into pixels from O,
        // and y is subtracted because the screen's y grows downwards.
        const double x = pose.C.x * dims.Scale + host.LastScene->O.x;
        const double y = host.LastScene->O.y - pose.C.y * dims.Scale;
        ASSERT_NEAR(x, c.x, 1.0) << "step " << step + 1;
        ASSERT_NEAR(y, c.y, 1.0) << "step " << step + 1;
    }
}

TEST(Analysis, ReadsTheWindowsTextsAndNamesABadField) {
    TRichagTexts texts = DefaultRichagTexts();
    const TLinkageDims read = ReadLinkageDims(texts, '.');
    const TLinkageDims defaults = DefaultLinkageDims();
    EXPECT_EQ(read.Lambda, defaults.Lambda);
    EXPECT_EQ(read.Fi0, defaults.Fi0);
    // The angle is held as a float's value widened to double; 55 degrees converted in double
    // precision would differ in the eighth decimal and fail this.
    EXPECT_EQ(read.Lambda, static_cast<double>(0.959931076f));

    struct TCase {
        TRichagField field;
        const char* text;
        const char* named;
    };
    // 1e39 and 1e41 fit a double but not a float, whose limit is about 3.4e38; 1e41 degrees is
    // still about 1.7e39 in radians. NPeriod refuses a fraction, and an empty text is refused too.
    const TCase cases[] = {
        {TRichagField::CL3, "abc", "«L3» (CL3): «abc»"},
        {TRichagField::Ca, "", "«a» (Ca): «»"},
        {TRichagField::Clambda, "1e41", "«Lambda град» (Clambda): «1e41»"},
        {TRichagField::NPeriod, "2.5", "(NPeriod): «2.5»"},
        {TRichagField::Mashtab, "1e39", "«Масштаб» (Mashtab): «1e39»"},
    };
    for (const TCase& c : cases) {
        // Each case spoils one field of a good set, so the error can only come from that field.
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
    // A range through 0 is written as it stands, larger angle first, and whole numbers carry no
    // decimals.
    EXPECT_EQ(FormatAngleRanges({{10.5, 20}, {350, 5.25}}), "10.5-20;350-5.25");
}

} // namespace
