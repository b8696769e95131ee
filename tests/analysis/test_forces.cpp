#include "analysis/forces.h"
#include "angles.h"

#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// A slotted lever above the crank with a level guide below it.
TLinkageDims LeverAbove() {
    TLinkageDims dims;
    dims.a = 0;
    dims.b = 4;
    dims.d = -5;
    dims.Lambda = 0;
    dims.Fi0 = 0;
    dims.L1 = 1.5;
    dims.L2 = 8;
    dims.L3 = 4;
    dims.L22 = 9;
    return dims;
}

// The lever's pivot on the crank centre: the lever turns with the crank (a slider-crank).
TLinkageDims LeverOnCrank() {
    TLinkageDims dims;
    dims.d = 0.5;
    dims.L1 = 1;
    dims.L2 = 2;
    dims.L3 = 5;
    dims.L22 = 3;
    return dims;
}

TForceParams OnlyResistance(double f, TWorkingStroke working) {
    TForceParams params;
    params.Gravity = false;
    params.Resistance = f;
    params.Working = working;
    return params;
}

struct TCase {
    const char* Name;
    TLinkageDims Dims;
    TLengthUnit Unit;
    double Rpm;
    TWorkingStroke Working;
    bool Gravity;
};

std::vector<TCase> Cases() {
    return {
        {"defaults", DefaultLinkageDims(), TLengthUnit::Metre, 60, TWorkingStroke::Slow, true},
        {"defaults in cm, decreasing", DefaultLinkageDims(), TLengthUnit::Centimetre, 300,
         TWorkingStroke::Decreasing, true},
        {"lever above", LeverAbove(), TLengthUnit::Decimetre, 120, TWorkingStroke::Slow, true},
        {"lever on crank", LeverOnCrank(), TLengthUnit::Metre, 90, TWorkingStroke::Increasing,
         false},
    };
}

TForceParams Loaded(const TCase& c) {
    TForceParams params = DefaultForceParams(c.Dims, c.Unit);
    params.Mass = {3, 1.5, 7, 5, 11};
    params.J1 = 0.4;
    params.J3 = 2.5;
    params.J4 = 1.7;
    params.Gravity = c.Gravity;
    params.Working = c.Working;
    params.Resistance = 900;
    return params;
}

// F alone on a massless linkage: the drive's power is F |v_C|, and the slider, pushed by the
// rod along the rod and by the guide across it, balances F: R45 cos mu = F, R05 = F tan mu.
TEST(Forces, ResistanceAloneByHand) {
    const TLinkageDims dims = DefaultLinkageDims();
    const double rpm = 60;
    const double omega = CrankOmega(rpm);
    const double f = 1000;
    for (const TWorkingStroke working : {TWorkingStroke::Increasing, TWorkingStroke::Decreasing}) {
        const int sense = working == TWorkingStroke::Increasing ? 1 : -1;
        const TForceAnalysis analysis(dims, OnlyResistance(f, working), rpm, TLengthUnit::Metre);
        int loaded = 0, idle = 0;
        for (int deg = 5; deg < 360; deg += 10) {
            SCOPED_TRACE("phi " + std::to_string(deg) + " sense " + std::to_string(sense));
            const TPose pose = PoseAt(dims, Radians(deg));
            const TForceResult r = analysis.At(Radians(deg));
            ASSERT_TRUE(r.Assembled);
            const double vC = omega * pose.Ds;
            if (sense * vC > 0) {
                ++loaded;
                EXPECT_DOUBLE_EQ(r.Fpc, f);
                EXPECT_NEAR(r.Mb, f * std::fabs(vC) / omega, 1e-9 * f);
                EXPECT_NEAR(r.R45, f / std::cos(pose.Mu), 1e-9 * f);
                EXPECT_NEAR(r.R05, f * std::tan(pose.Mu), 1e-9 * f);
                EXPECT_NEAR(r.R34, r.R45, 1e-9 * f); // a massless rod pulls along itself
            } else {
                ++idle;
                EXPECT_EQ(r.Fpc, 0);
                EXPECT_EQ(r.Mb, 0);
                EXPECT_EQ(r.R01, 0);
            }
        }
        EXPECT_GT(loaded, 5);
        EXPECT_GT(idle, 5);
    }
}

// The slow stroke of the window's linkage is the one the turn's figures give the larger angle.
TEST(Forces, SlowStrokeIsTheLongerOne) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TTurnFigures figures = TurnFigures(dims);
    const int slow = figures.ForwardAngle > figures.ReturnAngle ? 1 : -1;
    const TForceAnalysis analysis(dims, OnlyResistance(1, TWorkingStroke::Slow), 60,
                                  TLengthUnit::Metre);
    EXPECT_EQ(analysis.WorkingSense(), slow);
    EXPECT_NE(figures.ForwardAngle, figures.ReturnAngle);
}

// The slider's mass alone, without gravity: -m5 a_C along the guide is balanced as F is above,
// and the drive supplies the slider's power m5 a_C v_C.
TEST(Forces, SliderMassAloneByHand) {
    const TLinkageDims dims = LeverAbove();
    const double rpm = 120;
    const double omega = CrankOmega(rpm);
    const double k = 0.1;
    const double m5 = 7;
    TForceParams params = OnlyResistance(0, TWorkingStroke::Slow);
    params.Mass[4] = m5;
    const TForceAnalysis analysis(dims, params, rpm, TLengthUnit::Decimetre);
    for (int deg = 0; deg < 360; deg += 10) {
        SCOPED_TRACE("phi " + std::to_string(deg));
        const TPose pose = PoseAt(dims, Radians(deg));
        const TForceResult r = analysis.At(Radians(deg));
        ASSERT_TRUE(r.Assembled);
        const double aC = omega * omega * pose.D2s * k;
        const double vC = omega * pose.Ds * k;
        const double scale = m5 * std::fabs(aC) + 1e-3;
        EXPECT_NEAR(r.R45, m5 * std::fabs(aC) / std::cos(pose.Mu), 1e-9 * scale);
        EXPECT_NEAR(r.R05, m5 * std::fabs(aC) * std::tan(pose.Mu), 1e-9 * scale);
        EXPECT_NEAR(r.Mb, m5 * aC * vC / omega, 1e-9 * scale);
    }
}

// Each link balances: its forces sum to zero and so do their moments about any point (the
// balancing moment on the crank included); the slot and the guide press across themselves.
TEST(Forces, EveryLinkBalances) {
    for (const TCase& c : Cases()) {
        const TForceAnalysis analysis(c.Dims, Loaded(c), c.Rpm, c.Unit);
        for (int deg = 0; deg < 360; deg += 10) {
            SCOPED_TRACE(std::string(c.Name) + " phi " + std::to_string(deg));
            const TForceDetail f = analysis.Detail(Radians(deg + 3));
            if (!f.Kin.Assembled)
                continue;
            const TLinkKinematics& k = f.Kin;
            struct TLoad {
                TVec2 At, F;
            };
            const auto given = [&](int i) {
                return TLoad{f.At[i],
                             {f.Gravity[i].x + f.Inertia[i].x, f.Gravity[i].y + f.Inertia[i].y}};
            };
            const auto minus = [](TVec2 v) { return TVec2{-v.x, -v.y}; };
            struct TLink {
                const char* Name;
                std::vector<TLoad> Loads;
                double Moment;
            };
            const std::vector<TLink> links = {
                {"crank",
                 {{k.O.Pos, f.R01}, {k.P.Pos, minus(f.R12)}, given(0)},
                 f.InertiaMoment1 + f.Mb},
                {"block", {{k.P.Pos, f.R12}, {k.P.Pos, minus(f.R23)}, given(1)}, 0},
                {"lever",
                 {{k.P.Pos, f.R23}, {k.A.Pos, f.R03}, {k.B.Pos, minus(f.R34)}, given(2)},
                 f.InertiaMoment3},
                {"rod", {{k.B.Pos, f.R34}, {k.C.Pos, minus(f.R45)}, given(3)}, f.InertiaMoment4},
                {"slider",
                 {{k.C.Pos, f.R45}, {k.C.Pos, f.R05}, {k.C.Pos, f.Resistance}, given(4)},
                 0},
            };
            const TVec2 q{3.25, -7.5};
            for (const TLink& link : links) {
                SCOPED_TRACE(link.Name);
                TVec2 sum{};
                double moment = link.Moment;
                double scale = 1;
                for (const TLoad& load : link.Loads) {
                    sum = {sum.x + load.F.x, sum.y + load.F.y};
                    moment += Cross({load.At.x - q.x, load.At.y - q.y}, load.F);
                    scale = std::max(scale, Length(load.F));
                }
                EXPECT_NEAR(Length(sum), 0, 1e-11 * scale);
                EXPECT_NEAR(moment, 0, 1e-10 * scale * (1 + Length(q)));
            }
            const TVec2 slot{k.P.Pos.x - k.A.Pos.x, k.P.Pos.y - k.A.Pos.y};
            EXPECT_NEAR(Dot(f.R23, slot), 0, 1e-11 * (1 + Length(f.R23)) * Length(slot));
            const TVec2 guide{std::cos(c.Dims.Lambda), std::sin(c.Dims.Lambda)};
            EXPECT_NEAR(Dot(f.R05, guide), 0, 1e-11 * (1 + Length(f.R05)));
        }
    }
}

// The group method and the Zhukovsky lever agree at 36 positions of each set, with masses,
// inertias, gravity and the resistance.
TEST(Forces, ZhukovskyLeverAgreesWithTheGroups) {
    for (const TCase& c : Cases()) {
        const TForceAnalysis analysis(c.Dims, Loaded(c), c.Rpm, c.Unit);
        std::vector<TForceResult> rows;
        double largest = 0;
        for (int i = 0; i < 36; ++i) {
            rows.push_back(analysis.At(Radians(10 * i + 1.5)));
            if (rows.back().Assembled)
                largest = std::max(largest, std::fabs(rows.back().Mb));
        }
        ASSERT_GT(largest, 0) << c.Name;
        int assembled = 0;
        for (int i = 0; i < 36; ++i) {
            if (!rows[i].Assembled)
                continue;
            ++assembled;
            EXPECT_NEAR(rows[i].MbZhukovsky, rows[i].Mb, 1e-9 * largest)
                << c.Name << " phi " << 10 * i + 1.5;
        }
        EXPECT_GE(assembled, 30) << c.Name;
    }
}

// The same power balance with the velocities taken by differences of the positions of a turn
// alone, so the exact derivatives of the kinematics are checked as well.
TEST(Forces, PowerBalanceWithVelocitiesByDifferences) {
    const TCase c = Cases()[2];
    const TForceParams params = Loaded(c);
    const TForceAnalysis analysis(c.Dims, params, c.Rpm, c.Unit);
    const double omega = CrankOmega(c.Rpm);
    const double k = MetresPerUnit(c.Unit);
    for (int deg = 7; deg < 360; deg += 30) {
        SCOPED_TRACE("phi " + std::to_string(deg));
        const double phi = Radians(deg);
        const TForceDetail f = analysis.Detail(phi);
        ASSERT_TRUE(f.Kin.Assembled);
        // The points S1, P, S3, S4, C and the angles of lever and rod at a crank angle.
        struct TState {
            std::array<TVec2, 5> Points;
            double Lever, Rod;
        };
        const auto state = [&](double at) {
            const TPose pose = PoseAt(c.Dims, at);
            const TVec2 a{c.Dims.a, c.Dims.b};
            const TVec2 s{a.x + c.Dims.L22 * std::cos(pose.Theta),
                          a.y + c.Dims.L22 * std::sin(pose.Theta)};
            TState st;
            st.Points = {TVec2{pose.P.x / 2, pose.P.y / 2}, TVec2{pose.P.x, pose.P.y},
                         TVec2{(a.x + s.x) / 2, (a.y + s.y) / 2},
                         TVec2{(pose.B.x + pose.C.x) / 2, (pose.B.y + pose.C.y) / 2},
                         TVec2{pose.C.x, pose.C.y}};
            st.Lever = pose.Theta;
            st.Rod = pose.Eps;
            return st;
        };
        const double h = 1e-5;
        const TState ahead = state(phi + h);
        const TState behind = state(phi - h);
        const double rate = omega / (2 * h);
        double power = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            const TVec2 v{k * rate * (ahead.Points[i].x - behind.Points[i].x),
                          k * rate * (ahead.Points[i].y - behind.Points[i].y)};
            TVec2 force{f.Gravity[i].x + f.Inertia[i].x, f.Gravity[i].y + f.Inertia[i].y};
            if (i == 4)
                force = {force.x + f.Resistance.x, force.y + f.Resistance.y};
            power += Dot(force, v);
        }
        power += f.InertiaMoment3 * rate * (ahead.Lever - behind.Lever);
        power += f.InertiaMoment4 * rate * (ahead.Rod - behind.Rod);
        EXPECT_NEAR(f.Mb, -power / omega, 1e-6 * (1 + std::fabs(f.Mb)));
    }
}

// The defaults follow their stated rule in every unit: the crank, the lever (A-S) and the rod
// weigh 20 kg per metre, the block half the crank, the slider as much as the rod; J = m l^2 / 12;
// F ten times the slider's weight; gravity on, the slow stroke working. Worked by hand:
// - the window's linkage in metres (L1 2, L22 8, L3 9): m1 40, m3 160, m4 180, J1 40 * 4 / 12,
//   J3 160 * 64 / 12, J4 180 * 81 / 12 = 1215, F = 10 * 9.81 * 180 = 17658;
// - the lever above in decimetres (L1 0.15 m, L22 0.9 m, L3 0.4 m): m1 3, m3 18, m4 8,
//   J1 3 * 0.0225 / 12, J3 18 * 0.81 / 12, J4 8 * 0.16 / 12, F = 784.8;
// - a rod given as negative, -4.5 cm (0.045 m): m4 0.9, J4 0.9 * 0.045^2 / 12, F = 88.29.
TEST(Forces, DefaultsFollowTheirRuleInEveryUnit) {
    TLinkageDims negativeRod = LeverOnCrank();
    negativeRod.L3 = -4.5;
    struct TDefaults {
        const char* Name;
        TLinkageDims Dims;
        TLengthUnit Unit;
        std::array<double, 5> Mass;
        double J1, J3, J4, F;
    };
    const TDefaults cases[] = {
        {"metres",
         DefaultLinkageDims(),
         TLengthUnit::Metre,
         {40, 20, 160, 180, 180},
         160.0 / 12,
         10240.0 / 12,
         1215,
         17658},
        {"decimetres",
         LeverAbove(),
         TLengthUnit::Decimetre,
         {3, 1.5, 18, 8, 8},
         0.005625,
         1.215,
         1.28 / 12,
         784.8},
        {"centimetres, negative rod",
         negativeRod,
         TLengthUnit::Centimetre,
         {0.2, 0.1, 0.6, 0.9, 0.9},
         0.2 * 1e-4 / 12,
         0.6 * 9e-4 / 12,
         0.9 * 0.045 * 0.045 / 12,
         88.29},
    };
    for (const TDefaults& c : cases) {
        SCOPED_TRACE(c.Name);
        const TForceParams p = DefaultForceParams(c.Dims, c.Unit);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(p.Mass[i], c.Mass[i], 1e-12 * c.Mass[i]) << "m" << i + 1;
        EXPECT_NEAR(p.J1, c.J1, 1e-12 * c.J1);
        EXPECT_NEAR(p.J3, c.J3, 1e-12 * c.J3);
        EXPECT_NEAR(p.J4, c.J4, 1e-12 * c.J4);
        EXPECT_NEAR(p.Resistance, c.F, 1e-12 * c.F);
        EXPECT_TRUE(p.Gravity);
        EXPECT_EQ(p.Working, TWorkingStroke::Slow);
    }
}

// The positions of the centres of mass S1..S5 (model units) and the angles of crank, lever and
// rod at a crank angle, from the positions of the turn analysis alone.
struct TPlacement {
    std::array<TVec2, 5> Centres;
    std::array<double, 3> Angles;
};

TPlacement PlacementAt(const TLinkageDims& dims, double phi) {
    const TPose pose = PoseAt(dims, phi);
    const TVec2 a{dims.a, dims.b};
    const TVec2 s{a.x + dims.L22 * std::cos(pose.Theta), a.y + dims.L22 * std::sin(pose.Theta)};
    TPlacement at;
    at.Centres = {TVec2{pose.P.x / 2, pose.P.y / 2}, TVec2{pose.P.x, pose.P.y},
                  TVec2{(a.x + s.x) / 2, (a.y + s.y) / 2},
                  TVec2{(pose.B.x + pose.C.x) / 2, (pose.B.y + pose.C.y) / 2},
                  TVec2{pose.C.x, pose.C.y}};
    at.Angles = {phi, pose.Theta, pose.Eps};
    return at;
}

// The derivative at x of a quantity of f, by the five-point central difference (error of order
// h^4): f is taken at four points around x, and `pick` takes the quantity from each.
template <class F> class TSlopes {
public:
    TSlopes(const F& f, double x, double h)
        : Step(h), At{f(x - 2 * h), f(x - h), f(x + h), f(x + 2 * h)} {}
    template <class P> double operator()(const P& pick) const {
        return (pick(At[0]) - 8 * pick(At[1]) + 8 * pick(At[2]) - pick(At[3])) / (12 * Step);
    }

private:
    double Step;
    std::array<decltype(std::declval<F>()(0.0)), 4> At;
};

// The balancing moment a second way, by energy, with nothing of the force analysis: at a constant
// crank speed omega1 the kinetic energy is T = J_r omega1^2 / 2, and the drive's power M_b omega1
// plus the power of gravity and the resistance, M_r omega1, is dT/dt = omega1^3 / 2 dJ_r/dphi, so
// M_b = (omega1^2 / 2) dJ_r/dphi - M_r. J_r is figured from the velocities of the centres and the
// links' angular velocities by differences of the positions, and dJ_r/dphi by differences of J_r;
// M_r = -sum m_i g dy_i/dphi - F |ds/dphi| on the working stroke (in metres). With gravity and
// every mass and moment of inertia non-zero, a sign or a missing term of any force or inertia
// moment of the sheet shows here.
TEST(Forces, BalancingMomentAgreesWithTheEnergyOfTheTurn) {
    for (TCase c : Cases()) {
        c.Gravity = true;
        const TForceParams params = Loaded(c);
        const TForceAnalysis analysis(c.Dims, params, c.Rpm, c.Unit);
        const double omega = 2 * std::numbers::pi * c.Rpm / 60;
        const double k = MetresPerUnit(c.Unit);
        const double h = 1e-3;
        const auto slopes = [&](double phi) {
            const auto place = [&](double x) { return PlacementAt(c.Dims, x); };
            const TSlopes d(place, phi, h);
            std::array<TVec2, 5> v;
            for (std::size_t i = 0; i < 5; ++i)
                v[i] = {k * d([i](const TPlacement& p) { return p.Centres[i].x; }),
                        k * d([i](const TPlacement& p) { return p.Centres[i].y; })};
            // The angles step by 2 pi where they pass their range's end: the differences take
            // the nearest turn.
            std::array<double, 3> w;
            for (std::size_t j = 0; j < 3; ++j) {
                const double at = PlacementAt(c.Dims, phi).Angles[j];
                w[j] = d([&](const TPlacement& p) {
                    return at + std::remainder(p.Angles[j] - at, 2 * std::numbers::pi);
                });
            }
            return std::pair{v, w};
        };
        const auto reducedInertia = [&](double phi) {
            const auto [v, w] = slopes(phi);
            double jr = params.J1 * w[0] * w[0] + params.J3 * w[1] * w[1] + params.J4 * w[2] * w[2];
            for (std::size_t i = 0; i < 5; ++i)
                jr += params.Mass[i] * Dot(v[i], v[i]);
            return jr;
        };
        double largest = 0;
        std::vector<std::pair<double, double>> rows; // M_b by the sheet and by energy
        for (int deg = 4; deg < 360; deg += 15) {
            const double phi = Radians(deg);
            const TForceResult r = analysis.At(phi);
            if (!r.Assembled || !PoseAt(c.Dims, phi - 3 * h).Assembled ||
                !PoseAt(c.Dims, phi + 3 * h).Assembled)
                continue;
            const double djr = TSlopes(reducedInertia, phi, 10 * h)([](double j) { return j; });
            const auto [v, w] = slopes(phi);
            double mr = 0;
            for (std::size_t i = 0; i < 5; ++i)
                mr -= params.Mass[i] * GravityAcceleration * v[i].y;
            const double ds = v[4].x * std::cos(c.Dims.Lambda) + v[4].y * std::sin(c.Dims.Lambda);
            if (analysis.WorkingSense() * ds > 0)
                mr -= params.Resistance * std::fabs(ds);
            rows.emplace_back(r.Mb, omega * omega / 2 * djr - mr);
            largest = std::max(largest, std::fabs(r.Mb));
        }
        ASSERT_GE(rows.size(), 20u) << c.Name;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i].first, rows[i].second, 1e-6 * largest) << c.Name << " row " << i;
    }
}

// One position by hand. The lever's pivot on the crank centre (a = b = 0): the lever turns with
// the crank, B on a circle of L2 = 2. At phi = 0: P = (1, 0), B = (2, 0), S = (3, 0); the guide is
// y = 0.5, so C = (2 + sqrt(24.75), 0.5). Crank, block and lever turn as one body at a constant
// speed: their inertia forces point at O and their inertia moments are zero, so only gravity and
// the resistance load the drive. Gravity's moment about O, -g (m1 0.5 + m2 1 + m3 1.5), is
// balanced by M_b. A massless rod: B moves straight up at 2 omega, and the rod's length keeps
// (v_C - v_B) . (C - B) = 0, so v_C = 2 omega 0.5 / sqrt(24.75) along +x; F working against it
// needs F v_C / omega of the drive. With m1 3, m2 1.5, m3 7 and F 900:
// M_b = 9.81 (1.5 + 1.5 + 10.5) + 900 / sqrt(24.75) = 132.435 + 180.907... N m.
TEST(Forces, BalancingMomentByHandWithGravityAndTheResistance) {
    TForceParams params;
    params.Mass = {3, 1.5, 7, 0, 0};
    params.J1 = 0.4;
    params.J3 = 2.5;
    params.Resistance = 900;
    params.Working = TWorkingStroke::Increasing;
    const TLinkageDims dims = LeverOnCrank();
    const TForceAnalysis analysis(dims, params, 60, TLengthUnit::Metre);
    const TForceDetail f = analysis.Detail(0);
    ASSERT_TRUE(f.Kin.Assembled);
    ASSERT_NEAR(f.Kin.C.Pos.x, 2 + std::sqrt(24.75), 1e-12);
    const double mb = 9.81 * 13.5 + 900 / std::sqrt(24.75);
    EXPECT_NEAR(f.Mb, mb, 1e-9 * mb);
    EXPECT_NEAR(f.MbZhukovsky, mb, 1e-9 * mb);
    EXPECT_NEAR(Length(f.Resistance), 900, 1e-12);
}

TEST(Forces, NoForcesWhereTheLinkageComesApart) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L3 = 1; // the rod cannot reach the guide
    const TForceAnalysis analysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                  TLengthUnit::Metre);
    EXPECT_FALSE(analysis.At(0.3).Assembled);
}

} // namespace
