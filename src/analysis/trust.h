// Whether the analyses of a linkage can be trusted: one test that every window asks before it
// shows a figure, a plot or a sheet, so that none of them shows numbers the others contradict.
//
// The analyses work in double precision on sums and differences of the lengths, their squares
// and their products with the crank speed. Where the lengths span more than six orders of
// magnitude, a short link's part in a sum with a long one keeps too few digits to be shown (its
// square loses twelve of the sixteen): tolerances scaled to the linkage's size swallow whole
// strokes, and two routes to one figure part. A length that is not finite, or a position of the
// slider that overflows, leaves nothing to show at all.
#pragma once

#include "analysis/turn.h"

#include <optional>
#include <string>

// How many times the longest non-zero length may exceed the shortest one.
constexpr double TrustedLengthSpan = 1e6;

// Nothing where the analyses of the linkage can be trusted; else the one reason why not, as a
// sentence a window shows in place of its figures.
std::optional<std::string> DistrustReason(const TLinkageDims& dims);
