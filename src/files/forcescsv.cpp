#include "files/forcescsv.h"

#include "core/errors.h"
#include "core/present.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

const char* const ForcesHeader = "phi_deg,F_pc,R01,R12,R23,R03,R34,R45,R05,M_b,M_b_zhukovsky";
const char* const DynamicsHeader = "phi_deg,J_r,M_r,M_d,dT,omega";

namespace {

// The crank angles of the rows, in degrees: 0, every, 2 every, ... below 360.
template <class F> void EveryAngle(double everyDeg, const F& row) {
    for (long i = 0;; ++i) {
        const double phiDeg = static_cast<double>(i) * everyDeg;
        if (!(phiDeg < 360 - everyDeg * 1e-9))
            break;
        row(phiDeg, Radians(phiDeg));
    }
}

} // namespace

void WriteForcesCsv(const TForceAnalysis& forces, double everyDeg, std::ostream& out) {
    if (!forces.Refusal().empty())
        throw Exception(forces.Refusal());
    out << ForcesHeader << "\n";
    EveryAngle(everyDeg, [&](double phiDeg, double phi) {
        out << DataCell(phiDeg);
        const TForceResult r = forces.At(phi);
        if (!r.Assembled) {
            out << ",,,,,,,,,,\n";
            return;
        }
        for (const double value :
             {r.Fpc, r.R01, r.R12, r.R23, r.R03, r.R34, r.R45, r.R05, r.Mb, r.MbZhukovsky})
            out << "," << DataCell(value);
        out << "\n";
    });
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
    out << DynamicsHeader << "\n";
    EveryAngle(everyDeg, [&](double phiDeg, double phi) {
        const TDynamicsRow r = dynamics.At(phi);
        out << DataCell(phiDeg);
        for (const double value : {r.Jr, r.Mr, r.Md, r.DT, r.Omega})
            out << "," << DataCell(value);
        out << "\n";
    });
}
