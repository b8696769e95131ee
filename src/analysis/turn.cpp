#include "analysis/turn.h"

#include "analysis/jet.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/present.h"
#include "core/translate.h"
#include "model/step.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TwoPi = 2 * std::numbers::pi;

// An angle in degrees brought into [0, 360).
double NormalDegrees(double degrees) {
    double folded = std::fmod(degrees, 360.0);
    if (folded < 0)
        folded += 360;
    return folded >= 360 ? 0 : folded;
}

[[noreturn]] void BadField(TRichagField field, const std::string& text) {
    const TRichagFieldInfo& info = FieldInfo(field);
    const std::string caption = CaptionText(info);
    throw EAnalysisInput(
        FillText(Translate("Turn", "Неверное значение в поле «%1» (%2): «%3»"),
                 {caption, info.Name, text}),
        FillText(Translate("Turn", "Неверное значение в поле «%1»: «%2»"), {caption, text}));
}

} // namespace

TLinkageDims DefaultLinkageDims() {
    return ReadLinkageDims(DefaultRichagTexts(), '.');
}

TLinkageDims ReadLinkageDims(const TRichagTexts& texts, char decimalSeparator) {
    using F = TRichagField;
    // Every field is checked in the table's order, so the first bad one is named.
    for (int i = 0; i < RichagFieldCount; ++i) {
        const auto field = static_cast<F>(i);
        try {
            CheckFieldText(field, texts[i], decimalSeparator);
        } catch (const Exception&) {
            BadField(field, texts[i]);
        }
    }
    TLinkageDims dims;
    for (const TDimensionInfo& row : Dimensions) {
        const std::string& text = texts[static_cast<std::size_t>(row.Field)];
        dims[row.Dimension] = static_cast<double>(ReadRealField(row.Field, text, decimalSeparator));
    }
    return dims;
}

TPoseJets PoseJetsAt(const TLinkageDims& dims, double phi) {
    TPoseJets jets;
    const TJet crank{phi, 1, 0};
    jets.Px = dims.L1 * Cos(crank);
    jets.Py = dims.L1 * Sin(crank);
    const TJet leverX = jets.Px + -dims.a;
    const TJet leverY = jets.Py + -dims.b;
    jets.LeverDefined = leverX.v != 0 || leverY.v != 0;

    jets.Theta = Atan2(leverY, leverX);
    jets.Bx = dims.L2 * Cos(jets.Theta) + dims.a;
    jets.By = dims.L2 * Sin(jets.Theta) + dims.b;

    // B relative to the guide's reference point (0, d): along the guide p, across it h.
    const double ux = std::cos(dims.Lambda);
    const double uy = std::sin(dims.Lambda);
    const TJet wy = jets.By + -dims.d;
    jets.Along = ux * jets.Bx + uy * wy;
    jets.H = ux * wy - uy * jets.Bx;
    const TJet reach2 = Constant(dims.L3 * dims.L3) - jets.H * jets.H;
    jets.Assembled = jets.LeverDefined && reach2.v > 0;
    // The window places C on the guide |L3| from B along the rod's signed length: ahead of B's
    // foot for a positive length, behind it for a negative one.
    if (jets.Assembled)
        jets.S = dims.L3 < 0 ? jets.Along - Sqrt(reach2) : jets.Along + Sqrt(reach2);
    return jets;
}

TPose PoseAt(const TLinkageDims& dims, double phi) {
    const TPoseJets jets = PoseJetsAt(dims, phi);
    TPose pose;
    pose.Phi = phi;
    pose.P = {jets.Px.v, jets.Py.v};
    pose.LeverDefined = jets.LeverDefined;
    pose.Theta = pose.LeverDefined ? jets.Theta.v : NaN;
    pose.DTheta = pose.LeverDefined ? jets.Theta.d1 : NaN;
    pose.B = pose.LeverDefined ? TPoint2{jets.Bx.v, jets.By.v} : TPoint2{NaN, NaN};
    pose.H = pose.LeverDefined ? jets.H.v : NaN;
    pose.DH = pose.LeverDefined ? jets.H.d1 : NaN;
    pose.Along = pose.LeverDefined ? jets.Along.v : NaN;
    const double ux = std::cos(dims.Lambda);
    const double uy = std::sin(dims.Lambda);
    pose.F = {pose.Along * ux, dims.d + pose.Along * uy};
    pose.Assembled = jets.Assembled;
    if (!pose.Assembled) {
        pose.C = {NaN, NaN};
        pose.Eps = pose.Mu = pose.S = pose.Ds = pose.D2s = NaN;
        return pose;
    }

    pose.S = jets.S.v;
    pose.Ds = jets.S.d1;
    pose.D2s = jets.S.d2;
    pose.C = {pose.S * ux, dims.d + pose.S * uy};
    // The pressure angle is the same for either sign of the rod's length.
    pose.Mu = std::asin(std::min(1.0, std::fabs(jets.H.v) / std::fabs(dims.L3)));
    pose.Eps = std::atan2(pose.C.y - pose.B.y, pose.C.x - pose.B.x);
    return pose;
}

double CrankOmega(double rpm) {
    return TwoPi * rpm / 60;
}

namespace {

// The linkage seen from the lever: B, and with it the slider, depends on the crank angle only
// through the lever's direction theta. With alpha = theta - Lambda, B lies p0 + L2 cos alpha along
// the guide and h0 + L2 sin alpha across it.
struct TLeverView {
    double Lambda = 0;
    double P0 = 0;
    double H0 = 0;
    double L2 = 0;
    double L3 = 0;

    explicit TLeverView(const TLinkageDims& dims) : Lambda(dims.Lambda), L2(dims.L2), L3(dims.L3) {
        const double ux = std::cos(dims.Lambda);
        const double uy = std::sin(dims.Lambda);
        P0 = ux * dims.a + uy * (dims.b - dims.d);
        H0 = ux * (dims.b - dims.d) - uy * dims.a;
    }
    double H(double theta) const { return H0 + L2 * std::sin(theta - Lambda); }
    bool Assembles(double theta) const {
        const double h = H(theta);
        return L3 * L3 - h * h > 0;
    }
    // The slider's position; at an edge of assembly (and just past it) the foot of B.
    double S(double theta) const {
        const double h = H(theta);
        const double reach = std::sqrt(std::max(0.0, L3 * L3 - h * h));
        return P0 + L2 * std::cos(theta - Lambda) + (L3 < 0 ? -reach : reach);
    }
    // The pressure angle: the rod against the guide.
    double Mu(double theta) const {
        return std::asin(std::min(1.0, std::fabs(H(theta)) / std::fabs(L3)));
    }

    // The lever directions at which ds/dtheta = 0: there the rod lies in line with the lever
    // (h = +-L3 sin alpha), so sin alpha = h0 / (+-L3 - L2), the branch fixed by the sign of
    // ds/dtheta's factors.
    void SlideExtremes(std::vector<double>& out) const {
        if (L2 == 0)
            return;
        for (const int e : {1, -1}) {
            const double q = H0 / (e * L3 - L2);
            if (!(std::fabs(q) <= 1))
                continue;
            const double alpha = e > 0 ? std::numbers::pi - std::asin(q) : std::asin(q);
            out.push_back(Lambda + alpha);
        }
    }
    // Where B stands exactly |L3| from the guide: the edges of assembly.
    void Edges(std::vector<double>& out) const {
        if (L2 == 0)
            return;
        for (const double across : {L3, -L3}) {
            const double q = (across - H0) / L2;
            if (!(std::fabs(q) <= 1))
                continue;
            out.push_back(Lambda + std::asin(q));
            out.push_back(Lambda + std::numbers::pi - std::asin(q));
        }
    }
};

// The crank seen from the lever: at which crank angles the lever points along a given direction.
// The pin P = L1 (cos phi, sin phi) = R (cos psi, sin psi) with R = |L1| and psi = phi, or phi + pi
// for a negative L1.
struct TCrankView {
    double A = 0, B = 0; // the pivot
    double R = 0;
    double Shift = 0;
    double PsiA = 0; // direction of the pivot from O
    int Side = 0;    // +1 pivot outside the crank circle, 0 on it, -1 inside

    explicit TCrankView(const TLinkageDims& dims)
        : A(dims.a), B(dims.b), R(std::fabs(dims.L1)), Shift(dims.L1 < 0 ? std::numbers::pi : 0),
          PsiA(std::atan2(dims.b, dims.a)) {
        // The squares of values read from single precision are exact in long double, and so is
        // their sum: a pivot on the circle is told exactly.
        const long double a = dims.a;
        const long double b = dims.b;
        const long double r = dims.L1;
        const long double excess = a * a + b * b - r * r;
        Side = excess > 0 ? 1 : excess < 0 ? -1 : 0;
    }
    static double Phi(double psi, double shift) {
        double phi = std::fmod(psi - shift, TwoPi);
        if (phi < 0)
            phi += TwoPi;
        return phi >= TwoPi ? 0 : phi;
    }
    double Phi(double psi) const { return Phi(psi, Shift); }
    // The lever direction from A toward the pin at crank angle phi.
    double Theta(double phi) const {
        const double psi = phi + Shift;
        return std::atan2(R * std::sin(psi) - B, R * std::cos(psi) - A);
    }
    // The crank angles, in [0, 2 pi), at which the lever points along theta.
    void AnglesFor(double theta, std::vector<double>& out) const {
        const double ex = std::cos(theta);
        const double ey = std::sin(theta);
        if (Side == 0) {
            // The pivot on the circle: the lever turns at half the crank's rate, theta = psiA +
            // pi/2 + (psi - psiA)/2, over an open half turn.
            const double half = std::remainder(theta - PsiA - std::numbers::pi, TwoPi) +
                                std::numbers::pi / 2; // in (0, pi) on the lever's range
            if (half > 0 && half < std::numbers::pi)
                out.push_back(Phi(PsiA + 2 * half));
            return;
        }
        // P - A along e: R sin(psi - theta) = ex b - ey a.
        const double k = (ex * B - ey * A) / R;
        if (!(std::fabs(k) <= 1))
            return;
        const double turn = std::asin(k);
        const double forward = Phi(theta + turn);                     // t = R cos + ...
        const double backward = Phi(theta + std::numbers::pi - turn); // t = -R cos + ...
        const double along = ex * A + ey * B;
        const double root = R * std::sqrt(std::max(0.0, 1 - k * k));
        if (Side < 0) {
            out.push_back(forward); // the one pin ahead of A
        } else if (along < 0) {
            out.push_back(forward);
            if (root > 0)
                out.push_back(backward);
        }
    }
};

// A crank angle at which something happens to the slider: it stops, the lever stops, the linkage
// comes apart or assembles, the lever jumps (the pin passing through A), or the pressure angle
// peaks. Between two neighbours the slider moves one way and the assembly holds.
struct TCritical {
    double Phi = 0;
    double ThetaBefore = 0; // the lever coming in (differs from ThetaAfter only at a jump)
    double ThetaAfter = 0;
    bool Edge = false;
    bool Jump = false;
};

// The way the slider moves next to point i, looking back (step -1) or ahead (step 1) past the
// stretches where it stands; 0 where a gap comes first.
int WayPast(const std::vector<char>& assembled, const std::vector<int>& way, std::size_t i,
            int step) {
    const std::size_t n = way.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t j = step < 0 ? (i + 2 * n - 1 - k) % n : (i + k) % n;
        if (!assembled[j])
            return 0;
        if (way[j] != 0)
            return way[j];
    }
    return 0;
}

// No motion anywhere: every figure NaN, the whole turn unassemblable.
void NoMotion(TTurnFigures& figures) {
    figures.HasMotion = false;
    figures.SMin = figures.SMax = figures.PhiSMin = figures.PhiSMax = figures.Stroke = NaN;
    figures.ForwardAngle = figures.ReturnAngle = figures.TimeRatio = NaN;
    figures.MaxPressureAngle = figures.PhiMaxPressure = NaN;
    figures.Unassemblable = {{0, 360}};
}

// A crank of no length leaves the lever standing; a lever of no length the slider.
TTurnFigures StandingFigures(const TLinkageDims& dims, const TLeverView& lever,
                             const TCrankView& crank) {
    TTurnFigures figures;
    const bool leverDefined = dims.L1 != 0 || dims.a != 0 || dims.b != 0;
    const double theta = leverDefined ? crank.Theta(0) : 0;
    figures.LeverSwing = !leverDefined    ? NaN
                         : dims.L1 == 0   ? 0
                         : crank.Side < 0 ? 360.0
                         : crank.Side == 0
                             ? 180.0
                             : Degrees(2 * std::asin(crank.R / std::hypot(dims.a, dims.b)));
    if (!leverDefined || !lever.Assembles(theta)) {
        NoMotion(figures);
        return figures;
    }
    figures.HasMotion = true;
    figures.SliderStill = true;
    figures.SMin = figures.SMax = lever.S(theta);
    figures.PhiSMin = figures.PhiSMax = 0;
    figures.Stroke = 0;
    figures.ForwardAngle = figures.ReturnAngle = figures.TimeRatio = NaN;
    figures.MaxPressureAngle = Degrees(lever.Mu(theta));
    figures.PhiMaxPressure = 0;
    return figures;
}

// Every critical angle, found in closed form from the lever's direction, sorted by crank angle;
// the lever's swing and jump go into the figures on the way.
std::vector<TCritical> CriticalPoints(const TLinkageDims& dims, const TLeverView& lever,
                                      const TCrankView& crank, TTurnFigures& figures) {
    std::vector<TCritical> points;
    std::vector<double> angles;
    const auto addAt = [&](double theta, bool edge) {
        angles.clear();
        crank.AnglesFor(theta, angles);
        for (const double phi : angles)
            points.push_back({phi, theta, theta, edge, false});
    };
    if (crank.Side > 0) {
        // The lever's extreme positions, where it touches the crank circle.
        const double rA = std::hypot(dims.a, dims.b);
        const double beta = std::atan2(std::sqrt((rA - crank.R) * (rA + crank.R)), crank.R);
        for (const int e : {1, -1}) {
            const double theta = crank.PsiA + e * (std::numbers::pi / 2 + beta);
            points.push_back({crank.Phi(crank.PsiA + e * beta), theta, theta, false, false});
        }
        figures.LeverSwing = Degrees(std::numbers::pi - 2 * beta);
    } else if (crank.Side == 0) {
        // The pin passes through A: the lever turns half round at once.
        points.push_back({crank.Phi(crank.PsiA), crank.PsiA - std::numbers::pi / 2,
                          crank.PsiA + std::numbers::pi / 2, false, true});
        figures.LeverJumps = true;
        figures.LeverSwing = 180;
    } else {
        figures.LeverSwing = 360;
    }
    std::vector<double> thetas;
    lever.SlideExtremes(thetas);
    for (const double theta : thetas)
        addAt(theta, false);
    thetas.clear();
    lever.Edges(thetas);
    for (const double theta : thetas)
        addAt(theta, true);
    for (const double side : {-1.0, 1.0})
        addAt(dims.Lambda + side * std::numbers::pi / 2, false); // |h| at its peaks
    // Dimensions so large that their squares overflow leave no angle to go by.
    std::erase_if(points, [](const TCritical& p) {
        return !std::isfinite(p.Phi) || !std::isfinite(p.ThetaBefore) ||
               !std::isfinite(p.ThetaAfter);
    });
    std::sort(points.begin(), points.end(),
              [](const TCritical& x, const TCritical& y) { return x.Phi < y.Phi; });
    return points;
}

// The stretches between neighbouring points (stretch i from point i to the next, the last one
// over 360): whether the linkage is assembled there, and which way the slider goes.
struct TStretches {
    std::vector<char> Assembled;
    std::vector<int> Way;
};

TStretches Stretches(const std::vector<TCritical>& points, const TLeverView& lever,
                     const TCrankView& crank) {
    const std::size_t n = points.size();
    TStretches stretches{std::vector<char>(n), std::vector<int>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        const TCritical& from = points[i];
        const TCritical& to = points[(i + 1) % n];
        double span = to.Phi - from.Phi;
        if (i + 1 == n)
            span += TwoPi;
        stretches.Assembled[i] = lever.Assembles(crank.Theta(from.Phi + span / 2));
        const double rise = lever.S(to.ThetaBefore) - lever.S(from.ThetaAfter);
        stretches.Way[i] = rise > 0 ? 1 : rise < 0 ? -1 : 0;
    }
    return stretches;
}

// The unassemblable ranges: runs of unassembled stretches, in degrees, sorted.
std::vector<TAngleRange> UnassemblableRanges(const std::vector<TCritical>& points,
                                             const std::vector<char>& assembled) {
    const std::size_t n = points.size();
    std::vector<TAngleRange> ranges;
    for (std::size_t i = 0; i < n; ++i) {
        if (assembled[i] || !assembled[(i + n - 1) % n])
            continue;
        std::size_t k = i;
        while (!assembled[k])
            k = (k + 1) % n;
        ranges.push_back(
            {NormalDegrees(Degrees(points[i].Phi)), NormalDegrees(Degrees(points[k].Phi))});
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const TAngleRange& x, const TAngleRange& y) { return x.From < y.From; });
    return ranges;
}

// The values at each point from either side, where the side is assembled: the extent of s, the
// largest pressure angle, and the slider's reversals and the ends of assembled stretches.
void PointValues(const std::vector<TCritical>& points, const TStretches& stretches,
                 const TLeverView& lever, TTurnFigures& figures) {
    const std::size_t n = points.size();
    const std::vector<char>& assembled = stretches.Assembled;
    const std::vector<int>& way = stretches.Way;
    double sMin = std::numeric_limits<double>::infinity();
    double sMax = -sMin;
    double muMax = -1;
    double phiMu = NaN;
    for (std::size_t i = 0; i < n; ++i) {
        const TCritical& at = points[i];
        const bool before = assembled[(i + n - 1) % n] != 0;
        const bool after = assembled[i] != 0;
        for (const auto& [side, theta] :
             {std::pair{before, at.ThetaBefore}, {after, at.ThetaAfter}}) {
            if (!side)
                continue;
            const double s = lever.S(theta);
            sMin = std::min(sMin, s);
            sMax = std::max(sMax, s);
            const double mu = at.Edge ? std::numbers::pi / 2 : lever.Mu(theta);
            if (mu > muMax) {
                muMax = mu;
                phiMu = at.Phi;
            }
        }
        // The slider's reversals, and the ends of assembled stretches. The way in and out skips
        // stretches where the slider stands (points that coincide); a standing run counts once.
        if (before && way[(i + n - 1) % n] == 0)
            continue;
        const int in = before ? WayPast(assembled, way, i, -1) : 0;
        const int out = after ? WayPast(assembled, way, i, 1) : 0;
        const double phiDeg = NormalDegrees(Degrees(at.Phi));
        const double sBefore = lever.S(at.ThetaBefore);
        const double sAfter = lever.S(at.ThetaAfter);
        // At a jump the slider goes from one value to the other at once: a move of its own, so
        // each side may end or begin a stroke.
        const int leap = !at.Jump ? 0 : sAfter > sBefore ? 1 : sAfter < sBefore ? -1 : 0;
        if (leap != 0) {
            if (before && in != 0 && in != leap)
                figures.Extremes.push_back({phiDeg, sBefore, in > 0});
            if (after && out != 0 && out != leap)
                figures.Extremes.push_back({phiDeg, sAfter, out > 0 ? false : true});
            continue;
        }
        const bool top = (before && after) ? in > 0 && out < 0 : before ? in > 0 : out < 0;
        const bool bottom = (before && after) ? in < 0 && out > 0 : before ? in < 0 : out > 0;
        if (top || bottom)
            figures.Extremes.push_back({phiDeg, before ? sBefore : sAfter, top});
    }

    figures.HasMotion = true;
    figures.SMin = sMin;
    figures.SMax = sMax;
    figures.Stroke = sMax - sMin;
    figures.MaxPressureAngle = Degrees(muMax);
    figures.PhiMaxPressure = NormalDegrees(Degrees(phiMu));
}

// An arrival at the largest (top) or the smallest s, in the order of the turn.
struct TReach {
    double phi;
    bool top;
};

// Every angle at which each extreme is reached; values equal up to rounding count as one.
std::vector<TReach> Arrivals(const TLinkageDims& dims, TTurnFigures& figures) {
    const double tolerance = 1e-12 * (std::fabs(dims.a) + std::fabs(dims.b) + std::fabs(dims.d) +
                                      std::fabs(dims.L1) + std::fabs(dims.L2) + std::fabs(dims.L3));
    std::vector<TReach> reached;
    for (const TSlideExtreme& e : figures.Extremes) {
        if (e.Largest && e.S >= figures.SMax - tolerance) {
            reached.push_back({e.PhiDeg, true});
            figures.PhiSMaxAll.push_back(e.PhiDeg);
        } else if (!e.Largest && e.S <= figures.SMin + tolerance) {
            reached.push_back({e.PhiDeg, false});
            figures.PhiSMinAll.push_back(e.PhiDeg);
        }
    }
    figures.SliderStill = figures.Stroke <= tolerance;
    figures.ReversesMoreThanTwice = figures.Unassemblable.empty() && figures.Extremes.size() > 2;
    return reached;
}

// The strokes. The return stroke runs from the last arrival at the largest s to the next
// arrival at the smallest s; the forward stroke is the rest of the turn. When the slider makes
// that descent more than once a turn, the first one after phi = 0 that ends counts.
void Strokes(const std::vector<TReach>& reached, TTurnFigures& figures) {
    figures.PhiSMin = figures.PhiSMinAll.empty() ? NaN : figures.PhiSMinAll.front();
    figures.PhiSMax = figures.PhiSMaxAll.empty() ? NaN : figures.PhiSMaxAll.front();
    double descent = NaN;
    for (std::size_t k = 0; k < reached.size(); ++k) {
        const std::size_t i = (k + reached.size() - 1) % reached.size();
        if (!reached[i].top || reached[k].top)
            continue;
        figures.PhiSMax = reached[i].phi;
        figures.PhiSMin = reached[k].phi;
        // Both at one angle: a jump down (no time), or the whole turn when the list wraps.
        descent = NormalDegrees(figures.PhiSMin - figures.PhiSMax);
        if (descent == 0 && k < i)
            descent = 360;
        break;
    }
    if (figures.Unassemblable.empty() && !figures.SliderStill && descent == descent) {
        figures.ReturnAngle = descent;
        figures.ForwardAngle = 360 - descent;
        // A stroke made in a jump takes no time: there is no ratio.
        const double shorter = std::min(figures.ForwardAngle, figures.ReturnAngle);
        figures.TimeRatio =
            shorter > 0 ? std::max(figures.ForwardAngle, figures.ReturnAngle) / shorter : NaN;
    } else {
        // A linkage that comes apart makes no whole strokes; a slider standing still none at all.
        figures.ForwardAngle = figures.ReturnAngle = figures.TimeRatio = NaN;
    }
    if (figures.SliderStill) {
        figures.PhiSMin = figures.PhiSMax = 0;
    }
}

} // namespace

TTurnFigures TurnFigures(const TLinkageDims& dims) {
    const TLeverView lever(dims);
    const TCrankView crank(dims);
    if (dims.L1 == 0 || dims.L2 == 0)
        return StandingFigures(dims, lever, crank);

    TTurnFigures figures;
    const std::vector<TCritical> points = CriticalPoints(dims, lever, crank, figures);
    if (points.empty()) {
        NoMotion(figures);
        return figures;
    }
    const TStretches stretches = Stretches(points, lever, crank);
    if (std::none_of(stretches.Assembled.begin(), stretches.Assembled.end(),
                     [](char assembled) { return assembled != 0; })) {
        NoMotion(figures);
        return figures;
    }
    figures.Unassemblable = UnassemblableRanges(points, stretches.Assembled);
    PointValues(points, stretches, lever, figures);
    Strokes(Arrivals(dims, figures), figures);
    return figures;
}

TTurnAnalysis AnalyseTurn(const TLinkageDims& dims, double everyDeg, double rpm) {
    TTurnAnalysis analysis;
    const double omega = CrankOmega(rpm);
    analysis.Samples.reserve(static_cast<std::size_t>(360 / everyDeg) + 1);
    for (long i = 0;; ++i) {
        const double phiDeg = static_cast<double>(i) * everyDeg;
        if (!(phiDeg < 360 - everyDeg * 1e-9))
            break;
        TMotionSample sample;
        sample.PhiDeg = phiDeg;
        sample.Pose = PoseAt(dims, Radians(phiDeg));
        sample.V = omega * sample.Pose.Ds;
        sample.A = omega * omega * sample.Pose.D2s;
        analysis.Samples.push_back(sample);
    }
    analysis.Figures = TurnFigures(dims);
    return analysis;
}

std::string FormatAngleRanges(const std::vector<TAngleRange>& ranges) {
    std::string text;
    for (const TAngleRange& range : ranges) {
        if (!text.empty())
            text += ';';
        text += PresentNumber(range.From, TUse::Data) + "-" + PresentNumber(range.To, TUse::Data);
    }
    return text;
}
