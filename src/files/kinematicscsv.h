// Every link's velocity and acceleration over a crank turn as CSV, in SI for the chosen length
// unit: a row per crank angle.
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/turn.h"
#include "files/tablerows.h"

#include <iosfwd>

extern const char* const KinematicsHeader;

// One row every `everyDeg` degrees from 0 below 360. Speeds and accelerations of points are
// magnitudes, except the signed v_C, a_C (along the guide), v_rel, a_rel and a_cor; angles in
// degrees, the lever's in [0, 360). Where the linkage cannot be assembled the row keeps phi_deg
// and leaves the rest empty. Reals as a data file writes them.
void WriteKinematicsCsv(const TLinkageDims& dims, double everyDeg, double rpm, TLengthUnit unit,
                        std::ostream& out);
// The same at the given rows' angles.
void WriteKinematicsCsv(const TLinkageDims& dims, const TRowAngles& rows, double rpm,
                        TLengthUnit unit, std::ostream& out);
