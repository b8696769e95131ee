// A class's individual variants: dimension sets drawn at random within ranges, each one a linkage
// that assembles over the whole turn with its time ratio, stroke and pressure angle within
// bounds, and the figures a teacher checks the students' sheets against.
//
// The draws come from our own generator (SplitMix64) and whole multiples of each range's step,
// read through the window's own conversions, so the same seed gives the same variants on every
// machine.
#pragma once

#include "analysis/linkmotion.h"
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

// A drawn value is Min + k Step for a whole k from 0 while it stays within Max (Step 0: Min
// alone). For a figure's bounds only Min and Max count.
struct TRange {
    double Min = 0;
    double Max = 0;
    double Step = 0;
};

// The dimensions a variant draws, in the order of its answer key's columns.
enum class TVariantDim { a, b, d, Lambda, Fi0, L1, L2, L3, L22 };
constexpr int VariantDimCount = 9;
// "a", "b", "d", "Lambda", "Fi0", "L1", "L2", "L3", "L22".
const char* VariantDimName(TVariantDim dim);
TRichagField VariantDimField(TVariantDim dim);

struct TVariantRanges {
    // Lengths in model units, Lambda and Fi0 in degrees. Around the window's own dimensions.
    std::array<TRange, VariantDimCount> Dims = {{
        {4, 6, 0.1},     // a
        {0, 1.5, 0.1},   // b
        {-11, -9, 0.5},  // d
        {50, 60, 1},     // Lambda
        {60, 60, 0},     // Fi0
        {1.6, 2.4, 0.1}, // L1
        {1.6, 2.4, 0.1}, // L2
        {8, 10, 0.5},    // L3
        {7, 9, 0.5},     // L22
    }};
    TRange K = {1.4, 2.2, 0};
    TRange H = {0.4, 1.2, 0};
    double MaxPressureAngle = 45; // degrees, the largest a variant may reach
    // The loads of the force and flywheel sheets: the crank speed, the resistance on the slider
    // and the coefficient of fluctuation the flywheel is made for; what one model unit is.
    TRange Rpm = {60, 120, 10};
    TRange Resistance = {500, 1500, 100};
    double Delta = 0.05;
    TLengthUnit Unit = TLengthUnit::Decimetre;
};

// The text of a whole multiple of the range's step: with as many decimals as the step has.
std::string RangeText(const TRange& range, std::uint64_t k);

struct TVariant {
    int Number = 0;        // from 1
    TRichagTexts Texts;    // the window's defaults with the drawn dimensions
    TLinkageDims Dims;     // as the fields read them
    TTurnFigures Figures;  // the turn analysis's
    std::string RpmText;   // crank speed, rpm
    std::string ForceText; // resistance, N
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
