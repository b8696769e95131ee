#include "analysis/turn.h"

#include "analysis/jet.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "model/step.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TwoPi = 2 * std::numbers::pi;

double ToDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}
double ToRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

// An angle in degrees brought into [0, 360).
double NormalDegrees(double degrees) {
    double folded = std::fmod(degrees, 360.0);
    if (folded < 0)
        folded += 360;
    return folded >= 360 ? 0 : folded;
}

// The texts of the fields by which a message names them: the window's caption and control name.
constexpr std::array<const char*, RichagFieldCount> FieldCaptions = {
    "Число точек за период 2 Пи",
    "Количество периодов в полоске",
    "Скорость(точек за шаг)",
    "a",
    "b",
    "d",
    "Lambda град",
    "Fi 0 град",
    "L1",
    "L2",
    "L3",
    "Длина палки L2",
    "Масштаб",
};

[[noreturn]] void BadField(TRichagField field, const std::string& text) {
    const auto index = static_cast<std::size_t>(field);
    throw EAnalysisInput("Неверное значение в поле «" + std::string(FieldCaptions[index]) + "» (" +
                         std::string(RichagFieldNames[index]) + "): «" + text + "»");
}

// Finds where a continuous function changes sign between lo and hi, given its sign at lo.
double Bisect(const std::function<double(double)>& f, double lo, double hi, bool positiveAtLo) {
    for (int i = 0; i < 80 && hi - lo > 1e-14; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((f(mid) > 0) == positiveAtLo)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// The grid on which the figures look for sign changes before refining them.
constexpr int FigureGrid = 1440;

} // namespace

TLinkageDims DefaultLinkageDims() {
    TLinkageDims dims;
    dims.a = 5;
    dims.b = 1;
    dims.d = -10;
    dims.Lambda = static_cast<double>(StoreSingle(DegToRad(55)));
    dims.Fi0 = static_cast<double>(StoreSingle(DegToRad(60)));
    dims.L1 = 2;
    dims.L2 = 2;
    dims.L3 = 9;
    dims.L22 = 8;
    dims.Scale = 30;
    return dims;
}

TLinkageDims ReadLinkageDims(const TRichagTexts& texts, char decimalSeparator) {
    using F = TRichagField;
    const auto text = [&](F field) -> const std::string& {
        return texts[static_cast<std::size_t>(field)];
    };
    const auto integer = [&](F field) {
        try {
            StrToInt(text(field));
        } catch (const Exception&) {
            BadField(field, text(field));
        }
    };
    const auto real = [&](F field, bool degrees) {
        try {
            const Extended value = StrToFloat(text(field), decimalSeparator);
            return static_cast<double>(StoreSingle(degrees ? DegToRad(value) : value));
        } catch (const Exception&) {
            BadField(field, text(field));
        }
    };

    integer(F::NPeriod);
    integer(F::KolvoPeriodov);
    integer(F::Speed);
    TLinkageDims dims;
    dims.a = real(F::Ca, false);
    dims.b = real(F::Cb, false);
    dims.d = real(F::Cd, false);
    dims.Lambda = real(F::Clambda, true);
    dims.Fi0 = real(F::CFi0, true);
    dims.L1 = real(F::CL1, false);
    dims.L2 = real(F::CL2, false);
    dims.L3 = real(F::CL3, false);
    dims.L22 = real(F::CL22, false);
    dims.Scale = real(F::Mashtab, false);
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
    if (jets.Assembled)
        jets.S = jets.Along + Sqrt(reach2);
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
    // The rod is |L3| long whichever sign its text gives: the slider sits the same either way.
    pose.Mu = std::asin(std::min(1.0, std::fabs(jets.H.v) / std::fabs(dims.L3)));
    pose.Eps = std::atan2(pose.C.y - pose.B.y, pose.C.x - pose.B.x);
    return pose;
}

double CrankOmega(double rpm) {
    return TwoPi * rpm / 60;
}

TTurnFigures TurnFigures(const TLinkageDims& dims) {
    TTurnFigures figures;
    std::vector<TPose> grid(FigureGrid + 1);
    for (int i = 0; i <= FigureGrid; ++i)
        grid[i] = PoseAt(dims, TwoPi * i / FigureGrid);
    const double cell = TwoPi / FigureGrid;

    const auto pose = [&](double phi) { return PoseAt(dims, phi); };
    const auto reach2 = [&](double phi) {
        const TPose at = pose(phi);
        return at.LeverDefined ? dims.L3 * dims.L3 - at.H * at.H : -1.0;
    };

    // Where the linkage comes apart and where it assembles again.
    struct TEdge {
        double phi;
        bool assembles; // true where assembly begins
    };
    std::vector<TEdge> edges;
    for (int i = 0; i < FigureGrid; ++i) {
        if (grid[i].Assembled == grid[i + 1].Assembled)
            continue;
        const double lo = cell * i;
        const double at = Bisect(reach2, lo, lo + cell, grid[i].Assembled);
        edges.push_back({at, !grid[i].Assembled});
    }

    // Extremes of s: where ds/dphi changes sign, and the edges of assembly.
    double sMin = std::numeric_limits<double>::infinity();
    double sMax = -sMin;
    double phiMin = NaN;
    double phiMax = NaN;
    const auto consider = [&](double phi, double s) {
        if (!(s == s))
            return;
        if (s < sMin) {
            sMin = s;
            phiMin = phi;
        }
        if (s > sMax) {
            sMax = s;
            phiMax = phi;
        }
    };
    const auto ds = [&](double phi) { return pose(phi).Ds; };
    for (int i = 0; i < FigureGrid; ++i) {
        const TPose& lo = grid[i];
        const TPose& hi = grid[i + 1];
        consider(lo.Phi, lo.S);
        if (lo.Assembled && hi.Assembled && (lo.Ds > 0) != (hi.Ds > 0)) {
            const double at = Bisect(ds, cell * i, cell * (i + 1), lo.Ds > 0);
            consider(at, pose(at).S);
        }
    }
    for (const TEdge& edge : edges) {
        // At the edge the rod stands across the guide: the slider is at the foot of B.
        consider(edge.phi, pose(edge.phi).Along);
    }

    // The lever's swing: a lever that turns round with the crank gains a whole turn.
    double turned = 0;
    double thetaMin = 0;
    double thetaMax = 0;
    bool leverEverywhere = true;
    const auto dtheta = [&](double phi) { return pose(phi).DTheta; };
    for (int i = 0; i < FigureGrid; ++i) {
        const TPose& lo = grid[i];
        const TPose& hi = grid[i + 1];
        if (!lo.LeverDefined || !hi.LeverDefined) {
            leverEverywhere = false;
            continue;
        }
        double step = hi.Theta - lo.Theta;
        step -= TwoPi * std::round(step / TwoPi);
        if ((lo.DTheta > 0) != (hi.DTheta > 0)) {
            const double at = Bisect(dtheta, cell * i, cell * (i + 1), lo.DTheta > 0);
            double part = pose(at).Theta - lo.Theta;
            part -= TwoPi * std::round(part / TwoPi);
            thetaMin = std::min(thetaMin, turned + part);
            thetaMax = std::max(thetaMax, turned + part);
        }
        turned += step;
        thetaMin = std::min(thetaMin, turned);
        thetaMax = std::max(thetaMax, turned);
    }
    figures.LeverSwing = !leverEverywhere                       ? NaN
                         : std::fabs(turned) > std::numbers::pi ? 360.0
                                                                : ToDegrees(thetaMax - thetaMin);

    // The largest pressure angle: where the distance of B from the guide peaks, or an edge.
    double muMax = -1;
    double phiMu = NaN;
    const auto considerMu = [&](double phi, double mu) {
        if (mu > muMax) {
            muMax = mu;
            phiMu = phi;
        }
    };
    const auto dh = [&](double phi) { return pose(phi).DH; };
    for (int i = 0; i < FigureGrid; ++i) {
        const TPose& lo = grid[i];
        const TPose& hi = grid[i + 1];
        if (lo.Assembled)
            considerMu(lo.Phi, lo.Mu);
        if (lo.Assembled && hi.Assembled && (lo.DH > 0) != (hi.DH > 0)) {
            const double at = Bisect(dh, cell * i, cell * (i + 1), lo.DH > 0);
            considerMu(at, pose(at).Mu);
        }
    }
    for (const TEdge& edge : edges)
        considerMu(edge.phi, std::numbers::pi / 2);

    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].assembles)
            continue;
        // A range from where assembly ends to where it begins again, perhaps past 360.
        const TEdge* back = nullptr;
        for (std::size_t k = 1; k <= edges.size() && !back; ++k) {
            const TEdge& next = edges[(i + k) % edges.size()];
            if (next.assembles)
                back = &next;
        }
        if (back)
            figures.Unassemblable.push_back(
                {NormalDegrees(ToDegrees(edges[i].phi)), NormalDegrees(ToDegrees(back->phi))});
    }
    if (!grid[0].Assembled && edges.empty())
        figures.Unassemblable.push_back({0, 360});
    std::sort(figures.Unassemblable.begin(), figures.Unassemblable.end(),
              [](const TAngleRange& x, const TAngleRange& y) { return x.From < y.From; });

    figures.HasMotion = sMin <= sMax;
    if (!figures.HasMotion) {
        figures.SMin = figures.SMax = figures.PhiSMin = figures.PhiSMax = figures.Stroke = NaN;
        figures.ForwardAngle = figures.ReturnAngle = figures.TimeRatio = NaN;
        figures.MaxPressureAngle = figures.PhiMaxPressure = NaN;
        return figures;
    }
    figures.SMin = sMin;
    figures.SMax = sMax;
    figures.PhiSMin = NormalDegrees(ToDegrees(phiMin));
    figures.PhiSMax = NormalDegrees(ToDegrees(phiMax));
    figures.Stroke = sMax - sMin;
    figures.MaxPressureAngle = ToDegrees(muMax);
    figures.PhiMaxPressure = NormalDegrees(ToDegrees(phiMu));
    if (figures.Unassemblable.empty()) {
        // The crank turns with growing phi: the forward stroke runs from the smallest s to the
        // largest.
        figures.ForwardAngle = NormalDegrees(figures.PhiSMax - figures.PhiSMin);
        figures.ReturnAngle = 360 - figures.ForwardAngle;
        figures.TimeRatio = std::max(figures.ForwardAngle, figures.ReturnAngle) /
                            std::min(figures.ForwardAngle, figures.ReturnAngle);
    } else {
        // A linkage that comes apart makes no whole strokes.
        figures.ForwardAngle = figures.ReturnAngle = figures.TimeRatio = NaN;
    }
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
        sample.Pose = PoseAt(dims, ToRadians(phiDeg));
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
        text += PlainReal(range.From) + "-" + PlainReal(range.To);
    }
    return text;
}
