// The analysis of a crank turn as CSV: a row per crank angle, or the figures of the turn.
#pragma once

#include "analysis/turn.h"

#include <iosfwd>

extern const char* const AnalysisHeader;

// One row every `everyDeg` degrees from 0 below 360; empty cells where the linkage cannot be
// assembled. Reals with "%.9g".
void WriteAnalysisCsv(const TLinkageDims& dims, double everyDeg, double rpm, std::ostream& out);

// "name,value" rows of the figures; angles in degrees, an empty value where a figure has none.
void WriteSummaryCsv(const TLinkageDims& dims, std::ostream& out);
