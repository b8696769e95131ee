/*
 * Compares the velocity and acceleration plans with the kinematics computed separately for the
 * same linkage, crank angle, speed and length unit. Four linkages, differing in shape, speed and
 * unit, are stepped round the turn, and vectors, their magnitudes and angular rates are matched
 * within a tolerance scaled to the crank's motion. Both sides must also agree on whether the
 * linkage assembles, and positions where it does not are skipped. A second test takes two linkages
 * that must yield no plan.
 */
#include "analysis/motionplans.h"
#include "angles.h"

#include "analysis/linkmotion.h"
#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct TSet {
    const char* name;
    TLinkageDims dims;
    double rpm;
    TLengthUnit unit;
};

std::vector<TSet> Sets() {
    std::vector<TSet> sets;
    sets.push_back({"defaults", DefaultLinkageDims(), 60, TLengthUnit::Metre});
    TLinkageDims whirling = DefaultLinkageDims(); // the lever turns round with the crank
    // The lever's pivot (1.2, -0.8) is about 1.44 from the crank's centre, inside the crank circle
    // of radius 3, which lets the lever make full turns.
    whirling.a = 1.2;
    whirling.b = -0.8;
    whirling.L1 = 3;
    whirling.L2 = 4;
    whirling.L3 = 12;
    whirling.L22 = -2;
    whirling.d = 3;
    whirling.Lambda = Radians(-15);
    sets.push_back({"whirling lever", whirling, 150, TLengthUnit::Millimetre});
    TLinkageDims level = DefaultLinkageDims();
    // The pivot (0, 6) lies outside the crank circle of radius 1.5, so this lever rocks; Lambda =
    // 0 lays the guide parallel to the x axis.
    level.a = 0;
    level.b = 6;
    level.L1 = 1.5;
    level.L2 = 9;
    level.L22 = 10;
    level.d = -2;
    level.L3 = 7;
    level.Lambda = 0;
    sets.push_back({"shaper", level, 45, TLengthUnit::Centimetre});
    TLinkageDims backward = DefaultLinkageDims();
    backward.L3 = -9;
    backward.Lambda = Radians(235);
    sets.push_back({"rod backward", backward, 300, TLengthUnit::Decimetre});
    return sets;
}

// The closed polygons of the graphical construction give what the exact derivatives give, at 36
// positions of each set: the construction and the calculus check each other.
TEST(MotionPlans, PolygonsAgreeWithTheExactDerivatives) {
    for (const TSet& set : Sets()) {
        int compared = 0;
        for (int i = 0; i < 36; ++i) {
            // The angles run from 3.7 to 353.7 degrees, missing the round values where special
            // positions could hide a difference.
            const double phi = Radians(10 * i + 3.7);
            SCOPED_TRACE(std::string(set.name) + " phi " + std::to_string(10 * i + 3.7));
            const TMotionPlans plans = BuildMotionPlans(set.dims, phi, set.rpm, set.unit);
            const TLinkKinematics k = LinkKinematicsAt(set.dims, phi, set.rpm, set.unit);
            // A mismatch ends the whole test, since the figures below mean nothing unless both
            // sides assembled.
            ASSERT_EQ(plans.Assembled, k.Assembled);
            if (!k.Assembled)
                continue;
            ++compared;
            const double w = k.Omega1;
            // The crank's length in metres, positive whatever the sign of L1: 1.5 in centimetres
            // gives 0.015.
            const double length = MetresPerUnit(set.unit) * std::fabs(set.dims.L1);
            const auto same = [](const char* what, double plan, double exact, double reference) {
                // The reference keeps the tolerance above zero where the exact value passes
                // through zero, as at a stop of the slider; a purely relative bound would then
                // demand equality.
                EXPECT_NEAR(plan, exact, 1e-9 * (std::fabs(exact) + reference)) << what;
            };
            const auto sameVec = [&](const char* what, TVec2 plan, TVec2 exact, double reference) {
                same(what, plan.x, exact.x, reference);
                same(what, plan.y, exact.y, reference);
            };
            const TVelocityPlan& v = plans.V;
            const TAccelerationPlan& a = plans.Acc;
            // The crank pin's speed, and below it its centripetal acceleration, set the scale for
            // the linear quantities; angular ones use w and w * w.
            const double vRef = w * length;
            const double aRef = w * w * length;
            sameVec("p1", v.P1, k.P.Vel, vRef);
            sameVec("p3", v.P3, k.P3.Vel, vRef);
            sameVec("b", v.B, k.B.Vel, vRef);
            sameVec("c", v.C, k.C.Vel, vRef);
            sameVec("s3", v.S3, k.S3.Vel, vRef);
            sameVec("s4", v.S4, k.S4.Vel, vRef);
            same("omega3", v.Omega3, k.Lever.Omega, w);
            same("omega4", v.Omega4, k.Rod.Omega, w);
            same("v_rel", v.VRel, k.VRel, vRef);
            same("v_CB", v.VCB, k.VCB, vRef);
            same("v_C", v.VC, k.VC, vRef);
            sameVec("pi p1", a.P1, k.P.Acc, aRef);
            sameVec("pi p3", a.P3, k.P3.Acc, aRef);
            sameVec("pi b", a.B, k.B.Acc, aRef);
            sameVec("pi c", a.C, k.C.Acc, aRef);
            sameVec("pi s3", a.S3, k.S3.Acc, aRef);
            sameVec("pi s4", a.S4, k.S4.Acc, aRef);
            // Plan points are measured from the pole, so the Coriolis segment is the difference of
            // its two ends.
            sameVec("p3 k", a.K - a.P3, k.ACorVec, aRef);
            same("eps3", a.Eps3, k.Lever.Eps, w * w);
            same("eps4", a.Eps4, k.Rod.Eps, w * w);
            same("a_cor", a.ACor, k.ACor, aRef);
            same("a_rel", a.ARel, k.ARel, aRef);
            same("a_C", a.AC, k.AC, aRef);
        }
        // Without this a set that hardly ever assembles would pass with almost nothing compared.
        EXPECT_GE(compared, 30) << set.name;
    }
}

// Where the linkage cannot be assembled there is no plan.
TEST(MotionPlans, NoPlanWhereTheLinkageComesApart) {
    TLinkageDims shortRod = DefaultLinkageDims();
    shortRod.L3 = 0.5;
    EXPECT_FALSE(BuildMotionPlans(shortRod, 0, 60, TLengthUnit::Metre).Assembled);
    TLinkageDims pinOnPivot = DefaultLinkageDims();
    // With b = 0 this puts the pivot at (L1, 0), exactly where the crank pin stands at phi = 0, so
    // the lever has no direction.
    pinOnPivot.a = pinOnPivot.L1;
    pinOnPivot.b = 0;
    EXPECT_FALSE(BuildMotionPlans(pinOnPivot, 0, 60, TLengthUnit::Metre).Assembled);
}

} // namespace
