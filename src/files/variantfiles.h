// The files of a class's variants: the ranges file (JSON) they are drawn from, each variant's
// dimension set, and the answer key (CSV).
//
// The ranges file is one JSON object; every key may be left out, and then the default holds:
//   "version": 1,
//   "a", "b", "d", "Lambda", "Fi0", "L1", "L2", "L3", "L22": {"min": .., "max": .., "step": ..}
//       the dimensions drawn (model units; Lambda and Fi0 in degrees), as whole steps from min;
//       each within what the window's field takes
//   "K", "H": {"min": .., "max": ..}     the time ratio and stroke a variant must have
//   "max_pressure_angle": 45             degrees, the largest a variant may reach
//   "n", "F": {"min": .., "max": .., "step": ..}   crank speed (rpm) and resistance (N) drawn,
//       within the limits every window takes (model/limits.h)
//   "delta": 0.05                        coefficient of fluctuation for the flywheel
//   "unit": "dm"                         what one model unit is: "m", "dm", "cm" or "mm"
// A range names both min and max; a step of 0 (or none) is allowed only where max is min. Unknown
// and repeated keys are errors; the drawn variants' default masses and moments of inertia stay
// within the limits a dimension set takes.
#pragma once

#include "analysis/variants.h"
#include "files/dimensionset.h"

#include <QByteArray>

#include <string>
#include <vector>

// A ranges file that cannot be read: the message names the file and what is wrong.
class EVariantRangesError : public Exception {
    using Exception::Exception;
};

TVariantRanges ParseVariantRanges(const QByteArray& bytes, const std::string& fileName);
TVariantRanges ReadVariantRangesFile(const std::string& fileName);
// The ranges as a file, every key written.
QByteArray FormatVariantRanges(const TVariantRanges& ranges);

// "variant-01.richag" and so on.
std::string VariantSetFileName(int number);
// The variant's dimension set: its texts, the window's interval and trail, its number, the unit
// of the ranges, its crank speed n, the ranges' delta and the force sheet's given values the
// answer key was figured with (the defaults for its dimensions in that unit, its resistance F),
// so that the set opened in the window, or given to the table tool, computes what the key says.
TDimensionSet VariantDimensionSet(const TVariant& variant, const TVariantRanges& ranges);

// The answer key's header: "variant", the drawn dimensions by the table of dimensions, the
// loads and the figures.
std::string VariantAnswersHeader();
// The answer key: a row per variant; the figures exactly as `richag-table --summary` prints them
// for the variant's set.
std::string VariantAnswersCsv(const std::vector<TVariant>& variants, const TVariantRanges& ranges);
