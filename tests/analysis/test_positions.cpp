// The course's positions against the turn's extremes found in closed form, by a route of their
// own: where the slider's extremes come from the lever's, the lever stops where A-P touches the
// crank circle (O-P across A-P); on a centric slider-crank the rod lies in line with the crank at
// phi = 0 and 180; where the rod is too short, the linkage comes apart where B stands |L3| from
// the guide.
#include "analysis/positions.h"

#include "angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

TLinkageDims Dims(double a, double b, double d, double lambdaDeg, double l1, double l2, double l3,
                  double l22) {
    TLinkageDims dims;
    dims.a = a;
    dims.b = b;
    dims.d = d;
    dims.Lambda = Radians(lambdaDeg);
    dims.L1 = l1;
    dims.L2 = l2;
    dims.L3 = l3;
    dims.L22 = l22;
    dims.Scale = 30;
    return dims;
}

double Turn(double deg) {
    const double r = std::fmod(deg, 360.0);
    return r < 0 ? r + 360 : r;
}

// The crank angles where the lever stops: O-P across A-P.
std::vector<double> LeverStops(const TLinkageDims& dims) {
    const double toA = std::atan2(dims.b, dims.a);
    const double off = std::acos(dims.L1 / std::hypot(dims.a, dims.b));
    return {Turn((toA + off) * 180 / std::numbers::pi), Turn((toA - off) * 180 / std::numbers::pi)};
}

// The crank angles where the rod of the short-rod linkage cannot reach the guide any more: B at
// |L3| from the guide, on the assembled stretch's ends. B = A + L2 (cos t, sin t); its distance
// from the guide L2 sin(t - Lambda) + (a sin L - (b - d) cos L) across it; the pin on the ray of t.
std::vector<double> ApartAngles(const TLinkageDims& dims) {
    const double s = std::sin(dims.Lambda), c = std::cos(dims.Lambda);
    const double offset = -dims.a * s + (dims.b - dims.d) * c;
    std::vector<double> phis;
    for (const double h : {dims.L3, -dims.L3}) {
        const double r = (h - offset) / dims.L2;
        if (std::abs(r) > 1)
            continue;
        for (const double t :
             {dims.Lambda + std::asin(r), dims.Lambda + std::numbers::pi - std::asin(r)}) {
            // P = A + k (cos t, sin t) with |P| = L1, k > 0.
            const double ux = std::cos(t), uy = std::sin(t);
            const double half = dims.a * ux + dims.b * uy;
            const double disc =
                half * half - (dims.a * dims.a + dims.b * dims.b - dims.L1 * dims.L1);
            if (disc < 0)
                continue;
            for (const double k : {-half + std::sqrt(disc), -half - std::sqrt(disc)})
                if (k > 0)
                    phis.push_back(Turn(std::atan2(dims.b + k * uy, dims.a + k * ux) * 180 /
                                        std::numbers::pi));
        }
    }
    return phis;
}

// The short rod's extremes: the lever's stops where the linkage assembles, and the ends of the
// assembled stretches.
std::vector<double> StopsAndApart(const TLinkageDims& dims) {
    std::vector<double> phis = ApartAngles(dims);
    for (const double phi : LeverStops(dims))
        if (PoseAt(dims, Radians(phi)).Assembled)
            phis.push_back(phi);
    return phis;
}

struct TExtremeCase {
    const char* Name;
    TLinkageDims Dims;
    std::vector<double> (*Extremes)(const TLinkageDims&);
};

std::vector<double> CentricDeadCentres(const TLinkageDims&) {
    return {0, 180};
}

const TExtremeCase ExtremeCases[] = {
    {"default", Dims(5, 1, -10, 55, 2, 2, 9, 8), LeverStops},
    {"quick_return", Dims(-2.4, 1.5, -15, 65, 2, 8, 6, 8.5), LeverStops},
    // The default seen in a mirror across the x axis: the lever swings the other way round.
    {"mirrored", Dims(5, -1, 10, -55, 2, 2, 9, 8), LeverStops},
    {"slider_crank", Dims(0, 0, 0, 180, 1.5, 1.5, -4.5, 1.5), CentricDeadCentres},
    {"short_rod", Dims(5, 1, -10, 55, 2, 2, 3.8, 8), StopsAndApart},
};

class PositionsAtExtremes : public testing::TestWithParam<TExtremeCase> {};

// Position 0 sits on the extreme the working stroke starts from, the prime position on the other,
// and the steps run from position 0 toward growing phi, for each choice of the working stroke.
TEST_P(PositionsAtExtremes, StartAndEndOfTheWorkingStroke) {
    const TExtremeCase& c = GetParam();
    // The two extremes: the candidates where s is smallest and where it is largest (either may
    // be reached twice where the linkage comes apart there).
    const std::vector<double> candidates = c.Extremes(c.Dims);
    ASSERT_GE(candidates.size(), 2u);
    const bool apart = c.Extremes == StopsAndApart;
    std::vector<std::pair<double, double>> reached; // phi, s
    for (const double phi : candidates) {
        const TPose pose = PoseAt(c.Dims, Radians(phi));
        ASSERT_TRUE(pose.Assembled || apart) << phi;
        // On the end of an assembled stretch the slider stands at the foot of B on the guide.
        const double foot =
            pose.B.x * std::cos(c.Dims.Lambda) + (pose.B.y - c.Dims.d) * std::sin(c.Dims.Lambda);
        reached.push_back({phi, pose.Assembled ? pose.S : foot});
    }
    double low = INFINITY, high = -INFINITY;
    for (const auto& [phi, s] : reached)
        low = std::min(low, s), high = std::max(high, s);
    std::vector<double> lows, highs;
    for (const auto& [phi, s] : reached) {
        if (std::abs(s - low) < 1e-6)
            lows.push_back(phi);
        if (std::abs(s - high) < 1e-6)
            highs.push_back(phi);
    }
    ASSERT_EQ(highs.size(), 1u) << highs[0] << " " << highs[1];
    // The growing stroke: from the last arrival at the smallest s up to the largest; the falling
    // stroke: from the largest s to the next arrival at the smallest.
    double upStart = lows[0], downEnd = lows[0];
    for (const double phi : lows) {
        if (Turn(highs[0] - phi) < Turn(highs[0] - upStart))
            upStart = phi;
        if (Turn(phi - highs[0]) < Turn(downEnd - highs[0]))
            downEnd = phi;
    }
    const double growing = Turn(highs[0] - upStart);
    for (const TWorkingStroke stroke :
         {TWorkingStroke::Slow, TWorkingStroke::Increasing, TWorkingStroke::Decreasing}) {
        // Where the linkage comes apart there are no two whole strokes to compare: the slow
        // stroke is taken as the one with s growing.
        const bool up = stroke == TWorkingStroke::Increasing ||
                        (stroke == TWorkingStroke::Slow && (apart || growing >= 180));
        const double start = up ? upStart : highs[0], end = up ? highs[0] : downEnd;
        for (const int count : PositionCounts) {
            SCOPED_TRACE(std::string(c.Name) + " stroke " + std::to_string(int(stroke)) + " N " +
                         std::to_string(count));
            const std::vector<TCoursePosition> positions = CoursePositions(c.Dims, stroke, count);
            const double working = Turn(end - start);
            const double step = 360.0 / count;
            const bool onStep = std::abs(std::remainder(working, step)) < 1e-6;
            ASSERT_EQ(positions.size(), count + (onStep ? 0u : 1u));
            int index = 0;
            for (const TCoursePosition& p : positions) {
                if (p.Prime) {
                    EXPECT_NEAR(Turn(p.PhiDeg - end + 180) - 180, 0, 1e-7);
                    EXPECT_EQ(p.Number, static_cast<int>(working / step));
                    EXPECT_EQ(p.Name(), std::to_string(p.Number) + "'");
                    continue;
                }
                EXPECT_EQ(p.Number, index);
                EXPECT_EQ(p.Name(), std::to_string(index));
                EXPECT_NEAR(Turn(p.PhiDeg - start - step * index + 180) - 180, 0, 1e-7);
                ++index;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Linkages, PositionsAtExtremes, testing::ValuesIn(ExtremeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A slider that never moves has no extremes: the steps start at phi = 0, without a prime.
TEST(Positions, StillSliderStartsAtZero) {
    TLinkageDims dims = Dims(5, 1, -10, 55, 0, 2, 9, 8);
    const std::vector<TCoursePosition> positions = CoursePositions(dims, TWorkingStroke::Slow, 12);
    ASSERT_EQ(positions.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(positions[i].PhiDeg, 30.0 * i);
}

TEST(Positions, FoundByName) {
    const auto positions =
        CoursePositions(Dims(5, 1, -10, 55, 2, 2, 9, 8), TWorkingStroke::Slow, 12);
    ASSERT_NE(FindPosition(positions, "0"), nullptr);
    EXPECT_EQ(FindPosition(positions, "0")->Number, 0);
    int primes = 0;
    for (const auto& p : positions)
        primes += p.Prime;
    ASSERT_EQ(primes, 1);
    EXPECT_EQ(FindPosition(positions, "12"), nullptr);
    EXPECT_EQ(FindPosition(positions, "x"), nullptr);
}

} // namespace
