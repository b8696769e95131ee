/*
 * Writes two comparisons as CSV text to the caller's stream, computing nothing but the percentage
 * differences. The numbers go through DataCell, so both functions follow the same cell format.
 */
#include "files/diagramscsv.h"

#include "core/present.h"

#include <ostream>
#include <utility>

const char* const DiagramsHeader =
    "position,phi_deg,s,v_C_plans,v_C_diagrams,v_C_exact,dv_plans_pct,dv_diagrams_pct,a_C_plans,"
    "a_C_diagrams,a_C_exact,da_plans_pct,da_diagrams_pct";

void WriteDiagramsCsv(const TKinematicDiagrams& diagrams, std::ostream& out) {
    out << DiagramsHeader << "\n";
    for (const TDiagramRow& row : diagrams.Rows) {
        // The order here must follow DiagramsHeader after its first column: twelve cells behind
        // the position's name make its thirteen columns. Each difference is given the exact value
        // of its row and the peak of its own quantity, VPeak for velocities and APeak for
        // accelerations.
        const double cells[] = {row.Position.PhiDeg,
                                row.S,
                                row.VPlans,
                                row.VDiagrams,
                                row.VExact,
                                DifferencePercent(row.VPlans, row.VExact, diagrams.VPeak),
                                DifferencePercent(row.VDiagrams, row.VExact, diagrams.VPeak),
                                row.APlans,
                                row.ADiagrams,
                                row.AExact,
                                DifferencePercent(row.APlans, row.AExact, diagrams.APeak),
                                DifferencePercent(row.ADiagrams, row.AExact, diagrams.APeak)};
        out << row.Position.Name();
        for (const double cell : cells)
            out << "," << DataCell(cell);
        out << "\n";
    }
    const TDiagramScales& s = diagrams.Scales;
    // The unit travels with each scale because the rows of this second table are of different
    // kinds.
    const struct {
        const char* Name;
        double Value;
        const char* Unit;
    } scales[] = {{"L", s.LengthMm, "mm"}, {"mu_phi", s.MuPhi, "rad/mm"},
                  {"mu_t", s.MuT, "s/mm"}, {"mu_s", s.MuS, "m/mm"},
                  {"H1", s.H1, "mm"},      {"mu_v", s.MuV, "(m/s)/mm"},
                  {"H2", s.H2, "mm"},      {"mu_a", s.MuA, "(m/s^2)/mm"}};
    // The leading line break makes the empty line by which a reader can tell where the first table
    // ends.
    out << "\nscale,value,unit\n";
    for (const auto& scale : scales)
        out << scale.Name << "," << DataCell(scale.Value) << "," << scale.Unit << "\n";
}

// No header is written, since these rows continue a name,value table already begun on the same
// stream. The names are fixed codes and need no quoting.
void WriteTangentAnglesCsv(const TTangentAngles& angles, std::ostream& out) {
    const std::pair<const char*, double> rows[] = {{"mu_J", angles.MuJ},
                                                   {"mu_E", angles.MuE},
                                                   {"psi_max_deg", angles.PsiMax},
                                                   {"psi_min_deg", angles.PsiMin}};
    for (const auto& [name, value] : rows)
        out << name << "," << DataCell(value) << "\n";
}
