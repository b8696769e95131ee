#include "files/analysiscsv.h"

#include "core/present.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

const char* const AnalysisHeader =
    "phi_deg,s,v,a,ds_dphi,d2s_dphi2,theta_deg,eps_deg,mu_deg,gamma_deg";

const char* const AnalysisHeaderRu =
    "\"Угол кривошипа φ, ° (phi_deg)\",\"Перемещение ползуна s (s)\","
    "\"Скорость ползуна v, ед./с (v)\",\"Ускорение ползуна a, ед./с² (a)\","
    "\"Аналог скорости ds/dφ (ds_dphi)\",\"Аналог ускорения d²s/dφ² (d2s_dphi2)\","
    "\"Угол кулисы θ, ° (theta_deg)\",\"Угол шатуна ε, ° (eps_deg)\","
    "\"Угол μ, ° (mu_deg)\",\"Угол давления γ, ° (gamma_deg)\"";

namespace {

// The lever's direction in [0, 360): it points left of its pivot in most linkages, and there
// this keeps the column free of a jump at 180.
double LeverDegrees(double radians) {
    const double degrees = std::fmod(Degrees(radians), 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

void WriteAnalysisCsv(const TLinkageDims& dims, double everyDeg, double rpm, std::ostream& out,
                      bool russianHeader) {
    const TTurnAnalysis analysis = AnalyseTurn(dims, everyDeg, rpm);
    out << (russianHeader ? AnalysisHeaderRu : AnalysisHeader) << "\n";
    for (const TMotionSample& sample : analysis.Samples) {
        out << DataCell(sample.PhiDeg);
        const TPose& pose = sample.Pose;
        if (!pose.Assembled) {
            out << ",,,,,,,,,\n";
            continue;
        }
        const double mu = Degrees(pose.Mu);
        for (const double value : {pose.S, sample.V, sample.A, pose.Ds, pose.D2s,
                                   LeverDegrees(pose.Theta), Degrees(pose.Eps), mu, 90 - mu})
            out << "," << DataCell(value);
        out << "\n";
    }
}

void WriteSummaryCsv(const TLinkageDims& dims, std::ostream& out) {
    const TTurnFigures f = TurnFigures(dims);
    out << "name,value\n";
    const std::pair<const char*, double> rows[] = {
        {"s_min", f.SMin},
        {"s_max", f.SMax},
        {"phi_s_min", f.PhiSMin},
        {"phi_s_max", f.PhiSMax},
        {"stroke", f.Stroke},
        {"forward_angle", f.ForwardAngle},
        {"return_angle", f.ReturnAngle},
        {"time_ratio", f.TimeRatio},
        {"lever_swing", f.LeverSwing},
        {"max_pressure_angle", f.MaxPressureAngle},
        {"phi_max_pressure", f.PhiMaxPressure},
    };
    for (const auto& [name, value] : rows)
        out << name << "," << DataCell(value) << "\n";
    out << "unassemblable," << FormatAngleRanges(f.Unassemblable) << "\n";
    const auto joined = [](const std::vector<double>& angles) {
        std::string text;
        for (const double angle : angles)
            text += (text.empty() ? "" : ";") + DataCell(angle);
        return text;
    };
    out << "phi_s_min_all," << joined(f.PhiSMinAll) << "\n";
    out << "phi_s_max_all," << joined(f.PhiSMaxAll) << "\n";
    std::string extremes;
    for (const TSlideExtreme& e : f.Extremes)
        extremes += (extremes.empty() ? "" : ";") + DataCell(e.PhiDeg) + ":" + DataCell(e.S);
    out << "s_extremes," << extremes << "\n";
}
