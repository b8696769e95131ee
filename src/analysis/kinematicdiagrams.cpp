/*
 * Samples the slider's position over one turn and differentiates it twice by chords, setting the
 * results beside the exact values and those of the motion plans. KinematicDiagrams first collects
 * the rows and the s points, then derives the v and a points, the scales and the poles, and last
 * reads both broken lines back at each position. The scales form a chain: mu_v needs H1, and H2
 * needs mu_v. The energy-mass functions at the end are separate calculations.
 */
#include "analysis/kinematicdiagrams.h"

#include "analysis/motionplans.h"
#include "analysis/scales.h"
#include "core/present.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The pole's distance at which a diagram of slopes (mm/mm on its own diagram) fits the room: the
// largest whole 5 mm from MinPoleMm to MaxPoleMm.
double FittingPole(double slopeSpan) {
    // The negated test also catches NaN and the minus infinity that Span gives for no points; a
    // flat diagram fits at any distance, so it too takes the longest pole.
    if (!(slopeSpan > 0) || !std::isfinite(slopeSpan))
        return MaxPoleMm;
    // A slope span of 1.2 gives 44 / 1.2 = 36.7, rounded down to 35 mm before the clamp; the
    // ordinates then span 42 mm, while 40 mm would need 48.
    const double fits = std::floor(DiagramHeightMm / slopeSpan / 5) * 5;
    return std::clamp(fits, MinPoleMm, MaxPoleMm);
}

double Span(const std::vector<TDiagramPoint>& points) {
    double low = INFINITY, high = -INFINITY;
    for (const TDiagramPoint& p : points) {
        low = std::min(low, p.Value);
        high = std::max(high, p.Value);
    }
    return high - low;
}

} // namespace

std::vector<TDiagramPoint> ChordSlopes(const std::vector<TDiagramPoint>& points) {
    std::vector<TDiagramPoint> slopes;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TDiagramPoint& from = points[k];
        // The last point is joined to the first one a turn later. Points at 45, 135, 225 and 315
        // degrees close with a chord from 315 to 405, whose middle is 360, so a middle may reach a
        // full turn or pass it. Angles must strictly increase, or the slope divides by zero.
        const TDiagramPoint to =
            k + 1 < n ? points[k + 1] : TDiagramPoint{points[0].T + Turn, points[0].Value};
        slopes.push_back({(from.T + to.T) / 2, (to.Value - from.Value) / (to.T - from.T)});
    }
    return slopes;
}

double ReadBrokenLine(const std::vector<TDiagramPoint>& points, double t) {
    const std::size_t n = points.size();
    // Into the turn that starts at the first point.
    t = points[0].T + std::fmod(std::fmod(t - points[0].T, Turn) + Turn, Turn);
    for (std::size_t k = 0; k < n; ++k) {
        const TDiagramPoint& from = points[k];
        const TDiagramPoint to =
            k + 1 < n ? points[k + 1] : TDiagramPoint{points[0].T + Turn, points[0].Value};
        // With points at 45, 135, 225 and 315 degrees, t = 0 has been folded to 360 and falls on
        // the closing chord, at w = 45 / 90 = 0.5. The last chord is taken without comparing, so
        // rounding cannot push t past the end.
        if (t <= to.T || k + 1 == n) {
            const double w = (t - from.T) / (to.T - from.T);
            return from.Value + w * (to.Value - from.Value);
        }
    }
    return NaN;
}

double DifferencePercent(double value, double exact, double peak) {
    // Written as a negation so that a zero peak also gives NaN.
    if (!(std::fabs(exact) > 1e-9 * peak) || !std::isfinite(exact) || !std::isfinite(value))
        return NaN;
    // Dividing by the magnitude keeps the sign of the difference: -1.9 against an exact -2 gives
    // +5 %.
    return (value - exact) / std::fabs(exact) * 100;
}

TKinematicDiagrams KinematicDiagrams(const TLinkageDims& dims, TWorkingStroke working,
                                     int positions, double rpm, TLengthUnit unit,
                                     const TDiagramPoles& poles) {
    TKinematicDiagrams result;
    result.Omega1 = CrankOmega(rpm);
    const double omega = result.Omega1;
    const double metres = MetresPerUnit(unit);
    const std::vector<TCoursePosition> course = CoursePositions(dims, working, positions);
    if (course.empty())
        return result;
    result.Phi0 = Radians(course[0].PhiDeg);

    std::vector<TDiagramPoint> s;
    double s0 = 0;
    for (const TCoursePosition& position : course) {
        const double phi = Radians(position.PhiDeg);
        const TPose pose = PoseAt(dims, phi);
        // Rows already added stay in the result, so a caller must go by Assembled and not by the
        // row count.
        if (!pose.Assembled)
            return result;
        TDiagramRow row;
        row.Position = position;
        // fmod keeps the sign of its argument, hence the added turn: a crank at 10 degrees with
        // position 0 at 200 gives -190, then 170.
        row.T = std::fmod(std::fmod(phi - result.Phi0, Turn) + Turn, Turn);
        if (s.empty())
            s0 = pose.S;
        row.S = (pose.S - s0) * metres;
        row.VExact = omega * pose.Ds * metres;
        row.AExact = omega * omega * pose.D2s * metres;
        const TMotionPlans plans = BuildMotionPlans(dims, phi, rpm, unit);
        // NaN marks only this route as absent; the row keeps its exact values.
        row.VPlans = plans.Assembled ? plans.V.VC : NaN;
        row.APlans = plans.Assembled ? plans.Acc.AC : NaN;
        s.push_back({row.T, row.S});
        result.VPeak = std::max(result.VPeak, std::fabs(row.VExact));
        result.APeak = std::max(result.APeak, std::fabs(row.AExact));
        result.Rows.push_back(row);
    }
    // A single point would be joined to itself a turn later and show only a zero slope.
    if (s.size() < 2)
        return result;
    result.Assembled = true;

    // The chords in the drawing's millimetres give the same slopes in SI once the scales carry
    // them: a slope of ds/dphi (m/rad) is v / omega.
    TDiagramScales& sc = result.Scales;
    sc.MuPhi = Turn / sc.LengthMm;
    sc.MuT = sc.MuPhi / omega;
    sc.MuS = CourseScale(Span(s) / DiagramHeightMm);

    // v = omega ds/dphi at the chords' middles; a = omega dv/dphi likewise.
    result.VPoints = ChordSlopes(s);
    for (TDiagramPoint& p : result.VPoints)
        p.Value *= omega;
    result.APoints = ChordSlopes(result.VPoints);
    // VPoints already carry one omega, so this second factor makes the omega squared of an
    // acceleration.
    for (TDiagramPoint& p : result.APoints)
        p.Value *= omega;

    // A slope of the s diagram in mm/mm is (ds / mu_s) / (dt / mu_t) = v mu_t / mu_s; the
    // ordinate H1 times it, at mu_v = mu_s / (mu_t H1), is v again.
    sc.H1 = poles.H1 ? *poles.H1 : FittingPole(Span(result.VPoints) * sc.MuT / sc.MuS);
    // With mu_s = 0.002, mu_t = 0.001 and H1 = 40, mu_v is 0.05: a speed of 1 m/s is a slope of
    // 0.5, an ordinate of 20 mm, and 20 times 0.05 is 1 again.
    sc.MuV = sc.MuS / (sc.MuT * sc.H1);
    // The fit uses mu_v, so a different H1 can change the H2 chosen here; a given pole is taken as
    // it is, without the clamp.
    sc.H2 = poles.H2 ? *poles.H2 : FittingPole(Span(result.APoints) * sc.MuT / sc.MuV);
    sc.MuA = sc.MuV / (sc.MuT * sc.H2);

    // A separate pass, because position 0 is read between the last and the first middles, known
    // only once the whole turn is done.
    for (TDiagramRow& row : result.Rows) {
        row.VDiagrams = ReadBrokenLine(result.VPoints, row.T);
        row.ADiagrams = ReadBrokenLine(result.APoints, row.T);
    }
    return result;
}

TTangentAngles EnergyMassTangents(double muJ, double muE, double omega1, double delta) {
    TTangentAngles angles;
    angles.MuJ = muJ;
    angles.MuE = muE;
    // For muJ = 0.01, muE = 5 and omega1 = 20, k is 0.4; delta = 0.1 then gives tangents of 0.44
    // and 0.36, about 23.7 and 19.8 degrees.
    const double k = muJ / (2 * muE) * omega1 * omega1;
    angles.PsiMax = Degrees(std::atan(k * (1 + delta)));
    angles.PsiMin = Degrees(std::atan(k * (1 - delta)));
    return angles;
}

// Each axis is scaled by its own span, so muJ and muE do not depend on each other.
TEnergyMassScales OfferedEnergyMassScales(double jSpan, double eSpan, double sideMm) {
    return {CourseScale(jSpan / sideMm), CourseScale(eSpan / sideMm)};
}
