#include "analysis/positions.h"

#include <algorithm>
#include <cmath>

bool IsPositionCount(int count) {
    return std::find(std::begin(PositionCounts), std::end(PositionCounts), count) !=
           std::end(PositionCounts);
}

namespace {

// The crank angle from `from` to `to` in the sense of rotation, in [0, 360).
double Forward(double from, double to) {
    const double angle = std::fmod(to - from, 360.0);
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

std::string TCoursePosition::Name() const {
    return std::to_string(Number) + (Prime ? "'" : "");
}

std::vector<TCoursePosition> CoursePositions(const TLinkageDims& dims, TWorkingStroke stroke,
                                             int count) {
    const TTurnFigures figures = TurnFigures(dims);
    const bool moves = figures.HasMotion && !figures.SliderStill;
    const int sense = WorkingStrokeSense(stroke, figures);
    // The return stroke (s falling) runs from PhiSMax to PhiSMin. The growing stroke ends at
    // PhiSMax and starts at the last arrival at the smallest s before it, which differs from
    // PhiSMin where the linkage comes apart at its smallest s and assembles there again.
    double start = 0, end = 0;
    if (moves && sense < 0) {
        start = figures.PhiSMax;
        end = figures.PhiSMin;
    } else if (moves) {
        end = figures.PhiSMax;
        start = figures.PhiSMin;
        for (const double phi : figures.PhiSMinAll)
            if (Forward(phi, end) < Forward(start, end))
                start = phi;
    }
    const double working = Forward(start, end);
    const double step = 360.0 / count;
    // A step within a millionth of a degree of the end stands for it.
    constexpr double Near = 1e-6;
    const double steps = working / step;
    const int before = static_cast<int>(std::floor(steps + Near / step));
    const bool prime =
        moves && working > Near && working < 360 - Near && std::abs(working - before * step) > Near;
    std::vector<TCoursePosition> positions;
    for (int i = 0; i < count; ++i) {
        double phi = std::fmod(start + step * i, 360.0);
        if (phi < 0)
            phi += 360;
        positions.push_back({i, false, phi});
        if (prime && i == before)
            positions.push_back({i, true, std::fmod(end + 360.0, 360.0)});
    }
    return positions;
}

const TCoursePosition* FindPosition(const std::vector<TCoursePosition>& positions,
                                    const std::string& name) {
    for (const TCoursePosition& position : positions)
        if (position.Name() == name)
            return &position;
    return nullptr;
}
