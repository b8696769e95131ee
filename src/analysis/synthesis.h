// Designing the linkage from the other end: given a time ratio K and a stroke H (the turn
// analysis's time_ratio and stroke), find two chosen dimensions that give them, every other
// dimension kept. The answer is judged by TurnFigures, on the values as the window's fields store
// them (single precision).
#pragma once

#include "analysis/turn.h"

#include <array>
#include <optional>
#include <string>

struct TSynthesisRequest {
    TLinkageDims Dims; // the current values; all but the free pair stay as they are
    double K = 0;      // time ratio, above 1
    double H = 0;      // stroke, above 0, in model units
    // Two of FreeDimensions (the table of dimensions: those the synthesis may change).
    std::array<TDimension, 2> Free = {TDimension::a, TDimension::L2};
};

struct TSynthesisResult {
    bool Found = false;
    TLinkageDims Dims;              // the request's dimensions with the found pair
    std::array<double, 2> Values{}; // the found pair, each a single-precision value
    TTurnFigures Figures;           // TurnFigures of Dims
    int Solutions = 0;              // distinct solutions found in the searched range
    std::string Message;            // why there is none, or that the nearest of several was taken
};

// What a design from K and H gave the dimensions: the targets and the pair it found. The
// dimensions themselves are the fields'; the note states the design while they stay as it left
// them.
struct TSynthesisRecord {
    double K = 0;
    double H = 0; // in model units, as the fields
    std::array<TDimension, 2> Free = {TDimension::a, TDimension::L2};

    bool operator==(const TSynthesisRecord&) const = default;
};

// The same linkage for a design: every dimension but the picture's scale equal.
bool SameDesign(const TLinkageDims& a, const TLinkageDims& b);

// The relative accuracy the found K and H are held to, by TurnFigures.
constexpr double SynthesisTolerance = 1e-6;

// Searches the free pair over a range around the current values (lengths from a thousandth of
// the linkage's largest dimension to twenty times it, offsets a, b, d within twenty times it
// either side) for values that give K and H and assemble over the whole turn. Of several
// solutions it takes the one nearest the current values and says so in Message. Without one,
// Found is false, Dims is the request's, and Message says why in Russian.
TSynthesisResult SynthesizeFromKH(const TSynthesisRequest& request);

// The shortest text that the window's field reads back as this single value, with the decimal
// separator given ("." for a file).
std::string SingleText(double storedValue, char separator = '.');

// The swing of the slotted lever that gives the time ratio K: 180 (K - 1) / (K + 1) degrees.
double LeverSwingForTimeRatio(double k);
