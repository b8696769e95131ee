// The analysis of a crank turn as CSV: a row per crank angle, or the figures of the turn.
#pragma once

#include "analysis/forces.h"
#include "analysis/turn.h"
#include "core/lengthunit.h"

#include <iosfwd>
#include <string>

extern const char* const AnalysisHeader;

// One row every `everyDeg` degrees from 0 below 360; empty cells where the linkage cannot be
// assembled. Reals as a data file writes them (nine significant digits), in the C locale: "."
// inside a number, "," between cells, whatever the process's locale. The header is
// AnalysisHeader; the slider's lengths, velocities and accelerations are in model units.
void WriteAnalysisCsv(const TLinkageDims& dims, double everyDeg, double rpm, std::ostream& out);

// The table of the motion plots: the same rows with the slider's values in metres, as the plots
// show them, under a header in the run's language naming each column's unit and its name in
// AnalysisHeader: "Перемещение ползуна s, м (s)".
std::string MotionTableHeader();
void WriteMotionTableCsv(const TLinkageDims& dims, double everyDeg, double rpm, TLengthUnit unit,
                         std::ostream& out);

// "name,value" rows of the figures; angles in degrees, an empty value where a figure has none;
// the last two rows the crank angles of the working stroke (`working`) and the idle one.
void WriteSummaryCsv(const TLinkageDims& dims, TWorkingStroke working, std::ostream& out);
