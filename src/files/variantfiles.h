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

#include "analysis/studentcheck.h"
#include "analysis/variants.h"
#include "files/dimensionset.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// What a row of the answer key is made from: the variant, its ranges, the turn's summary as
// `richag-table --summary` prints it, the force figures (the largest |M_b| over whole degrees and
// its crank angle as `--forces --every 1` prints them, J_fw as `--dynamics` prints it), what the
// program's values are figured from (the variant's set), and the task's positions by TaskStrokes.
struct TAnswerRow {
    const TVariant& Variant;
    const TVariantRanges& Ranges;
    std::vector<std::pair<std::string, std::string>> Summary;
    std::array<std::string, 3> Force;
    TCheckInput Input;
    std::vector<std::optional<TCoursePosition>> Positions;
};
TAnswerRow AnswerRow(const TVariant& variant, const TVariantRanges& ranges);

// The answer key's columns, in their order: "variant", the drawn dimensions by the table of
// dimensions, the loads, the turn's figures, the force figures; then the overrun drawn (0 for
// none), and at each of the task's positions (TaskStrokes) its name, its crank angle and the
// values of TaskPositionCodes, as a student's check computes them ("v_C_work", "M_b_idle").
// Every cell is a text of a data file; empty where there is no value.
struct TAnswerColumn {
    std::string Name;
    std::function<std::string(const TAnswerRow&)> Cell;
};
const std::vector<TAnswerColumn>& AnswerColumns();

std::string VariantAnswersHeader();
// The answer key: a row per variant.
std::string VariantAnswersCsv(const std::vector<TVariant>& variants, const TVariantRanges& ranges);
