// The force and dynamics sheets as CSV: a row per crank angle, or the dynamics' summary.
#pragma once

#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "files/tablerows.h"

#include <iosfwd>
#include <optional>

extern const char* const ForcesHeader;
// The forces' lengths in mm at a force polygon's mu_F, after ForcesHeader when a scale is given.
extern const char* const ForcesLengthsHeader;
extern const char* const DynamicsHeader;

// One row every `everyDeg` degrees from 0 below 360: the resistance's magnitude, the reactions'
// magnitudes, M_b by the groups and by the Zhukovsky lever; empty cells where the linkage cannot
// be assembled. Reals as a data file writes them. An analysis that refuses the linkage
// (TForceAnalysis::Refusal) raises an Exception with its reason before anything is written.
void WriteForcesCsv(const TForceAnalysis& forces, double everyDeg, std::ostream& out);
// With a force scale (mu_F, N/mm), each force's length on the polygon follows, in mm.
void WriteForcesCsv(const TForceAnalysis& forces, const TRowAngles& rows, std::ostream& out,
                    std::optional<double> forceScale = std::nullopt);

// "name,value" rows: M_d, dT_min, dT_max, J_r_min, J_r_max, J_fw, J_fw_approx, omega_min,
// omega_max (the last two with the flywheel J_fw).
void WriteDynamicsSummaryCsv(const TDynamicsSummary& summary, std::ostream& out);

// One row every `everyDeg` degrees from 0 below 360: J_r, M_r, M_d, dT and omega with the
// flywheel.
void WriteDynamicsCsv(const TDynamics& dynamics, double everyDeg, std::ostream& out);
void WriteDynamicsCsv(const TDynamics& dynamics, const TRowAngles& rows, std::ostream& out);
