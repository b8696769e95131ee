#include "analysis/dynamics.h"

#include "core/errors.h"
#include "core/numberformat.h"
#include "core/translate.h"
#include "model/limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double TwoPi = 2 * std::numbers::pi;
// The longest cell of the turn: half a degree.
constexpr double LongestCell = std::numbers::pi / 360;

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr std::array<double, 5> GaussNodes = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                              0.5384693101056831, 0.9061798459386640};
constexpr std::array<double, 5> GaussWeights = {0.2369268850561891, 0.4786286704993665,
                                                0.5688888888888889, 0.4786286704993665,
                                                0.2369268850561891};

// The integral of M_r from a to b.
double IntegrateMr(const TReducedTurn& turn, double a, double b) {
    const double half = (b - a) / 2;
    const double middle = (a + b) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < GaussNodes.size(); ++i)
        sum += GaussWeights[i] * turn.At(middle + half * GaussNodes[i]).Mr;
    return sum * half;
}

// A value and its slope.
struct TSlope {
    double v = 0;
    double d = 0;
};

// The cubic through (x0, y0) and (x1, y1) with the slopes m0 and m1 there, at x.
TSlope Hermite(double x0, double x1, double y0, double y1, double m0, double m1, double x) {
    const double h = x1 - x0;
    const double t = (x - x0) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double v = (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * m0 +
                     (-2 * t3 + 3 * t2) * y1 + (t3 - t2) * h * m1;
    const double d = ((6 * t2 - 6 * t) * y0 + (-6 * t2 + 6 * t) * y1) / h +
                     (3 * t2 - 4 * t + 1) * m0 + (3 * t2 - 2 * t) * m1;
    return {v, d};
}

// The smallest and largest values of a function of the turn given on the cells' ends and, inside
// cell k, by f(k, phi) (value and slope). Each end that stands above (below) its neighbours and
// near the largest (smallest) is refined by bisection on the slope in the cell the slope points
// into.
struct TRange {
    double Min = Infinity;
    double Max = -Infinity;
};

template <class F> TRange Extremes(const std::vector<TDynamics::TNode>& nodes, const F& f) {
    const std::size_t n = nodes.size();
    std::vector<TSlope> at(n);
    TRange range;
    for (std::size_t k = 0; k < n; ++k) {
        at[k] = f(k < n - 1 ? k : k - 1, nodes[k].Phi);
        range.Min = std::min(range.Min, at[k].v);
        range.Max = std::max(range.Max, at[k].v);
    }
    const double margin = 0.05 * (range.Max - range.Min);
    // The root of the slope in cell k, where the slope goes from the sign `rising` at its start.
    const auto refine = [&](std::size_t k, bool rising) {
        double lo = nodes[k].Phi;
        double hi = nodes[k + 1].Phi;
        if ((f(k, hi).d > 0) == rising)
            return;
        for (int i = 0; i < 40; ++i) {
            const double mid = 0.5 * (lo + hi);
            if ((f(k, mid).d > 0) == rising)
                lo = mid;
            else
                hi = mid;
        }
        const double v = f(k, 0.5 * (lo + hi)).v;
        range.Min = std::min(range.Min, v);
        range.Max = std::max(range.Max, v);
    };
    // The turn is periodic: the last end is the first.
    const std::size_t cells = n - 1;
    for (std::size_t k = 0; k < cells; ++k) {
        const std::size_t before = k == 0 ? cells - 1 : k - 1;
        const double v = at[k].v;
        const double left = at[k == 0 ? cells - 1 : k - 1].v;
        const double right = at[k + 1].v;
        const bool peak = v > left && v >= right && v >= range.Max - margin;
        const bool dip = v < left && v <= right && v <= range.Min + margin;
        if (!peak && !dip)
            continue;
        // The slope on either side of the end.
        const double slopeAfter = f(k, nodes[k].Phi).d;
        const double slopeBefore = f(before, nodes[before + 1].Phi).d;
        if (peak) {
            if (slopeAfter > 0)
                refine(k, true);
            if (slopeBefore < 0)
                refine(before, true);
        } else {
            if (slopeAfter < 0)
                refine(k, false);
            if (slopeBefore > 0)
                refine(before, false);
        }
    }
    return range;
}

// The root of an increasing or decreasing function between lo and hi, whose values there have
// opposite signs (either may be infinite): regula falsi, Illinois variant, with a bisection step
// whenever an end's value is infinite or the bracket fails to halve.
template <class F>
double Root(const F& f, double lo, double flo, double hi, double fhi, double fTolerance) {
    int side = 0;
    double width = hi - lo;
    for (int i = 0; i < 300; ++i) {
        if (hi - lo <= 1e-15 * (std::fabs(lo) + std::fabs(hi)))
            break;
        double x = 0.5 * (lo + hi);
        const bool halve = i % 3 == 2 && hi - lo > 0.5 * width;
        if (i % 3 == 2)
            width = hi - lo;
        if (std::isfinite(flo) && std::isfinite(fhi) && !halve) {
            const double falsi = (lo * fhi - hi * flo) / (fhi - flo);
            if (falsi > lo && falsi < hi)
                x = falsi;
        }
        const double fx = f(x);
        if (fx == 0 || std::fabs(fx) <= fTolerance)
            return x;
        if ((fx > 0) == (flo > 0)) {
            lo = x;
            flo = fx;
            if (side == -1)
                fhi /= 2;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1)
                flo /= 2;
            side = 1;
        }
    }
    return 0.5 * (lo + hi);
}

void CheckDelta(double delta) {
    if (!FluctuationAccepted(delta))
        throw Exception(FillText(
            Translate("Dynamics",
                      "Коэффициент неравномерности delta должен быть не меньше %1 и меньше 1"),
            {FormatNumber(MinFluctuation)}));
}

// Values of a turn that assembles that are still not finite: the arithmetic left its range.
[[noreturn]] void OutOfRange() {
    throw Exception(Translate(
        "Dynamics", "Расчёт динамики не выполнен: величины вышли за пределы вычислимого "
                    "(скорость кривошипа, массы или размеры слишком велики или слишком малы)"));
}

[[noreturn]] void TurnIncomplete() {
    throw Exception(Translate(
        "Dynamics", "Кривошип не может сделать полный оборот: механизм не собирается на части "
                    "оборота, а маховик рассчитывается на полный оборот"));
}

} // namespace

TDynamics::TDynamics(TReducedTurn turn, double omega1, double delta)
    : Turn(std::move(turn)), Omega1(omega1), Delta(delta) {
    CheckDelta(delta);
    if (!(omega1 > 0) || !std::isfinite(omega1))
        throw Exception(Translate("Dynamics", "Скорость кривошипа должна быть больше 0"));
    // The reduced moment's slope divides by omega1 cubed.
    if (!std::isnormal(omega1 * omega1 * omega1))
        throw Exception(Translate(
            "Dynamics", "Скорость кривошипа слишком мала для расчёта динамики: её куб меньше "
                        "наименьшего числа, которое хранит машина"));

    // The cells' ends: the kinks split the turn, each piece into cells of at most half a degree.
    std::vector<double> ends = {0};
    std::vector<double> kinks = Turn.Kinks;
    kinks.insert(kinks.end(), Turn.Steps.begin(), Turn.Steps.end());
    std::sort(kinks.begin(), kinks.end());
    for (const double kink : kinks)
        if (kink > ends.back() + 1e-9 && kink < TwoPi - 1e-9)
            ends.push_back(kink);
    ends.push_back(TwoPi);
    std::vector<double> phis;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double length = ends[i + 1] - ends[i];
        const int cells = std::max(1, static_cast<int>(std::ceil(length / LongestCell)));
        for (int c = 0; c < cells; ++c)
            phis.push_back(ends[i] + length * c / cells);
    }
    phis.push_back(TwoPi);

    Nodes.resize(phis.size());
    std::vector<double> work(phis.size() - 1);
    double total = 0;
    for (std::size_t k = 0; k < phis.size(); ++k) {
        const TReducedPoint p = Turn.At(phis[k]);
        Nodes[k] = {phis[k], p.Jr, p.DJr, p.Mr, 0, p.Mr};
        // At a step M_r has a value on each side: each cell takes its own side's.
        const auto step = std::find_if(Turn.Steps.begin(), Turn.Steps.end(),
                                       [&](double at) { return std::fabs(at - phis[k]) < 1e-9; });
        if (step != Turn.Steps.end()) {
            constexpr double side = 1e-10;
            Nodes[k].Mr = Turn.At(phis[k] + side).Mr;
            Nodes[k].MrBefore = Turn.At(phis[k] - side).Mr;
        }
        // An angle where the linkage comes apart gives NaN for all three.
        if (std::isnan(p.Jr) && std::isnan(p.DJr) && std::isnan(p.Mr))
            TurnIncomplete();
        if (!std::isfinite(p.Jr) || !std::isfinite(p.DJr) || !std::isfinite(p.Mr))
            OutOfRange();
        if (k + 1 < phis.size()) {
            work[k] = IntegrateMr(Turn, phis[k], phis[k + 1]);
            if (!std::isfinite(work[k]))
                OutOfRange();
            total += work[k];
        }
    }
    Result.Md = -total / TwoPi;
    for (std::size_t k = 0; k + 1 < Nodes.size(); ++k)
        Nodes[k + 1].DT = Nodes[k].DT + work[k] + Result.Md * (Nodes[k + 1].Phi - Nodes[k].Phi);
    // The turn's work is zero: the last end closes on the first.
    Nodes.back().DT = 0;

    const auto cellOf = [this](std::size_t k, double phi, auto pick) {
        const TNode& a = Nodes[k];
        const TNode& b = Nodes[k + 1];
        return pick(a, b, phi);
    };
    const auto dT = [&](std::size_t k, double phi) {
        return cellOf(k, phi, [this](const TNode& a, const TNode& b, double x) {
            return Hermite(a.Phi, b.Phi, a.DT, b.DT, Result.Md + a.Mr, Result.Md + b.MrBefore, x);
        });
    };
    const auto jr = [&](std::size_t k, double phi) {
        return cellOf(k, phi, [](const TNode& a, const TNode& b, double x) {
            return Hermite(a.Phi, b.Phi, a.Jr, b.Jr, a.DJr, b.DJr, x);
        });
    };

    const TRange dtRange = Extremes(Nodes, dT);
    Result.DTMin = dtRange.Min;
    Result.DTMax = dtRange.Max;
    const TRange jrRange = Extremes(Nodes, jr);
    Result.JrMin = jrRange.Min;
    Result.JrMax = jrRange.Max;
    const double half = Omega1 * Omega1 / 2;
    const TRange approx = Extremes(Nodes, [&](std::size_t k, double phi) {
        const TSlope e = dT(k, phi);
        const TSlope j = jr(k, phi);
        return TSlope{e.v - half * j.v, e.d - half * j.d};
    });
    Result.JfwApprox = (approx.Max - approx.Min) / (Omega1 * Omega1 * Delta);

    // The extreme speeds for a flywheel j and an energy t0 at phi = 0: omega^2 / 2 = T / J.
    const auto speeds = [&](double j, double t0) {
        const TRange g = Extremes(Nodes, [&](std::size_t k, double phi) {
            const TSlope e = dT(k, phi);
            const TSlope i = jr(k, phi);
            const double t = t0 + e.v;
            const double m = j + i.v;
            return TSlope{t / m, (e.d * m - t * i.d) / (m * m)};
        });
        return TRange{std::sqrt(2 * std::max(0.0, g.Min)), std::sqrt(2 * g.Max)};
    };
    struct TMotion {
        double T0 = NaN;
        TRange Omega{NaN, NaN};
    };
    // The steady motion with a flywheel j whose mean speed is omega1; none (NaN) when the crank
    // would have to stop on the way.
    const auto motion = [&](double j) {
        TMotion m;
        if (!(j + Result.JrMin > 0))
            return m;
        const auto excess = [&](double t0) {
            const TRange w = speeds(j, t0);
            return w.Min + w.Max - 2 * Omega1;
        };
        const double lo = -Result.DTMin;
        const double flo = excess(lo);
        if (!(flo < 0))
            return m;
        const double hi = half * (j + Result.JrMax) - Result.DTMin;
        const double fhi = excess(hi);
        m.T0 = fhi <= 0 ? hi : Root(excess, lo, flo, hi, fhi, 1e-15 * Omega1);
        m.Omega = speeds(j, m.T0);
        return m;
    };
    const auto fluctuation = [&](const TMotion& m) {
        return std::isnan(m.T0) ? Infinity : (m.Omega.Max - m.Omega.Min) / Omega1;
    };

    const TMotion without = motion(0);
    WithoutT0 = without.T0;
    TMotion chosen = without;
    Result.Jfw = 0;
    if (!(fluctuation(without) <= Delta)) {
        const auto excess = [&](double j) { return fluctuation(motion(j)) - Delta; };
        double hi = std::max({Result.JfwApprox, Result.JrMax, 1e-12});
        double fhi = excess(hi);
        for (int i = 0; i < 200 && fhi > 0; ++i) {
            hi *= 2;
            fhi = excess(hi);
        }
        if (fhi > 0)
            throw Exception(
                Translate("Dynamics", "Маховик для такого коэффициента неравномерности не найден"));
        Result.Jfw = Root(excess, 0, Infinity, hi, fhi, 1e-15);
        chosen = motion(Result.Jfw);
    }
    Result.T0 = chosen.T0;
    Result.OmegaMin = chosen.Omega.Min;
    Result.OmegaMax = chosen.Omega.Max;
}

double TDynamics::DTExact(double phi) const {
    phi = std::fmod(phi, TwoPi);
    if (phi < 0)
        phi += TwoPi;
    const auto after = std::upper_bound(Nodes.begin(), Nodes.end(), phi,
                                        [](double x, const TNode& node) { return x < node.Phi; });
    const TNode& start = *(after == Nodes.begin() ? after : after - 1);
    if (phi == start.Phi)
        return start.DT;
    return start.DT + IntegrateMr(Turn, start.Phi, phi) + Result.Md * (phi - start.Phi);
}

TDynamicsRow TDynamics::At(double phi) const {
    const TReducedPoint p = Turn.At(phi);
    TDynamicsRow row;
    row.Jr = p.Jr;
    row.Mr = p.Mr;
    row.Md = Result.Md;
    row.DT = DTExact(phi);
    row.Omega = std::sqrt(2 * (Result.T0 + row.DT) / (Result.Jfw + p.Jr));
    row.OmegaWithout = std::isnan(WithoutT0) ? NaN : std::sqrt(2 * (WithoutT0 + row.DT) / p.Jr);
    return row;
}

double TDynamics::DTI(double phi) const {
    return DTExact(phi) - Turn.At(phi).Jr * Omega1 * Omega1 / 2;
}

TReducedPoint ReducedAt(const TForceAnalysis& forces, double phi) {
    const TLinkKinematics kin = forces.Kinematics(phi);
    if (!kin.Assembled)
        return {NaN, NaN, NaN};
    const TForceParams& given = forces.Params();
    const double w = kin.Omega1;
    const std::array<const TPointMotion*, 5> centres = {&kin.S1, &kin.P, &kin.S3, &kin.S4, &kin.C};
    double energy = 0; // twice the kinetic energy
    double power = 0;  // half its rate
    double drive = 0;  // the power of gravity and the resistance
    const double g = given.Gravity ? GravityAcceleration : 0.0;
    for (std::size_t i = 0; i < 5; ++i) {
        const TPointMotion& c = *centres[i];
        const double m = given.Mass[i];
        energy += m * (c.Vel.x * c.Vel.x + c.Vel.y * c.Vel.y);
        power += m * (c.Vel.x * c.Acc.x + c.Vel.y * c.Acc.y);
        drive -= m * g * c.Vel.y;
    }
    const std::array<std::pair<double, const TAngularMotion*>, 3> turning = {
        std::pair{given.J1, &kin.Crank}, std::pair{given.J3, &kin.Lever},
        std::pair{given.J4, &kin.Rod}};
    for (const auto& [j, link] : turning) {
        energy += j * link->Omega * link->Omega;
        power += j * link->Omega * link->Eps;
    }
    const TVec2 resistance = forces.ResistanceOn(kin);
    drive += resistance.x * kin.C.Vel.x + resistance.y * kin.C.Vel.y;
    return {energy / (w * w), 2 * power / (w * w * w), drive / w};
}

TReducedTurn ReducedTurn(const TForceAnalysis& forces) {
    const TLinkageDims& dims = forces.Dims();
    if (!forces.Refusal().empty())
        throw Exception(forces.Refusal());
    if (!TurnFigures(dims).Unassemblable.empty())
        TurnIncomplete();
    TReducedTurn turn;
    turn.At = [&forces](double phi) { return ReducedAt(forces, phi); };
    // M_r has a kink where the slider stops: the resistance comes on or off there.
    if (forces.Params().Resistance > 0) {
        constexpr int grid = 1440;
        const auto ds = [&](double phi) { return PoseAt(dims, phi).Ds; };
        double before = ds(0);
        for (int i = 1; i <= grid; ++i) {
            const double lo = TwoPi * (i - 1) / grid;
            const double hi0 = TwoPi * i / grid;
            const double now = ds(hi0);
            if ((before > 0) != (now > 0)) {
                double a = lo, b = hi0;
                for (int k = 0; k < 60 && b - a > 1e-15; ++k) {
                    const double mid = 0.5 * (a + b);
                    if ((ds(mid) > 0) == (before > 0))
                        a = mid;
                    else
                        b = mid;
                }
                turn.Kinks.push_back(0.5 * (a + b));
            }
            before = now;
        }
        // The diagram turns or steps where the slider passes its breaks.
        for (const double share : DiagramBreaks(forces.Params().Diagram)) {
            const double at = forces.PositionAtShare(share);
            const auto off = [&](double phi) { return PoseAt(dims, phi).S - at; };
            double last = off(0);
            for (int i = 1; i <= grid; ++i) {
                const double lo = TwoPi * (i - 1) / grid;
                const double hi0 = TwoPi * i / grid;
                const double now = off(hi0);
                if ((last > 0) != (now > 0)) {
                    double a = lo, b = hi0;
                    for (int k = 0; k < 60 && b - a > 1e-15; ++k) {
                        const double mid = 0.5 * (a + b);
                        if ((off(mid) > 0) == (last > 0))
                            a = mid;
                        else
                            b = mid;
                    }
                    turn.Steps.push_back(0.5 * (a + b));
                }
                last = now;
            }
        }
    }
    return turn;
}

TDynamics LinkageDynamics(const TLinkageDims& dims, const TForceParams& params, double rpm,
                          TLengthUnit unit, double delta) {
    CheckDelta(delta);
    // The reduced turn refers to the force analysis; the dynamics keeps its own copy of both.
    auto forces = std::make_shared<const TForceAnalysis>(dims, params, rpm, unit);
    TReducedTurn turn = ReducedTurn(*forces);
    turn.At = [forces](double phi) { return ReducedAt(*forces, phi); };
    return TDynamics(std::move(turn), CrankOmega(rpm), delta);
}

TDynamicsSummary DynamicsSummary(const TLinkageDims& dims, const TForceParams& params, double rpm,
                                 TLengthUnit unit, double delta) {
    return LinkageDynamics(dims, params, rpm, unit, delta).Summary();
}

TEnergyMassDiagram EnergyMassDiagram(const TDynamics& dynamics, double everyDeg) {
    const TDynamicsSummary& s = dynamics.Summary();
    TEnergyMassDiagram diagram;
    for (int i = 0; i * everyDeg <= 360; ++i) {
        const TDynamicsRow row = dynamics.At(i * everyDeg * std::numbers::pi / 180);
        diagram.Curve.push_back({row.Jr, row.DT});
    }
    const double span = s.DTMax - s.DTMin;
    diagram.DTLow = s.DTMin - span;
    diagram.DTHigh = s.DTMax + span;
    const std::array<double, 2> omegas = {s.OmegaMax, s.OmegaMin};
    for (std::size_t k = 0; k < omegas.size(); ++k) {
        const double slope = omegas[k] * omegas[k] / 2;
        const auto jAt = [&](double dT) { return (dT + s.T0) / slope - s.Jfw; };
        const double from = std::max(s.JrMin, jAt(diagram.DTLow));
        const double to = std::min(s.JrMax, jAt(diagram.DTHigh));
        if (from < to)
            for (const double j : {from, to})
                diagram.Tangents[k].push_back({j, slope * (s.Jfw + j) - s.T0});
    }
    return diagram;
}
