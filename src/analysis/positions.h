// The crank positions as the course numbers them. Position 0 is where the working stroke begins
// (the slider at the extreme the working stroke starts from); then N equal steps of the crank in
// its sense of rotation (toward growing phi). The other extreme, where the working stroke ends,
// is a position of its own unless a step falls on it, named after the step before it with a prime
// ("5'"). Every table, sheet, window and option that speaks of positions takes them from here.
#pragma once

#include "analysis/forces.h"
#include "analysis/turn.h"

#include <string>
#include <vector>

// The numbers of positions a turn may be divided into.
constexpr int PositionCounts[] = {8, 12, 24, 36};
// The number the plan of positions is drawn at unless another is chosen.
constexpr int DefaultPositionCount = 12;
bool IsPositionCount(int count);

struct TCoursePosition {
    int Number = 0;           // the step: 0 .. N-1
    bool Prime = false;       // the end of the working stroke, after step Number
    double PhiDeg = 0;        // the crank angle, degrees in [0, 360)
    std::string Name() const; // "5", "5'"
};

// The positions of a turn divided into `count` steps (count > 0), in increasing step and the
// prime one after its step. Where the slider never moves position 0 is at phi = 0 and there is
// no prime position.
std::vector<TCoursePosition> CoursePositions(const TLinkageDims& dims, TWorkingStroke stroke,
                                             int count);

// The position of that name ("5", "5'") among the positions, or null.
const TCoursePosition* FindPosition(const std::vector<TCoursePosition>& positions,
                                    const std::string& name);
