/*
 * Writes force and dynamics results as comma-separated tables: one row per crank angle, or name
 * and value pairs for the dynamics summary. The overloads taking a step in degrees build a row set
 * with EveryAngleRows and hand it to the overloads that do the writing. There the row set supplies
 * its own header and lead cells ahead of phi_deg, and each angle is converted to radians before
 * the analysis is asked for its values.
 */
#include "files/forcescsv.h"

#include "core/errors.h"
#include "core/present.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

const char* const ForcesHeader = "phi_deg,F_pc,R01,R12,R23,R03,R34,R45,R05,M_b,M_b_zhukovsky";
const char* const ForcesLengthsHeader = "F_pc_mm,R01_mm,R12_mm,R23_mm,R03_mm,R34_mm,R45_mm,R05_mm";
const char* const DynamicsHeader = "phi_deg,J_r,M_r,M_d,dT,omega";

void WriteForcesCsv(const TForceAnalysis& forces, double everyDeg, std::ostream& out) {
    WriteForcesCsv(forces, EveryAngleRows(everyDeg), out);
}

void WriteForcesCsv(const TForceAnalysis& forces, const TRowAngles& rows, std::ostream& out,
                    std::optional<double> forceScale) {
    // Checked before the first output, so a refused analysis throws with nothing written to the
    // stream.
    if (!forces.Refusal().empty())
        throw Exception(forces.Refusal());
    WriteRowHeader(rows, out);
    out << ForcesHeader;
    if (forceScale)
        out << "," << ForcesLengthsHeader;
    out << "\n";
    std::string line; // a row's cells, written at once
    for (const TRowAngle& row : rows.Rows) {
        // The lead goes straight to the stream while the other cells gather in the line, so it has
        // to come first.
        WriteRowLead(rows, row, out);
        line.clear();
        AppendDataCell(line, row.PhiDeg);
        const TForceResult r = forces.At(Radians(row.PhiDeg));
        if (!r.Assembled) {
            // An angle with no assembly keeps its row: 10 empty cells after phi_deg, or 10 + 8 =
            // 18 with the lengths, so the columns still match the header.
            out << line << (forceScale ? ",,,,,,,,,,,,,,,,,,\n" : ",,,,,,,,,,\n");
            continue;
        }
        // Same order as ForcesHeader after phi_deg; change both together.
        for (const double value :
             {r.Fpc, r.R01, r.R12, r.R23, r.R03, r.R34, r.R45, r.R05, r.Mb, r.MbZhukovsky}) {
            line += ',';
            AppendDataCell(line, value);
        }
        // Only the eight forces get lengths, not the two moments: 500 at a scale of 10 per mm
        // gives 50 mm.
        if (forceScale)
            for (const double value : {r.Fpc, r.R01, r.R12, r.R23, r.R03, r.R34, r.R45, r.R05}) {
                line += ',';
                AppendDataCell(line, value / *forceScale);
            }
        line += '\n';
        out << line;
    }
}

void WriteDynamicsSummaryCsv(const TDynamicsSummary& s, std::ostream& out) {
    out << "name,value\n";
    const std::pair<const char*, double> rows[] = {
        {"M_d", s.Md},
        {"dT_min", s.DTMin},
        {"dT_max", s.DTMax},
        {"J_r_min", s.JrMin},
        {"J_r_max", s.JrMax},
        {"J_fw", s.Jfw},
        {"J_fw_approx", s.JfwApprox},
        {"omega_min", s.OmegaMin},
        {"omega_max", s.OmegaMax},
    };
    for (const auto& [name, value] : rows)
        out << name << "," << DataCell(value) << "\n";
}

void WriteDynamicsCsv(const TDynamics& dynamics, double everyDeg, std::ostream& out) {
    WriteDynamicsCsv(dynamics, EveryAngleRows(everyDeg), out);
}

void WriteDynamicsCsv(const TDynamics& dynamics, const TRowAngles& rows, std::ostream& out) {
    WriteRowHeader(rows, out);
    out << DynamicsHeader << "\n";
    for (const TRowAngle& row : rows.Rows) {
        const TDynamicsRow r = dynamics.At(Radians(row.PhiDeg));
        WriteRowLead(rows, row, out);
        out << DataCell(row.PhiDeg);
        // Same order as DynamicsHeader after phi_deg.
        for (const double value : {r.Jr, r.Mr, r.Md, r.DT, r.Omega})
            out << "," << DataCell(value);
        out << "\n";
    }
}
