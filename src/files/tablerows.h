// The crank angles a table of a turn has its rows at: every so many degrees from 0, or the
// course's positions, each row then led by the position's name.
#pragma once

#include "analysis/positions.h"

#include <ostream>
#include <string>
#include <vector>

struct TRowAngle {
    std::string Position; // "5'", empty for a row every so many degrees
    double PhiDeg = 0;
};

struct TRowAngles {
    bool Named = false; // the rows are positions: a first column "position"
    std::vector<TRowAngle> Rows;
};

// 0, every, 2 every, ... below 360 (0 < everyDeg <= 360).
TRowAngles EveryAngleRows(double everyDeg);
// The positions in their order.
TRowAngles PositionRows(const std::vector<TCoursePosition>& positions);

// The header's and each row's lead: "position," and "5',", nothing without names.
void WriteRowHeader(const TRowAngles& rows, std::ostream& out);
void WriteRowLead(const TRowAngles& rows, const TRowAngle& row, std::ostream& out);
