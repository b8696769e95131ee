/*
 * Builds the crank angles a table has rows at and prints their lead cells.
 */
#include "files/tablerows.h"

TRowAngles EveryAngleRows(double everyDeg) {
    TRowAngles rows;
    for (long i = 0;; ++i) {
        const double phiDeg = static_cast<double>(i) * everyDeg;
        // The tolerance drops a last angle that rounding left a hair under 360, which would repeat
        // the row at 0; a step of 90 gives 0, 90, 180, 270.
        if (!(phiDeg < 360 - everyDeg * 1e-9))
            break;
        rows.Rows.push_back({"", phiDeg});
    }
    return rows;
}

TRowAngles PositionRows(const std::vector<TCoursePosition>& positions) {
    TRowAngles rows;
    rows.Named = true;
    for (const TCoursePosition& position : positions)
        rows.Rows.push_back({position.Name(), position.PhiDeg});
    return rows;
}

void WriteRowHeader(const TRowAngles& rows, std::ostream& out) {
    if (rows.Named)
        out << "position,";
}

void WriteRowLead(const TRowAngles& rows, const TRowAngle& row, std::ostream& out) {
    if (rows.Named)
        out << row.Position << ",";
}
