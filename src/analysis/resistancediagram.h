// The diagram of useful resistance: the share of the resistance F the slider meets at each point
// of its working stroke, as a table of points (the share of the working stroke s/H covered, from
// 0 at its start to 1 at its end, and F's share there), joined by straight lines. Two points at
// one share make a step. No points at all is the whole working stroke at full F; the simplest
// other diagram is the overrun, a share of H at each end of the stroke without force.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TResistancePoint {
    double Stroke = 0; // s/H from the start of the working stroke, 0 to 1
    double Load = 0;   // F's share, 0 to 1

    bool operator==(const TResistancePoint&) const = default;
};

using TResistanceDiagram = std::vector<TResistancePoint>;

// What --overrun accepts: 0 to 0.5, 0.5 itself refused.
constexpr double MaxOverrun = 0.5;

// The diagram of an overrun: no force over the first and the last `overrun` of the stroke, full
// F between. An overrun of 0 is the empty diagram (the whole stroke at full F).
TResistanceDiagram OverrunDiagram(double overrun);

// Why the points are no diagram, empty where they are one: at least two points, the first at 0 and
// the last at 1, the shares not decreasing and at most two at one share, every load from 0 to 1.
std::string DiagramFault(const TResistanceDiagram& diagram);

// F's share at a share of the stroke (clamped to 0..1): 1 for the empty diagram; at a step, the
// load after it.
double DiagramLoad(const TResistanceDiagram& diagram, double stroke);

// The shares of the stroke inside 0..1 where the load turns or steps, in increasing order.
std::vector<double> DiagramBreaks(const TResistanceDiagram& diagram);

// The points as "s:f,s:f,..." (the shortest digits that read back) and read back: nothing where
// the text is no list of such pairs; the empty text is the empty diagram.
std::string DiagramText(const TResistanceDiagram& diagram);
std::optional<TResistanceDiagram> ParseDiagramText(std::string_view text);
