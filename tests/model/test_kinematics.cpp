#include "model/kinematics.h"

#include "core/errors.h"
#include "core/fpu.h"
#include "reports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string AsinReport = "asin: DOMAIN error";

// Degrees to radians as the window's fields convert them.
float Degrees(Extended degrees) {
    return StoreSingle(degrees * Pi * (1.0L / 180));
}

// The linkage of the window's default fields on a 665 by 654 picture, with a fresh motion state
// and the domain-error reports recorded in order.
class KinematicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        params.Step = 0.400000006f;
        params.a = 5.0f;
        params.b = 1.0f;
        params.d = -10.0f;
        params.Lambda = 0.959931076f;
        params.Fi0 = 1.04719758f;
        params.L1 = 2.0f;
        params.L2 = 2.0f;
        params.L3 = 9.0f;
        params.L22 = 8.0f;
        params.Scale = 30.0f;
    }

    TRichagScene SolveAt(float fi) {
        state.Fi = fi;
        return SolveRichag(params, state, width, height, reports);
    }

    // The next step's phase as the step command advances it; the phase between steps excludes
    // Fi0, the phase being solved includes it.
    float NextPhase() {
        const float solved =
            StoreSingle(StoreSingle(Extended(betweenSteps) + params.Step) + Extended(params.Fi0));
        betweenSteps = StoreSingle(Extended(solved) - params.Fi0);
        return solved;
    }

    // Model coordinates of a screen point.
    Extended ModelX(TScreenPoint p) const {
        return Extended(p.x - (width / 2 - 200)) / params.Scale;
    }
    Extended ModelY(TScreenPoint p) const { return Extended(height / 2 - p.y) / params.Scale; }

    TRichagParams params;
    TRichagState state;
    std::int32_t width = 665;
    std::int32_t height = 654;
    TRecordedReports reports;
    float betweenSteps = 0;
};

// The first three steps of the default linkage.
struct WorkedStep {
    float fi;
    float theta;
    float bx, by;
    float mu, eps;
    TScreenPoint P, B, S, C;
};

const WorkedStep Worked[] = {
    {1.44719756f,
     2.93731761f,
     3.0415833f,
     1.40571475f,
     0.466831326f,
     0.493099749f,
     {139, 267},
     {223, 284},
     {46, 248},
     {461, 157}},
    {1.84719753f,
     2.97648096f,
     3.02719998f,
     1.3287251f,
     0.462806821f,
     0.497124255f,
     {115, 269},
     {222, 287},
     {45, 257},
     {460, 158}},
    {2.24719763f,
     3.05231333f,
     3.00796556f,
     1.1783216f,
     0.454070032f,
     0.505861044f,
     {94, 280},
     {222, 291},
     {42, 275},
     {458, 160}},
};

const float WorkedPsi0 = 2.99021244f;
const float WorkedEps0 = 0.493099749f;
const TScreenPoint WorkedO{132, 327};
const TScreenPoint WorkedA{282, 297};

TEST_F(KinematicsTest, WorkedExampleIsExact) {
    for (const WorkedStep& step : Worked) {
        SCOPED_TRACE(step.fi);
        const TRichagScene scene = SolveAt(step.fi);
        EXPECT_EQ(scene.theta, step.theta);
        EXPECT_EQ(state.Psi0, WorkedPsi0);
        EXPECT_EQ(scene.Bx, step.bx);
        EXPECT_EQ(scene.By, step.by);
        EXPECT_EQ(scene.mu, step.mu);
        EXPECT_EQ(scene.eps, step.eps);
        EXPECT_EQ(state.Eps0, WorkedEps0);
        EXPECT_EQ(scene.O, WorkedO);
        EXPECT_EQ(scene.A, WorkedA);
        EXPECT_EQ(scene.P, step.P);
        EXPECT_EQ(scene.B, step.B);
        EXPECT_EQ(scene.S, step.S);
        EXPECT_EQ(scene.C, step.C);
        EXPECT_EQ(state.Fi, step.fi);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(KinematicsTest, JointLiesOnTheLeverWhateverTheLatchedAngle) {
    for (const WorkedStep& step : Worked) {
        const TRichagScene scene = SolveAt(step.fi);
        const Extended theta = scene.theta;
        EXPECT_NEAR(scene.Bx, params.a + params.L2 * std::cos(theta), 1e-5);
        EXPECT_NEAR(scene.By, params.b + params.L2 * std::sin(theta), 1e-5);
    }
}

TEST_F(KinematicsTest, TinyPictureTruncatesTowardZeroAfterTheOrigin) {
    width = 1;
    height = 1;
    const TRichagScene scene = SolveAt(Worked[0].fi);
    EXPECT_EQ(scene.O, (TScreenPoint{-200, 0}));
    EXPECT_EQ(scene.A, (TScreenPoint{-50, -30}));
    EXPECT_EQ(scene.P, (TScreenPoint{-192, -59}));
    EXPECT_EQ(scene.B, (TScreenPoint{-108, -42}));
    EXPECT_EQ(scene.S, (TScreenPoint{-285, -78}));
    EXPECT_EQ(scene.C, (TScreenPoint{129, -169}));
}

TEST_F(KinematicsTest, ZeroScalePutsEveryPointOnTheOrigin) {
    params.Scale = 0.0f;
    for (const WorkedStep& step : Worked) {
        const TRichagScene scene = SolveAt(step.fi);
        for (TScreenPoint p : {scene.O, scene.A, scene.P, scene.B, scene.S, scene.C})
            EXPECT_EQ(p, WorkedO);
        EXPECT_EQ(scene.theta, step.theta);
        EXPECT_EQ(scene.Bx, step.bx);
        EXPECT_EQ(scene.By, step.by);
        EXPECT_EQ(scene.mu, step.mu);
        EXPECT_EQ(scene.eps, step.eps);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(KinematicsTest, ShortRodLeavesTheSliderUnsolved) {
    params.L3 = 3.0f;
    for (const WorkedStep& step : Worked) {
        SCOPED_TRACE(step.fi);
        reports.clear();
        const TRichagScene scene = SolveAt(step.fi);
        EXPECT_EQ(reports, std::vector<std::string>{AsinReport});
        EXPECT_TRUE(std::isnan(scene.mu));
        EXPECT_TRUE(std::isnan(scene.eps));
        EXPECT_TRUE(std::isnan(state.Eps0));
        EXPECT_EQ(scene.C, (TScreenPoint{0, 0}));
        EXPECT_EQ(scene.O, WorkedO);
        EXPECT_EQ(scene.A, WorkedA);
        EXPECT_EQ(scene.P, step.P);
        EXPECT_EQ(scene.B, step.B);
        EXPECT_EQ(scene.S, step.S);
        EXPECT_EQ(scene.theta, step.theta);
        EXPECT_EQ(state.Psi0, WorkedPsi0);
    }
}

// A zero divisor ends the solution; the lever's latch, made before it, stays. A level guide is
// no divisor (its foot is taken straight below B); a rod of no length is, on any guide.
struct ZeroDivisorCase {
    const char* name;
    float lambda;
    float l3;
};
void PrintTo(const ZeroDivisorCase& c, std::ostream* os) {
    *os << c.name;
}

class KinematicsZeroDivisorTest : public KinematicsTest,
                                  public ::testing::WithParamInterface<ZeroDivisorCase> {};

TEST_P(KinematicsZeroDivisorTest, FaultsAfterLatchingTheLever) {
    params.Lambda = GetParam().lambda;
    params.L3 = GetParam().l3;
    for (const WorkedStep& step : Worked) {
        EXPECT_THROW(SolveAt(step.fi), EZeroDivide);
        EXPECT_EQ(state.Psi0, WorkedPsi0);
        EXPECT_EQ(state.Eps0, 0.0f);
    }
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Divisors, KinematicsZeroDivisorTest,
                         ::testing::Values(ZeroDivisorCase{"RodLengthOnALevelGuide", 0, 0},
                                           ZeroDivisorCase{"RodLength", 0.959931076f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KinematicsTest, CrankPinOnThePivotGivesNaNsAndThreeReports) {
    params.a = 0.0f;
    params.b = 0.0f;
    params.L1 = 0.0f;
    for (const WorkedStep& step : Worked) {
        SCOPED_TRACE(step.fi);
        reports.clear();
        const TRichagScene scene = SolveAt(step.fi);
        EXPECT_EQ(reports, (std::vector<std::string>{AsinReport, AsinReport, AsinReport}));
        EXPECT_EQ(scene.O, WorkedO);
        EXPECT_EQ(scene.A, WorkedO);
        EXPECT_EQ(scene.P, WorkedO);
        EXPECT_EQ(scene.B, (TScreenPoint{0, 0}));
        EXPECT_EQ(scene.S, (TScreenPoint{0, 0}));
        EXPECT_EQ(scene.C, (TScreenPoint{0, 0}));
        for (float value :
             {scene.theta, state.Psi0, scene.Bx, scene.By, scene.mu, scene.eps, state.Eps0})
            EXPECT_TRUE(std::isnan(value));
    }
}

// A NaN reference angle is taken again on the next step and latches once it is a number; a
// number other than zero stays whatever the geometry does later.
TEST_F(KinematicsTest, NaNLatchesAreTakenAgain) {
    const TRichagParams worked = params;
    params.a = 0.0f;
    params.b = 0.0f;
    params.L1 = 0.0f;
    SolveAt(Worked[0].fi);
    ASSERT_TRUE(std::isnan(state.Psi0));
    ASSERT_TRUE(std::isnan(state.Eps0));

    params = worked;
    const TRichagScene scene = SolveAt(Worked[0].fi);
    EXPECT_EQ(state.Psi0, WorkedPsi0);
    EXPECT_EQ(state.Eps0, WorkedEps0);
    EXPECT_EQ(scene.C, Worked[0].C);

    params.Fi0 = 0.0f;
    params.Lambda = 1.0f;
    SolveAt(Worked[1].fi);
    EXPECT_EQ(state.Psi0, WorkedPsi0);
    EXPECT_EQ(state.Eps0, WorkedEps0);
}

TEST_F(KinematicsTest, LeverLatchOutOfRangeIsRetriedEveryStep) {
    params.a = 1.0f;
    params.b = 3.0f;
    params.L1 = 2.0f;
    params.Fi0 = Degrees(270);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        reports.clear();
        const TRichagScene scene = SolveAt(NextPhase());
        EXPECT_EQ(reports, (std::vector<std::string>{AsinReport, AsinReport}));
        EXPECT_TRUE(std::isnan(state.Psi0));
        EXPECT_FALSE(std::isnan(scene.theta));
        EXPECT_EQ(scene.B, (TScreenPoint{0, 0}));
        EXPECT_EQ(scene.C, (TScreenPoint{0, 0}));
        if (k == 1) {
            EXPECT_EQ(scene.theta, 4.66674662f);
            EXPECT_EQ(scene.S, (TScreenPoint{151, 476}));
        }
    }
}

// A level guide takes the foot of B straight below it, even with B on the y axis where the
// general route would divide zero by zero: no report on the foot. B = A = (0, 1) stands 11
// above the guide, beyond the rod's 9, so only the rod's arcsine reports.
TEST_F(KinematicsTest, LevelGuideWithTheJointOnTheAxisReportsOnlyTheRod) {
    params.a = 0.0f;
    params.L2 = 0.0f;
    params.Lambda = 0.0f;
    const TRichagScene scene = SolveAt(Worked[0].fi);
    EXPECT_EQ(reports, (std::vector<std::string>{AsinReport}));
    EXPECT_EQ(scene.B, (TScreenPoint{132, 297}));
    EXPECT_EQ(scene.C, (TScreenPoint{0, 0}));

    params.L3 = 12.0f; // within reach: the slider on the guide sqrt(144 - 121) right of B
    reports.clear();
    const TRichagScene reached = SolveAt(Worked[0].fi);
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(ModelX(reached.C), std::sqrt(23.0L), 1.0 / 30);
    EXPECT_NEAR(ModelY(reached.C), -10, 1.0 / 30);
}

// Over several steps of the default linkage on a level guide, F = (Bx, d): the rod reaches
// the guide at y = d, sqrt(L3^2 - (By - d)^2) right of B, on the picture to within the pixel
// the truncation takes off.
TEST_F(KinematicsTest, LevelGuideKeepsTheSliderOnTheLineYEqualsD) {
    params.L3 = 12.0f;
    for (const float lambda : {0.0f, -0.0f}) {
        params.Lambda = lambda;
        state = {};
        betweenSteps = 0;
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(testing::Message() << "Lambda " << lambda << " step " << k);
            const TRichagScene scene = SolveAt(NextPhase());
            EXPECT_TRUE(reports.empty());
            const Extended across = Extended(scene.By) - params.d;
            EXPECT_NEAR(scene.mu, std::asin(across / 12), 1e-6);
            EXPECT_NEAR(ModelX(scene.C), scene.Bx + std::sqrt(144 - across * across), 1.0 / 30);
            EXPECT_NEAR(ModelY(scene.C), -10, 1.0 / 30);
        }
    }
}

// The guide at 90 degrees is in effect the vertical line through O; B lies right of it, so the
// rod turns forward from the guide's direction and the slider stays on the guide.
TEST_F(KinematicsTest, VerticalGuideKeepsTheSliderOnIt) {
    params.Lambda = Degrees(90);
    const TRichagScene scene = SolveAt(Worked[0].fi);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(scene.Bx, Worked[0].bx);
    EXPECT_EQ(scene.By, Worked[0].by);
    EXPECT_EQ(scene.mu, 0.344741881f);
    EXPECT_EQ(scene.eps, StoreSingle(Extended(params.Lambda) + scene.mu));
    EXPECT_EQ(state.Eps0, scene.eps);

    // By hand: F = (-4.98559643e-7, 1.40571463) and BF = 3.04158378, so C lies on the guide
    // sqrt(81 - BF^2) = 8.4701 above F, at (-8.7e-7, 9.8758); on the picture x is
    // 132 - 0.00003, truncated to 131, and y is 327 - 296.27 = 30.73, truncated to 30. Without
    // the slider kept on its guide, C would stand at (314, 30), off the guide.
    EXPECT_EQ(scene.C, (TScreenPoint{131, 30}));
}

// Over a whole turn of the crank, with the pivot close enough to the crank centre that the pin
// passes on both sides of it, the lever points from the pivot toward the pin.
TEST_F(KinematicsTest, LeverPointsTowardTheCrankPinOnBothSides) {
    params.a = 0.5f;
    params.b = 0.5f;
    params.Scale = 1000.0f;
    width = 4000;
    height = 4000;
    bool pinRight = false;
    bool pinLeft = false;
    for (int k = 0; k < 64; ++k) {
        const float fi = StoreSingle(k * (2 * Pi / 64));
        SCOPED_TRACE(fi);
        const TRichagScene scene = SolveAt(fi);
        const Extended px = params.L1 * std::cos(Extended(fi)) - params.a;
        const Extended py = params.L1 * std::sin(Extended(fi)) - params.b;
        (px > 0 ? pinRight : pinLeft) = true;
        const Extended along = std::atan2(py, px);
        EXPECT_NEAR(std::remainder(scene.theta - along, 2 * Pi), 0, 1e-6);

        // On the picture: A, P and S on one line, S on P's side of A.
        const Extended apx = scene.P.x - scene.A.x, apy = scene.P.y - scene.A.y;
        const Extended asx = scene.S.x - scene.A.x, asy = scene.S.y - scene.A.y;
        const Extended cross = apx * asy - apy * asx;
        EXPECT_LE(std::abs(cross) / std::hypot(asx, asy), 2.0);
        EXPECT_GT(apx * asx + apy * asy, 0);

        // B on the lever at L2 from A.
        EXPECT_NEAR(scene.Bx, params.a + params.L2 * std::cos(Extended(scene.theta)), 1e-5);
        EXPECT_NEAR(scene.By, params.b + params.L2 * std::sin(Extended(scene.theta)), 1e-5);
    }
    EXPECT_TRUE(pinRight);
    EXPECT_TRUE(pinLeft);
    EXPECT_TRUE(reports.empty());
}

// Over a whole turn, with the rod joint left of the guide's direction (the default guide) and
// right of it (a guide above the lever), the slider stays on the guide at L3 from B.
struct GuideCase {
    const char* name;
    float d;
    bool jointRight;
};
void PrintTo(const GuideCase& c, std::ostream* os) {
    *os << c.name;
}

class KinematicsGuideTest : public KinematicsTest,
                            public ::testing::WithParamInterface<GuideCase> {};

TEST_P(KinematicsGuideTest, SliderStaysOnTheGuide) {
    params.d = GetParam().d;
    params.Scale = 1000.0f;
    width = 30000;
    height = 30000;
    const Extended lambda = params.Lambda;
    float firstEps = 0;
    for (int k = 0; k < 64; ++k) {
        const float fi = StoreSingle(k * (2 * Pi / 64));
        SCOPED_TRACE(fi);
        const TRichagScene scene = SolveAt(fi);
        ASSERT_FALSE(std::isnan(scene.mu));
        const Extended side =
            std::cos(lambda) * (scene.By - params.d) - std::sin(lambda) * scene.Bx;
        EXPECT_EQ(side < 0, GetParam().jointRight);
        const float expectedEps =
            GetParam().jointRight ? StoreSingle(lambda + scene.mu) : StoreSingle(lambda - scene.mu);
        EXPECT_EQ(scene.eps, expectedEps);
        if (k == 0)
            firstEps = scene.eps;
        EXPECT_EQ(state.Eps0, firstEps);

        const Extended cx = ModelX(scene.C), cy = ModelY(scene.C);
        const Extended pixel = 1 / Extended(params.Scale);
        EXPECT_NEAR(std::cos(lambda) * (cy - params.d) - std::sin(lambda) * cx, 0, 2 * pixel);
        EXPECT_NEAR(std::hypot(cx - scene.Bx, cy - scene.By), params.L3, 2 * pixel);
    }
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, KinematicsGuideTest,
                         ::testing::Values(GuideCase{"JointLeft", -10, false},
                                           GuideCase{"JointRight", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
