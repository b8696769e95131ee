#include "analysis/dynamics.h"
#include "angles.h"

#include "analysis/turn.h"
#include "analysis/variants.h"
#include "core/errors.h"
#include "model/limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// A turn with a constant J_r and a given M_r.
TReducedTurn Synthetic(double jr, std::function<double(double)> mr,
                       std::vector<double> kinks = {}) {
    TReducedTurn turn;
    turn.At = [jr, mr](double phi) { return TReducedPoint{jr, 0, mr(phi)}; };
    turn.Kinks = std::move(kinks);
    return turn;
}

// A constant M_r does no net work beside M_d = -M_r: the energy never changes, and with a
// constant J_r neither does the speed.
TEST(Dynamics, ConstantMomentNeedsNoFlywheel) {
    const double omega = 10;
    const TDynamics dynamics(Synthetic(2.5, [](double) { return 5.0; }), omega, 0.05);
    const TDynamicsSummary& s = dynamics.Summary();
    EXPECT_NEAR(s.Md, -5, 1e-12);
    EXPECT_NEAR(s.DTMin, 0, 1e-12);
    EXPECT_NEAR(s.DTMax, 0, 1e-12);
    EXPECT_DOUBLE_EQ(s.JrMin, 2.5);
    EXPECT_DOUBLE_EQ(s.JrMax, 2.5);
    EXPECT_EQ(s.Jfw, 0);
    EXPECT_NEAR(s.JfwApprox, 0, 1e-12);
    EXPECT_NEAR(s.OmegaMin, omega, 1e-9);
    EXPECT_NEAR(s.OmegaMax, omega, 1e-9);
    EXPECT_NEAR(dynamics.At(1.234).Omega, omega, 1e-9);
}

// M_r = M0 sin 2 phi + c with a constant J_r = J0: M_d = -c, dT = M0 (1 - cos 2 phi) / 2 from 0
// to M0, so T swings by M0 and omega_max^2 - omega_min^2 = 2 M0 / J; with
// omega_max + omega_min = 2 omega1 the fluctuation is M0 / (J omega1^2): J = M0 / (delta
// omega1^2) in all. The approximation takes the whole of it for the flywheel.
TEST(Dynamics, SinusoidalMomentByHand) {
    const double m0 = 300, c = -40, omega = 8, delta = 0.04;
    const double total = m0 / (delta * omega * omega);
    for (const double j0 : {0.5, 20.0, 2 * total}) {
        SCOPED_TRACE("J0 " + std::to_string(j0));
        const TDynamics dynamics(
            Synthetic(j0, [=](double phi) { return m0 * std::sin(2 * phi) + c; }), omega, delta);
        const TDynamicsSummary& s = dynamics.Summary();
        EXPECT_NEAR(s.Md, -c, 1e-9);
        EXPECT_NEAR(s.DTMin, 0, 1e-9);
        EXPECT_NEAR(s.DTMax, m0, 1e-9 * m0);
        EXPECT_NEAR(s.JfwApprox, total, 1e-9 * total);
        EXPECT_NEAR(s.Jfw, std::max(0.0, total - j0), 1e-9 * total);
        const double fluctuation = (s.OmegaMax - s.OmegaMin) / omega;
        if (j0 < total)
            EXPECT_NEAR(fluctuation, delta, 1e-9);
        else
            EXPECT_NEAR(fluctuation, m0 / (j0 * omega * omega), 1e-9);
        EXPECT_NEAR(s.OmegaMax + s.OmegaMin, 2 * omega, 1e-9);
        for (const double deg : {0.0, 17.5, 90.0, 133.3, 270.0, 359.9}) {
            const double phi = Radians(deg);
            EXPECT_NEAR(dynamics.At(phi).DT, m0 * (1 - std::cos(2 * phi)) / 2, 1e-9 * m0);
        }
    }
}

// The smallest delta the rule takes still gives the hand case's flywheel, M0 / (delta omega^2) -
// J0, to six digits; every smaller one is refused with the rule wherever it is given (the
// dynamics, a class's ranges), rather than figured as infinite or half the right moment.
TEST(Dynamics, SmallestDeltaStillGivesTheHandCaseAndSmallerIsRefused) {
    const double m0 = 300, c = -40, omega = 8, j0 = 20;
    const double total = m0 / (MinFluctuation * omega * omega);
    const TDynamics dynamics(Synthetic(j0, [=](double phi) { return m0 * std::sin(2 * phi) + c; }),
                             omega, MinFluctuation);
    EXPECT_NEAR(dynamics.Summary().Jfw, total - j0, 1e-6 * total);
    EXPECT_NEAR(dynamics.Summary().JfwApprox, total, 1e-9 * total);

    for (const double delta : {9.99e-7, 1e-17, 1e-307, 5e-324}) {
        SCOPED_TRACE(delta);
        try {
            TDynamics(Synthetic(j0, [=](double phi) { return m0 * std::sin(2 * phi); }), omega,
                      delta);
            ADD_FAILURE() << "figured";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      "Коэффициент неравномерности delta должен быть не меньше 1e-06 и меньше 1");
        }
        TVariantRanges ranges;
        ranges.Delta = delta;
        EXPECT_THROW(MakeVariants(ranges, 1, 1), EVariantError);
    }
}

// M_r = M0 max(0, sin phi), kinked at pi: M_d = -M0 / pi; dT = M0 (1 - cos phi - phi / pi) up to
// pi and M0 (2 - phi / pi) after it; its extremes where sin phi = 1 / pi.
TEST(Dynamics, KinkedMomentByHand) {
    const double m0 = 50;
    const auto closed = [=](double phi) {
        return phi <= Pi ? m0 * (1 - std::cos(phi) - phi / Pi) : m0 * (2 - phi / Pi);
    };
    const TDynamics dynamics(
        Synthetic(1, [=](double phi) { return m0 * std::max(0.0, std::sin(phi)); }, {Pi}), 20, 0.1);
    const TDynamicsSummary& s = dynamics.Summary();
    const double low = std::asin(1 / Pi);
    EXPECT_NEAR(s.Md, -m0 / Pi, 1e-10 * m0);
    EXPECT_NEAR(s.DTMin, closed(low), 1e-10 * m0);
    EXPECT_NEAR(s.DTMax, closed(Pi - low), 1e-10 * m0);
    for (const double deg : {10.0, 100.0, 180.0, 200.0, 300.0})
        EXPECT_NEAR(dynamics.At(Radians(deg)).DT, closed(Radians(deg)), 1e-10 * m0);
}

// No work done (M_r = 0, so M_d = 0 and dT = 0) and J_r = J0 + J1 cos 2 phi. The approximation's
// dT_I = -J_r omega1^2 / 2 spans J1 omega1^2, so J_fw_approx = J1 / delta. Exactly, T stays T0 and
// omega^2 = 2 T0 / (J_fw + J_r): omega_max / omega_min = (2 + delta) / (2 - delta) = r for the
// fluctuation delta about the mean omega1, and (J_fw + J0 + J1) / (J_fw + J0 - J1) = r^2 gives
// J_fw + J0 = J1 (r^2 + 1) / (r^2 - 1) = J1 (1 / delta + delta / 4).
TEST(Dynamics, VaryingReducedInertiaAloneByHand) {
    const double j0 = 5, j1 = 2, omega = 12;
    for (const double delta : {0.02, 0.05, 0.2}) {
        SCOPED_TRACE("delta " + std::to_string(delta));
        TReducedTurn turn;
        turn.At = [=](double phi) {
            return TReducedPoint{j0 + j1 * std::cos(2 * phi), -2 * j1 * std::sin(2 * phi), 0};
        };
        const TDynamics dynamics(turn, omega, delta);
        const TDynamicsSummary& s = dynamics.Summary();
        EXPECT_NEAR(s.Md, 0, 1e-12);
        EXPECT_NEAR(s.JrMin, j0 - j1, 1e-10);
        EXPECT_NEAR(s.JrMax, j0 + j1, 1e-10);
        EXPECT_NEAR(s.JfwApprox, j1 / delta, 1e-9 * j1 / delta);
        const double exact = j1 * (1 / delta + delta / 4) - j0;
        EXPECT_NEAR(s.Jfw, exact, 1e-9 * exact);
        EXPECT_NEAR(s.OmegaMax - s.OmegaMin, delta * omega, 1e-9 * omega);
        EXPECT_NEAR(s.OmegaMax + s.OmegaMin, 2 * omega, 1e-9 * omega);
        // The speed is highest where J_r is least.
        EXPECT_NEAR(dynamics.At(Pi / 2).Omega, s.OmegaMax, 1e-9 * omega);
        EXPECT_NEAR(dynamics.At(Pi).Omega, s.OmegaMin, 1e-9 * omega);
    }
}

TForceParams Loaded(const TLinkageDims& dims) {
    TForceParams params = DefaultForceParams(dims, TLengthUnit::Metre);
    params.Resistance = 20000;
    return params;
}

// J_r and M_r of the linkage against velocities taken by differences of the positions.
TEST(Dynamics, ReducedQuantitiesByDifferences) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceParams params = Loaded(dims);
    const TForceAnalysis forces(dims, params, 60, TLengthUnit::Metre);
    for (int deg = 5; deg < 360; deg += 40) {
        SCOPED_TRACE("phi " + std::to_string(deg));
        const double phi = Radians(deg);
        // Centres of mass and link angles at a crank angle, per radian of the crank.
        const auto state = [&](double at) {
            const TPose pose = PoseAt(dims, at);
            const double sx = dims.a + dims.L22 * std::cos(pose.Theta);
            const double sy = dims.b + dims.L22 * std::sin(pose.Theta);
            return std::vector<double>{pose.P.x / 2,
                                       pose.P.y / 2,
                                       pose.P.x,
                                       pose.P.y,
                                       (dims.a + sx) / 2,
                                       (dims.b + sy) / 2,
                                       (pose.B.x + pose.C.x) / 2,
                                       (pose.B.y + pose.C.y) / 2,
                                       pose.C.x,
                                       pose.C.y,
                                       at,
                                       pose.Theta,
                                       pose.Eps};
        };
        const double h = 1e-5;
        const std::vector<double> ahead = state(phi + h), behind = state(phi - h);
        std::vector<double> rate(ahead.size());
        for (std::size_t i = 0; i < rate.size(); ++i)
            rate[i] = (ahead[i] - behind[i]) / (2 * h);
        double jr = params.J1 * rate[10] * rate[10] + params.J3 * rate[11] * rate[11] +
                    params.J4 * rate[12] * rate[12];
        double mr = 0;
        for (int i = 0; i < 5; ++i) {
            jr += params.Mass[i] * (rate[2 * i] * rate[2 * i] + rate[2 * i + 1] * rate[2 * i + 1]);
            mr -= params.Mass[i] * GravityAcceleration * rate[2 * i + 1];
        }
        const double vs = rate[8] * std::cos(dims.Lambda) + rate[9] * std::sin(dims.Lambda);
        if (forces.WorkingSense() * vs > 0)
            mr -= params.Resistance * std::fabs(vs);
        const TReducedPoint p = ReducedAt(forces, phi);
        EXPECT_NEAR(p.Jr, jr, 1e-6 * jr);
        EXPECT_NEAR(p.Mr, mr, 1e-6 * (1 + std::fabs(mr)));
        const TReducedPoint a = ReducedAt(forces, phi + h), b = ReducedAt(forces, phi - h);
        EXPECT_NEAR(p.DJr, (a.Jr - b.Jr) / (2 * h), 1e-5 * jr);
    }
}

// The flywheel found for delta, put on the crank and the machine run through a turn by the
// equation of motion J omega' + J_r' omega^2 / 2 = M_d + M_r (fourth-order Runge-Kutta in time)
// from the speed the summary gives at phi = 0, reproduces delta, the mean speed and the start.
TEST(Dynamics, FlywheelReproducesDeltaWhenTheMotionIsIntegrated) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceParams params = Loaded(dims);
    const double rpm = 60, delta = 0.05;
    const TDynamics dynamics = LinkageDynamics(dims, params, rpm, TLengthUnit::Metre, delta);
    const TDynamicsSummary& s = dynamics.Summary();
    ASSERT_GT(s.Jfw, 0);
    const double omega1 = CrankOmega(rpm);
    const TForceAnalysis forces(dims, params, rpm, TLengthUnit::Metre);
    struct TState {
        double phi, omega;
    };
    const auto rate = [&](TState x) {
        const TReducedPoint p = ReducedAt(forces, x.phi);
        return TState{x.omega, (s.Md + p.Mr - p.DJr * x.omega * x.omega / 2) / (s.Jfw + p.Jr)};
    };
    TState x{0, std::sqrt(2 * s.T0 / (s.Jfw + ReducedAt(forces, 0).Jr))};
    const double start = x.omega;
    double low = x.omega, high = x.omega;
    const double dt = 2 * Pi / omega1 / 20000;
    TState previous = x;
    while (x.phi < 2 * Pi) {
        previous = x;
        const TState k1 = rate(x);
        const TState k2 = rate({x.phi + dt / 2 * k1.phi, x.omega + dt / 2 * k1.omega});
        const TState k3 = rate({x.phi + dt / 2 * k2.phi, x.omega + dt / 2 * k2.omega});
        const TState k4 = rate({x.phi + dt * k3.phi, x.omega + dt * k3.omega});
        x.phi += dt / 6 * (k1.phi + 2 * k2.phi + 2 * k3.phi + k4.phi);
        x.omega += dt / 6 * (k1.omega + 2 * k2.omega + 2 * k3.omega + k4.omega);
        low = std::min(low, x.omega);
        high = std::max(high, x.omega);
    }
    const double back = previous.omega + (x.omega - previous.omega) * (2 * Pi - previous.phi) /
                                             (x.phi - previous.phi);
    EXPECT_NEAR((high - low) / omega1, delta, 1e-6 * delta);
    EXPECT_NEAR((high + low) / 2, omega1, 1e-7 * omega1);
    EXPECT_NEAR(back, start, 1e-7 * omega1);
    EXPECT_NEAR(low, s.OmegaMin, 1e-7 * omega1);
    EXPECT_NEAR(high, s.OmegaMax, 1e-7 * omega1);
}

// The energy-mass diagram's tangents: the kinetic energy T0 + dT = omega^2 (J_fw + J_r) / 2 at
// every point of the turn, so the line at omega_max lies on or above the whole curve and the one
// at omega_min on or below it, each touching it where the speed is extreme. The curve is the
// turn's (J_r, dT) at each step of the crank.
TEST(Dynamics, EnergyMassTangentsTouchTheCurveFromEitherSide) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TDynamics dynamics = LinkageDynamics(dims, Loaded(dims), 60, TLengthUnit::Metre, 0.05);
    const TDynamicsSummary& s = dynamics.Summary();
    const TEnergyMassDiagram diagram = EnergyMassDiagram(dynamics, 0.25);
    ASSERT_EQ(diagram.Curve.size(), 1441u);
    EXPECT_EQ(diagram.Curve[400].Jr, dynamics.At(Radians(100)).Jr);
    EXPECT_EQ(diagram.Curve[400].DT, dynamics.At(Radians(100)).DT);
    const double span = s.DTMax - s.DTMin;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const double omega = k == 0 ? s.OmegaMax : s.OmegaMin;
        const double sign = k == 0 ? 1 : -1; // the line above the curve, or below
        const auto line = [&](double jr) { return omega * omega / 2 * (s.Jfw + jr) - s.T0; };
        double closest = INFINITY;
        for (const TEnergyMassPoint& p : diagram.Curve) {
            const double gap = sign * (line(p.Jr) - p.DT);
            EXPECT_GE(gap, -1e-9 * span);
            closest = std::min(closest, gap);
        }
        EXPECT_LT(closest, 1e-3 * span);
        // Its ends lie on the line, within the curve's span of J_r and the diagram's height.
        ASSERT_EQ(diagram.Tangents[k].size(), 2u);
        for (const TEnergyMassPoint& end : diagram.Tangents[k]) {
            EXPECT_NEAR(end.DT, line(end.Jr), 1e-9 * span);
            EXPECT_GE(end.Jr, s.JrMin - 1e-12);
            EXPECT_LE(end.Jr, s.JrMax + 1e-12);
            EXPECT_GE(end.DT, diagram.DTLow - 1e-9 * span);
            EXPECT_LE(end.DT, diagram.DTHigh + 1e-9 * span);
        }
    }
}

// A looser delta needs a lighter flywheel, exact and approximate alike; the rows' speeds stay
// within the summary's.
TEST(Dynamics, FlywheelFallsAsDeltaGrows) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceParams params = Loaded(dims);
    double exact = INFINITY, approx = INFINITY;
    for (const double delta : {0.01, 0.02, 0.05, 0.1, 0.2}) {
        SCOPED_TRACE("delta " + std::to_string(delta));
        const TDynamics dynamics = LinkageDynamics(dims, params, 60, TLengthUnit::Metre, delta);
        const TDynamicsSummary& s = dynamics.Summary();
        EXPECT_LT(s.Jfw, exact);
        EXPECT_LT(s.JfwApprox, approx);
        exact = s.Jfw;
        approx = s.JfwApprox;
        double low = INFINITY, high = 0;
        for (int i = 0; i < 3600; ++i) {
            const double omega = dynamics.At(Radians(i / 10.0)).Omega;
            low = std::min(low, omega);
            high = std::max(high, omega);
        }
        EXPECT_GE(low, s.OmegaMin * (1 - 1e-12));
        EXPECT_LE(high, s.OmegaMax * (1 + 1e-12));
        EXPECT_NEAR(low, s.OmegaMin, 1e-5 * s.OmegaMin);
        EXPECT_NEAR(high, s.OmegaMax, 1e-5 * s.OmegaMax);
    }
}

TEST(Dynamics, RefusesBadDeltaAndIncompleteTurns) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceParams params = Loaded(dims);
    for (const double delta : {0.0, 1.0, -0.1, 1.5, std::nan("")})
        EXPECT_THROW(DynamicsSummary(dims, params, 60, TLengthUnit::Metre, delta), Exception);

    // Each failure with its own reason.
    TLinkageDims apart = dims;
    apart.L3 = 4; // the rod cannot reach the guide over part of the turn
    ASSERT_FALSE(TurnFigures(apart).Unassemblable.empty());
    TLinkageDims jumps = dims;
    jumps.a = 0;
    jumps.b = dims.L1; // the pin passes through the lever's pivot
    ASSERT_TRUE(TurnFigures(jumps).LeverJumps);
    struct TCase {
        const char* what;
        TLinkageDims dims;
        double rpm;
        const char* says;
        const char* neverSays;
    };
    const TCase cases[] = {
        {"comes apart", apart, 60, "полный оборот", "ось кулисы"},
        {"the lever jumps", jumps, 60, "ось кулисы", "собирается"},
        {"a crank too slow for the arithmetic", dims, 1e-150, "слишком мала", "собирается"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const TDynamicsSummary s =
                DynamicsSummary(c.dims, Loaded(c.dims), c.rpm, TLengthUnit::Metre, 0.1);
            ADD_FAILURE() << "no exception, J_r_min " << s.JrMin << ", J_fw " << s.Jfw;
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
            EXPECT_EQ(e.Message().find(c.neverSays), std::string::npos) << e.Message();
        }
    }
}

// Where the pin passes through the lever's pivot, the lever turns half round at once and its
// forces have no finite value: the force sheet answers no angle and says why; a linkage a hair
// away is figured as usual.
TEST(Dynamics, ForcesOfALeverThatJumpsAreRefusedWithTheReason) {
    TLinkageDims jumps = DefaultLinkageDims();
    jumps.a = 0;
    jumps.b = jumps.L1;
    const TForceAnalysis refused(jumps, Loaded(jumps), 60, TLengthUnit::Metre);
    EXPECT_NE(refused.Refusal().find("ось кулисы A"), std::string::npos) << refused.Refusal();
    for (double deg = 0; deg < 360; deg += 0.5) {
        EXPECT_FALSE(refused.At(deg * std::numbers::pi / 180).Assembled) << deg;
        EXPECT_FALSE(refused.Detail(deg * std::numbers::pi / 180).Kin.Assembled) << deg;
    }
    TLinkageDims near = jumps;
    near.b = jumps.L1 + 0.05;
    const TForceAnalysis figured(near, Loaded(near), 60, TLengthUnit::Metre);
    EXPECT_EQ(figured.Refusal(), "");
    EXPECT_TRUE(figured.At(std::numbers::pi / 3).Assembled);
    EXPECT_NO_THROW(DynamicsSummary(near, Loaded(near), 60, TLengthUnit::Metre, 0.1));
}

} // namespace
