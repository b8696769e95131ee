// A class's individual variants: dimension sets drawn at random within ranges, each one a linkage
// that assembles over the whole turn with its time ratio, stroke and pressure angle within
// bounds, and the figures a teacher checks the students' sheets against.
//
// The draws come from our own generator (SplitMix64) and whole multiples of each range's step,
// read through the window's own conversions, so the same seed gives the same variants on every
// machine.
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/positions.h"
#include "analysis/turn.h"
#include "model/step.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// SplitMix64: a small generator with the same sequence on every machine and compiler.
class TVariantRandom {
public:
    explicit TVariantRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to n, each equally likely.
    std::uint64_t Below(std::uint64_t count);

private:
    std::uint64_t state_;
};

// A range a value is drawn from (or, for a figure's bounds, lies within).
using TRange = TDrawRange;

// The table of dimensions's class ranges, by TDimension.
constexpr std::array<TRange, DimensionCount> ClassRanges() {
    std::array<TRange, DimensionCount> ranges{};
    for (const TDimensionInfo& row : Dimensions)
        ranges[static_cast<int>(row.Dimension)] = row.Class;
    return ranges;
}

struct TVariantRanges {
    // By TDimension: those the variants draw (DrawnDimensions) count. Lengths in model units,
    // Lambda and Fi0 in degrees; the table of dimensions's class ranges at start.
    std::array<TRange, DimensionCount> Dims = ClassRanges();
    TRange K = {1.4, 2.2, 0};
    TRange H = {0.4, 1.2, 0};
    double MaxPressureAngle = 45; // degrees, the largest a variant may reach
    // The loads of the force and flywheel sheets: the crank speed, the resistance on the slider
    // and the coefficient of fluctuation the flywheel is made for; what one model unit is.
    TRange Rpm = {60, 120, 10};
    TRange Resistance = {500, 1500, 100};
    // The overrun of the resistance's diagram, a share of H at each end of the working stroke
    // (0 to below 0.5); none drawn while its max is 0, the whole stroke at full F.
    TRange Overrun = {0, 0, 0};
    double Delta = 0.05;
    TLengthUnit Unit = TLengthUnit::Decimetre;
};

// The text of a whole multiple of the range's step: with as many decimals as the step has.
std::string RangeText(const TRange& range, std::uint64_t k);

struct TVariant {
    int Number = 0;          // from 1
    TRichagTexts Texts;      // the window's defaults with the drawn dimensions
    TLinkageDims Dims;       // as the fields read them
    TTurnFigures Figures;    // the turn analysis's
    std::string RpmText;     // crank speed, rpm
    std::string ForceText;   // resistance, N
    std::string OverrunText; // the overrun, a share of H; empty where the ranges draw none
};

// Raised when the ranges cannot give the variants asked for: the message says which and why.
class EVariantError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks the ranges (a bad one raises EVariantError naming it).
void CheckVariantRanges(const TVariantRanges& ranges);

// Draws `count` variants (1 to 99). `progress` is told each variant made (1 to count) and
// returns false to stop: then nothing is returned. Ranges that give no fitting linkage in many
// tries raise EVariantError.
std::optional<std::vector<TVariant>> MakeVariants(const TVariantRanges& ranges, int count,
                                                  std::uint64_t seed,
                                                  const std::function<bool(int)>& progress = {});

// The positions a variant's task asks to draw the plans of velocities and accelerations and the
// force analysis at: positions of the plan of positions of TaskPositionCount, as the course numbers
// them, one inside the working stroke and one inside the idle stroke (never an extreme, where the
// slider stands). Which one is the variant's number's turn through each stroke's positions, so
// that neighbouring variants draw different positions and the drawn dimensions stay as they were.
constexpr int TaskPositionCount = 12;
enum class TTaskStroke { Working, Idle };
struct TTaskStrokeInfo {
    TTaskStroke Stroke;
    const char* Key; // the answer key's columns end in "_" and this: "v_C_work"
};
constexpr TTaskStrokeInfo TaskStrokes[] = {{TTaskStroke::Working, "work"},
                                           {TTaskStroke::Idle, "idle"}};
// Nothing where the stroke holds no position inside it (an idle stroke shorter than a step).
std::optional<TCoursePosition> TaskPosition(const TVariant& variant, TTaskStroke stroke);

// What the answers give at each of the task's positions, by their codes in a student's check
// (analysis/studentcheck.h): the slider's velocity and acceleration, the lever's angular
// velocity and acceleration, the reactions at the lever's pivot and on the slider's guide, Мур.
constexpr const char* TaskPositionCodes[] = {"v_C", "a_C", "omega3", "eps3", "R03", "R05", "M_b"};
