#include "files/analysiscsv.h"

#include "core/present.h"
#include "core/translate.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

const char* const AnalysisHeader =
    "phi_deg,s,v,a,ds_dphi,d2s_dphi2,theta_deg,eps_deg,mu_deg,gamma_deg";

namespace {

// The columns of the table the motion plots copy and save: the caption a person reads, what the
// column holds, and its name in AnalysisHeader.
struct TMotionColumn {
    const char* Caption; // translated in the context "AnalysisCsv"
    TQuantity Quantity;
    const char* Name;
};

constexpr TMotionColumn MotionColumns[] = {
    {MarkText("AnalysisCsv", "Угол кривошипа φ"), TQuantity::Angle, "phi_deg"},
    {MarkText("AnalysisCsv", "Перемещение ползуна s"), TQuantity::Length, "s"},
    {MarkText("AnalysisCsv", "Скорость ползуна v"), TQuantity::Velocity, "v"},
    {MarkText("AnalysisCsv", "Ускорение ползуна a"), TQuantity::Acceleration, "a"},
    {MarkText("AnalysisCsv", "Аналог скорости ds/dφ"), TQuantity::Length, "ds_dphi"},
    {MarkText("AnalysisCsv", "Аналог ускорения d²s/dφ²"), TQuantity::Length, "d2s_dphi2"},
    {MarkText("AnalysisCsv", "Угол кулисы θ"), TQuantity::Angle, "theta_deg"},
    {MarkText("AnalysisCsv", "Угол шатуна ε"), TQuantity::Angle, "eps_deg"},
    {MarkText("AnalysisCsv", "Угол μ"), TQuantity::Angle, "mu_deg"},
    {MarkText("AnalysisCsv", "Угол давления γ"), TQuantity::Angle, "gamma_deg"},
};

// The lever's direction in [0, 360): it points left of its pivot in most linkages, and there
// this keeps the column free of a jump at 180.
double LeverDegrees(double radians) {
    // fmod keeps the sign of its argument: -10 stays -10 and becomes 350, while 370 gives 10.
    const double degrees = std::fmod(Degrees(radians), 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

// The rows, the slider's lengths times `metres` (the angles in degrees as they are).
void WriteAnalysisRows(const TLinkageDims& dims, double everyDeg, double rpm, double metres,
                       std::ostream& out) {
    const TTurnAnalysis analysis = AnalyseTurn(dims, everyDeg, rpm);
    std::string line; // a row's cells, written at once
    for (const TMotionSample& sample : analysis.Samples) {
        line.clear();
        AppendDataCell(line, sample.PhiDeg);
        const TPose& pose = sample.Pose;
        if (!pose.Assembled) {
            out << line << ",,,,,,,,,\n";
            continue;
        }
        const double mu = Degrees(pose.Mu);
        for (const double value :
             {pose.S * metres, sample.V * metres, sample.A * metres, pose.Ds * metres,
              pose.D2s * metres, LeverDegrees(pose.Theta), Degrees(pose.Eps), mu, 90 - mu}) {
            line += ',';
            AppendDataCell(line, value);
        }
        line += '\n';
        out << line;
    }
}

} // namespace

void WriteAnalysisCsv(const TLinkageDims& dims, double everyDeg, double rpm, std::ostream& out) {
    out << AnalysisHeader << "\n";
    WriteAnalysisRows(dims, everyDeg, rpm, 1, out);
}

std::string MotionTableHeader() {
    std::string header;
    for (const TMotionColumn& column : MotionColumns) {
        const std::string caption =
            ColumnHeading(Translate("AnalysisCsv", column.Caption), column.Quantity);
        header += (header.empty() ? "\"" : ",\"") + caption + " (" + column.Name + ")\"";
    }
    return header;
}

void WriteMotionTableCsv(const TLinkageDims& dims, double everyDeg, double rpm, TLengthUnit unit,
                         std::ostream& out) {
    out << MotionTableHeader() << "\n";
    WriteAnalysisRows(dims, everyDeg, rpm, MetresPerUnit(unit), out);
}

void WriteSummaryCsv(const TLinkageDims& dims, TWorkingStroke working, std::ostream& out) {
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
    // The strokes by their work (the slow one working unless chosen), after the rows by
    // direction that earlier readers count on.
    out << "working_angle," << DataCell(WorkingStrokeAngle(working, f)) << "\n";
    out << "idle_angle," << DataCell(IdleStrokeAngle(working, f)) << "\n";
}
