// The analysis of a crank turn as CSV: a row per crank angle, or the figures of the turn.
#pragma once

#include "analysis/turn.h"

#include <iosfwd>

extern const char* const AnalysisHeader;

// The header of a saved table: each column's Russian name with its English one as the header
// line above names it, "Угол кривошипа φ, ° (phi_deg)".
extern const char* const AnalysisHeaderRu;

// One row every `everyDeg` degrees from 0 below 360; empty cells where the linkage cannot be
// assembled. Reals as a data file writes them (nine significant digits), in the C locale: "."
// inside a number, "," between cells, whatever the process's locale. The header is AnalysisHeader,
// or AnalysisHeaderRu.
void WriteAnalysisCsv(const TLinkageDims& dims, double everyDeg, double rpm, std::ostream& out,
                      bool russianHeader = false);

// "name,value" rows of the figures; angles in degrees, an empty value where a figure has none.
void WriteSummaryCsv(const TLinkageDims& dims, std::ostream& out);
