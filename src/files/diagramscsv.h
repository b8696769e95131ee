// The kinematic diagrams' comparison as CSV: a row per position with v_C and a_C by the plans, by
// the diagrams and exact, and the differences from the exact values in %; then the scales.
#pragma once

#include "analysis/kinematicdiagrams.h"

#include <iosfwd>

extern const char* const DiagramsHeader;

// The table, an empty line, and the scales' table (scale,value,unit). Reals as a data file
// writes them; a difference where the exact value is zero is an empty cell.
void WriteDiagramsCsv(const TKinematicDiagrams& diagrams, std::ostream& out);

// The energy-mass diagram's scales and tangent angles as name,value rows (mu_J, mu_E,
// psi_max_deg, psi_min_deg), to follow the dynamics' summary.
void WriteTangentAnglesCsv(const TTangentAngles& angles, std::ostream& out);
