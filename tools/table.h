// richag-table: the window's step run without a window, printing a CSV row per step and,
// on request, every step's picture as a BMP file.
#pragma once

#include "analysis/forces.h"
#include "analysis/linkmotion.h"
#include "analysis/turn.h"
#include "model/step.h"
#include "tableoptions.h"

#include <iosfwd>
#include <string>
#include <vector>

// The usage, in the run's language.
std::string TableUsage();
extern const char* const TableHeader;

// The force sheets' given values: the defaults for the dimensions with the options over them.
TForceParams ForceParamsOf(const TTableOptions& options, const TLinkageDims& dims);

// The plan's size in pixels: 1000 x 750 unless given; one side given alone takes the other in
// the same 4:3 proportion.
struct TPlanSize {
    int Width;
    int Height;
};
TPlanSize PlanSize(const TTableOptions& options);

// Runs the steps and writes the CSV. Throws what writing a frame throws.
void RunTable(const TTableOptions& options, std::ostream& out);

// The window's texts at start with the options' texts over them.
TRichagTexts StartTexts(const TTableOptions& options);

// The dimensions the analysis reads: the window's texts at start with the options' texts over them.
// A bad field raises EAnalysisInput naming it.
TLinkageDims AnalysisDims(const TTableOptions& options);

// The whole command, in the language that --lang names (Russian without it): 0 on success, 2 on a
// bad command line (a line naming the option and the usage on err, nothing on out), 1 when a file
// or folder cannot be read, made or written (the error names it; folders the run made for its
// frames are removed again while they hold no frame), the analysis cannot read a field, or what was
// printed on out could not be written (one line on err). No other status, whatever the input.
int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
