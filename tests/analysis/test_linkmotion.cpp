#include "analysis/linkmotion.h"
#include "angles.h"

#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// A slotted lever alone: the pivot A at distance D from O in the direction alpha; the rod and
// guide placed so that the linkage assembles everywhere.
TLinkageDims SlottedLever(double l1, double distance, double alphaDeg) {
    TLinkageDims dims;
    dims.L1 = l1;
    dims.a = distance * std::cos(Radians(alphaDeg));
    dims.b = distance * std::sin(Radians(alphaDeg));
    dims.L2 = 1;
    dims.L22 = 2;
    dims.d = dims.b - 30;
    dims.L3 = 40;
    dims.Lambda = 0;
    return dims;
}

// With the pin on the line O-A the crank pin moves across the slot: nothing slides, and the lever
// turns at omega1 L1 / (L1 - D) with the pin toward A, omega1 L1 / (L1 + D) with it beyond O.
// |AP| is smallest or largest there: r^2 = D^2 + L1^2 - 2 D L1 cos psi gives
// d2r/dphi2 = D L1 cos psi / r, psi the angle between O-P and O-A; the lever's angle is odd about
// the line, so eps3 = 0.
TEST(LinkMotion, PinOnTheLineOA) {
    struct TCase {
        double l1, distance, alphaDeg;
    };
    const std::vector<TCase> cases = {{2, 5, 0}, {2, 5, 120}, {3, 1.5, -40}, {0.5, 7, 200}};
    const double rpm = 90;
    const double w = 2 * Pi * rpm / 60;
    for (const TCase& c : cases) {
        const TLinkageDims dims = SlottedLever(c.l1, c.distance, c.alphaDeg);
        for (const bool towardA : {true, false}) {
            SCOPED_TRACE("L1 " + std::to_string(c.l1) + " D " + std::to_string(c.distance) +
                         (towardA ? " toward A" : " beyond O"));
            const double phi = Radians(c.alphaDeg) + (towardA ? 0 : Pi);
            const TLinkKinematics k = LinkKinematicsAt(dims, phi, rpm, TLengthUnit::Metre);
            ASSERT_TRUE(k.Assembled);
            const double r = towardA ? std::fabs(c.distance - c.l1) : c.distance + c.l1;
            const double omega3 = w * c.l1 / (towardA ? c.l1 - c.distance : c.l1 + c.distance);
            const double aRel = w * w * c.distance * c.l1 * (towardA ? 1 : -1) / r;
            EXPECT_NEAR(k.Omega1, w, 1e-15);
            EXPECT_NEAR(k.Lever.Omega, omega3, 1e-12 * std::fabs(omega3));
            EXPECT_NEAR(k.Lever.Eps, 0, 1e-12 * w * w);
            EXPECT_NEAR(k.VRel, 0, 1e-12 * w * c.l1);
            EXPECT_NEAR(k.ARel, aRel, 1e-12 * std::fabs(aRel));
            EXPECT_NEAR(k.ACor, 0, 1e-12 * w * w * c.l1);
            EXPECT_NEAR(Length(k.P.Vel), w * c.l1, 1e-12 * w * c.l1);
            EXPECT_NEAR(Length(k.P.Acc), w * w * c.l1, 1e-12 * w * w * c.l1);
            // B rides on the lever at L2 from A.
            EXPECT_NEAR(Length(k.B.Vel), std::fabs(omega3) * dims.L2, 1e-12 * std::fabs(omega3));
        }
    }
}

// At the lever's extreme positions the slot touches the crank circle (O-P across A-P): the lever
// stands still, so there is no Coriolis acceleration, the pin slides at the full omega1 L1, the
// crank's centripetal acceleration lies across the slot (a_rel = 0) and turns the lever at
// |eps3| = omega1^2 L1 / sqrt(D^2 - L1^2).
TEST(LinkMotion, CoriolisVanishesAtTheLeversExtremePositions) {
    const double rpm = 120;
    const double w = 2 * Pi * rpm / 60;
    for (const double alphaDeg : {0.0, 35.0, 250.0}) {
        const double l1 = 2;
        const double distance = 5;
        const TLinkageDims dims = SlottedLever(l1, distance, alphaDeg);
        for (const double side : {1.0, -1.0}) {
            SCOPED_TRACE("alpha " + std::to_string(alphaDeg) + " side " + std::to_string(side));
            const double phi = Radians(alphaDeg) + side * std::acos(l1 / distance);
            const TLinkKinematics k = LinkKinematicsAt(dims, phi, rpm, TLengthUnit::Centimetre);
            ASSERT_TRUE(k.Assembled);
            const double eps3 = w * w * l1 / std::sqrt(distance * distance - l1 * l1);
            EXPECT_NEAR(k.Lever.Omega, 0, 1e-12 * w);
            EXPECT_NEAR(k.ACor, 0, 1e-12 * w * w);
            EXPECT_NEAR(Length(k.ACorVec), 0, 1e-12 * w * w);
            EXPECT_NEAR(std::fabs(k.VRel), w * l1 * 0.01, 1e-12 * w);
            EXPECT_NEAR(k.ARel, 0, 1e-12 * w * w);
            EXPECT_NEAR(std::fabs(k.Lever.Eps), eps3, 1e-12 * eps3);
            EXPECT_NEAR(Length(k.B.Vel), 0, 1e-12 * w);
        }
    }
}

// The slotted lever by the textbook's projections: the pin's velocity and acceleration projected
// along the slot and across it, P = A + r (cos theta, sin theta), the crank turning uniformly:
//   omega3 r = omega1 L1 cos(phi - theta),   v_rel = omega1 L1 sin(theta - phi),
//   a_rel = omega3^2 r - omega1^2 L1 cos(phi - theta),
//   eps3 r = -omega1^2 L1 sin(phi - theta) - 2 omega3 v_rel.
TEST(LinkMotion, SlottedLeverAgreesWithTheProjections) {
    std::vector<TLinkageDims> sets = {DefaultLinkageDims(), SlottedLever(3, 1.2, 30),
                                      SlottedLever(1.5, 4, -75)};
    const double rpm = 75;
    const double w = 2 * Pi * rpm / 60;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const TLinkageDims& dims = sets[set];
        for (int deg = 0; deg < 360; deg += 7) {
            SCOPED_TRACE("set " + std::to_string(set) + " phi " + std::to_string(deg));
            const double phi = Radians(deg + 0.3);
            const TLinkKinematics k = LinkKinematicsAt(dims, phi, rpm, TLengthUnit::Millimetre);
            ASSERT_TRUE(k.LeverDefined);
            const double px = dims.L1 * std::cos(phi) - dims.a;
            const double py = dims.L1 * std::sin(phi) - dims.b;
            const double r = std::hypot(px, py);
            const double theta = std::atan2(py, px);
            const double l1 = dims.L1;
            const double omega3 = w * l1 * std::cos(phi - theta) / r;
            const double vRel = w * l1 * std::sin(theta - phi);
            const double aRel = omega3 * omega3 * r - w * w * l1 * std::cos(phi - theta);
            const double eps3 = (-w * w * l1 * std::sin(phi - theta) - 2 * omega3 * vRel) / r;
            const double tol = 1e-9 * w * w * (l1 + 1 / r);
            EXPECT_NEAR(k.Lever.Angle, theta, 1e-12);
            EXPECT_NEAR(k.Lever.Omega, omega3, tol);
            EXPECT_NEAR(k.Lever.Eps, eps3, tol);
            EXPECT_NEAR(k.VRel, vRel * 1e-3, tol * 1e-3);
            EXPECT_NEAR(k.ARel, aRel * 1e-3, tol * 1e-3);
            EXPECT_NEAR(k.ACor, 2 * omega3 * vRel * 1e-3, tol * 1e-3);
        }
    }
}

// The centric slider-crank: the pivot on the crank centre and a level guide through it, so B
// turns with the crank at R = L2 and the rod of length l = L3 drives C. From
// R sin phi + l sin eps = 0 and x_C = R cos phi + l cos eps:
//   omega4 = -omega1 R cos phi / (l cos eps),  v_C = -omega1 R sin(phi - eps) / cos eps,
//   eps4 = (omega1^2 R sin phi + omega4^2 l sin eps) / (l cos eps),
//   a_C = -omega1^2 R cos phi - omega4^2 l cos eps - eps4 l sin eps;
// at the dead centres a_C = -omega1^2 R (1 + R/l) and omega1^2 R (1 - R/l).
TEST(LinkMotion, CentricSliderCrank) {
    TLinkageDims dims;
    dims.L1 = 1;
    dims.L2 = 2;
    dims.L3 = 5;
    dims.L22 = 3;
    const double rpm = 60;
    const double w = 2 * Pi;
    const double big = 2;
    const double l = 5;
    for (int deg = 0; deg < 360; deg += 5) {
        SCOPED_TRACE("phi " + std::to_string(deg));
        const double phi = Radians(deg);
        const TLinkKinematics k = LinkKinematicsAt(dims, phi, rpm, TLengthUnit::Decimetre);
        ASSERT_TRUE(k.Assembled);
        const double eps = -std::asin(big * std::sin(phi) / l);
        const double omega4 = -w * big * std::cos(phi) / (l * std::cos(eps));
        const double vC = -w * big * std::sin(phi - eps) / std::cos(eps);
        const double eps4 = (w * w * big * std::sin(phi) + omega4 * omega4 * l * std::sin(eps)) /
                            (l * std::cos(eps));
        const double aC = -w * w * big * std::cos(phi) - omega4 * omega4 * l * std::cos(eps) -
                          eps4 * l * std::sin(eps);
        const double tol = 1e-12 * w * w * l;
        EXPECT_NEAR(k.Lever.Omega, w, tol);
        EXPECT_NEAR(k.Lever.Eps, 0, tol);
        EXPECT_NEAR(k.VRel, 0, tol);
        EXPECT_NEAR(k.ARel, 0, tol);
        EXPECT_NEAR(k.Rod.Angle, eps, 1e-12);
        EXPECT_NEAR(k.Rod.Omega, omega4, tol);
        EXPECT_NEAR(k.Rod.Eps, eps4, tol);
        EXPECT_NEAR(k.VC, vC * 0.1, tol);
        EXPECT_NEAR(k.AC, aC * 0.1, tol);
        EXPECT_NEAR(k.VCB, std::fabs(omega4) * l * 0.1, tol);
        if (deg == 0) {
            EXPECT_NEAR(k.AC, -w * w * big * (1 + big / l) * 0.1, tol);
        } else if (deg == 90) {
            EXPECT_NEAR(k.VC, -w * big * 0.1, tol);
        } else if (deg == 180) {
            EXPECT_NEAR(k.AC, w * w * big * (1 - big / l) * 0.1, tol);
        }
    }
}

// Every point's velocity and acceleration agree with central differences of its positions, and
// the block's vector equations close: v_P = v_P3 + v_rel, a_P = a_P3 + a_cor + a_rel.
TEST(LinkMotion, AgreesWithDifferencesOfPositions) {
    TLinkageDims varied = DefaultLinkageDims();
    varied.a = -3;
    varied.b = 2.5;
    varied.d = 6;
    varied.Lambda = Radians(-20);
    varied.L1 = 6;
    varied.L2 = 7;
    varied.L22 = -3;
    varied.L3 = 11;
    TLinkageDims negativeRod = DefaultLinkageDims();
    negativeRod.L3 = -9;
    const std::vector<TLinkageDims> sets = {DefaultLinkageDims(), varied, negativeRod,
                                            SlottedLever(2, 5, 60)};
    const double rpm = 45;
    const double h = 1e-4;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const TLinkageDims& dims = sets[set];
        for (int deg = 0; deg < 360; deg += 10) {
            SCOPED_TRACE("set " + std::to_string(set) + " phi " + std::to_string(deg));
            const double phi = Radians(deg + 0.5);
            const TLinkKinematics k = LinkKinematicsAt(dims, phi, rpm, TLengthUnit::Metre);
            const TLinkKinematics lo = LinkKinematicsAt(dims, phi - h, rpm, TLengthUnit::Metre);
            const TLinkKinematics hi = LinkKinematicsAt(dims, phi + h, rpm, TLengthUnit::Metre);
            if (!k.Assembled || !lo.Assembled || !hi.Assembled)
                continue;
            const double w = k.Omega1;
            const double scale = std::fabs(dims.L1) + std::fabs(dims.L2) + std::fabs(dims.L3);
            // Near where the rod stands across the guide the derivatives grow without bound and
            // differences lose their accuracy: compare only where the rod leans along it.
            const TVec2 u{std::cos(dims.Lambda), std::sin(dims.Lambda)};
            const TVec2 rod{k.C.Pos.x - k.B.Pos.x, k.C.Pos.y - k.B.Pos.y};
            if (std::fabs(rod.x * u.x + rod.y * u.y) < 0.3 * std::fabs(dims.L3))
                continue;
            const auto check = [&](const char* name, auto of) {
                SCOPED_TRACE(name);
                const TPointMotion& p = of(k);
                const TVec2 a = of(lo).Pos;
                const TVec2 b = of(hi).Pos;
                const double tol = 1e-6 * scale;
                EXPECT_NEAR(p.Vel.x, w * (b.x - a.x) / (2 * h), tol * w);
                EXPECT_NEAR(p.Vel.y, w * (b.y - a.y) / (2 * h), tol * w);
                EXPECT_NEAR(p.Acc.x, w * w * (b.x - 2 * p.Pos.x + a.x) / (h * h), tol * w * w);
                EXPECT_NEAR(p.Acc.y, w * w * (b.y - 2 * p.Pos.y + a.y) / (h * h), tol * w * w);
            };
            check("P", [](const TLinkKinematics& m) -> const TPointMotion& { return m.P; });
            check("B", [](const TLinkKinematics& m) -> const TPointMotion& { return m.B; });
            check("C", [](const TLinkKinematics& m) -> const TPointMotion& { return m.C; });
            check("S", [](const TLinkKinematics& m) -> const TPointMotion& { return m.S; });
            check("S1", [](const TLinkKinematics& m) -> const TPointMotion& { return m.S1; });
            check("S3", [](const TLinkKinematics& m) -> const TPointMotion& { return m.S3; });
            check("S4", [](const TLinkKinematics& m) -> const TPointMotion& { return m.S4; });

            // The slider's signed motion along the guide and the rod's length.
            EXPECT_NEAR(k.VC, k.C.Vel.x * u.x + k.C.Vel.y * u.y, 1e-12 * scale * w);
            EXPECT_NEAR(k.AC, k.C.Acc.x * u.x + k.C.Acc.y * u.y, 1e-12 * scale * w * w);
            EXPECT_NEAR(Length({k.C.Pos.x - k.B.Pos.x, k.C.Pos.y - k.B.Pos.y}), std::fabs(dims.L3),
                        1e-12 * scale);
            EXPECT_NEAR(Length({k.C.Vel.x - k.B.Vel.x, k.C.Vel.y - k.B.Vel.y}), k.VCB,
                        1e-12 * scale * w);

            // The angles, and |AP|, by differences too.
            const auto turn = [](double from, double to) {
                return std::remainder(to - from, 2 * Pi);
            };
            const double tolAngle = 1e-6;
            EXPECT_NEAR(k.Lever.Omega, w * turn(lo.Lever.Angle, hi.Lever.Angle) / (2 * h),
                        tolAngle * w);
            EXPECT_NEAR(k.Rod.Omega, w * turn(lo.Rod.Angle, hi.Rod.Angle) / (2 * h), tolAngle * w);
            EXPECT_NEAR(
                k.Lever.Eps,
                w * w *
                    (turn(k.Lever.Angle, hi.Lever.Angle) - turn(lo.Lever.Angle, k.Lever.Angle)) /
                    (h * h),
                tolAngle * w * w);
            EXPECT_NEAR(k.Rod.Eps,
                        w * w *
                            (turn(k.Rod.Angle, hi.Rod.Angle) - turn(lo.Rod.Angle, k.Rod.Angle)) /
                            (h * h),
                        tolAngle * w * w);
            const auto reach = [](const TLinkKinematics& m) {
                return Length({m.P.Pos.x - m.A.Pos.x, m.P.Pos.y - m.A.Pos.y});
            };
            EXPECT_NEAR(k.VRel, w * (reach(hi) - reach(lo)) / (2 * h), 1e-6 * scale * w);
            EXPECT_NEAR(k.ARel, w * w * (reach(hi) - 2 * reach(k) + reach(lo)) / (h * h),
                        1e-6 * scale * w * w);

            // The block: the pin's motion is the lever point's plus the sliding.
            const TVec2 e{std::cos(k.Lever.Angle), std::sin(k.Lever.Angle)};
            EXPECT_NEAR(k.P.Vel.x, k.P3.Vel.x + k.VRel * e.x, 1e-12 * scale * w);
            EXPECT_NEAR(k.P.Vel.y, k.P3.Vel.y + k.VRel * e.y, 1e-12 * scale * w);
            EXPECT_NEAR(k.P.Acc.x, k.P3.Acc.x + k.ACorVec.x + k.ARel * e.x, 1e-12 * scale * w * w);
            EXPECT_NEAR(k.P.Acc.y, k.P3.Acc.y + k.ACorVec.y + k.ARel * e.y, 1e-12 * scale * w * w);
        }
    }
}

TEST(LinkMotion, LengthUnitScalesLengthsOnly) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TLinkKinematics m = LinkKinematicsAt(dims, Radians(100), 200, TLengthUnit::Metre);
    struct TCase {
        const char* code;
        const char* russian;
        TLengthUnit unit;
        double metres;
    };
    for (const TCase& c :
         {TCase{"m", "м", TLengthUnit::Metre, 1}, TCase{"dm", "дм", TLengthUnit::Decimetre, 0.1},
          TCase{"cm", "см", TLengthUnit::Centimetre, 0.01},
          TCase{"mm", "мм", TLengthUnit::Millimetre, 0.001}}) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(ParseLengthUnit(c.code), c.unit);
        EXPECT_STREQ(LengthUnitCode(c.unit), c.code);
        EXPECT_STREQ(LengthUnitRussian(c.unit), c.russian);
        EXPECT_EQ(MetresPerUnit(c.unit), c.metres);
        const TLinkKinematics k = LinkKinematicsAt(dims, Radians(100), 200, c.unit);
        EXPECT_DOUBLE_EQ(k.C.Pos.y, m.C.Pos.y * c.metres);
        EXPECT_DOUBLE_EQ(k.VC, m.VC * c.metres);
        EXPECT_DOUBLE_EQ(k.AC, m.AC * c.metres);
        EXPECT_DOUBLE_EQ(k.ACor, m.ACor * c.metres);
        EXPECT_DOUBLE_EQ(k.VCB, m.VCB * c.metres);
        EXPECT_EQ(k.Lever.Omega, m.Lever.Omega);
        EXPECT_EQ(k.Rod.Eps, m.Rod.Eps);
    }
    for (const char* bad : {"", "M", "km", "m ", "мм"})
        EXPECT_FALSE(ParseLengthUnit(bad).has_value()) << bad;
}

// Where the rod cannot reach the guide the lever still moves and the rod has no values; with the
// pin on the pivot there is no lever either.
TEST(LinkMotion, UnassembledPositionsHaveNoValues) {
    TLinkageDims shortRod = DefaultLinkageDims();
    shortRod.L3 = 0.5;
    const TLinkKinematics apart = LinkKinematicsAt(shortRod, 0, 60, TLengthUnit::Metre);
    EXPECT_FALSE(apart.Assembled);
    EXPECT_TRUE(apart.LeverDefined);
    EXPECT_TRUE(std::isfinite(apart.Lever.Omega));
    EXPECT_TRUE(std::isfinite(apart.B.Acc.x));
    EXPECT_TRUE(std::isnan(apart.VC));
    EXPECT_TRUE(std::isnan(apart.Rod.Omega));
    EXPECT_TRUE(std::isnan(apart.S4.Pos.x));

    TLinkageDims pinOnPivot = DefaultLinkageDims();
    pinOnPivot.a = pinOnPivot.L1;
    pinOnPivot.b = 0;
    const TLinkKinematics none = LinkKinematicsAt(pinOnPivot, 0, 60, TLengthUnit::Metre);
    EXPECT_FALSE(none.LeverDefined);
    EXPECT_FALSE(none.Assembled);
    EXPECT_NEAR(Length(none.P.Vel), 2 * Pi * pinOnPivot.L1, 1e-12);
    EXPECT_TRUE(std::isnan(none.Lever.Omega));
    EXPECT_TRUE(std::isnan(none.VRel));
}

} // namespace
