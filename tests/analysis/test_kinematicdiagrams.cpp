// The method of chords against closed forms and against the exact motion: on s = sin phi the
// chord's slope, v and a at the positions are known exactly; on the shipped linkages the diagrams
// stay within the method's stated error of the exact values, the derived scales follow from the
// poles, and the energy-mass diagram's tangent angles match a hand case.
#include "analysis/kinematicdiagrams.h"

#include "analysis/linkmotion.h"
#include "core/present.h"
#include "files/dimensionset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

double Sinc(double x) {
    return std::sin(x) / x;
}

// s = sin phi at N equal steps starting at an offset: the chords' slopes at their middles are
// cos times sin(h/2)/(h/2); v read at a position between two middles is cos phi sin(h)/h; the
// chords of v (whose middles are the positions) give -sin phi (sin(h/2)/(h/2))^2. Each within
// the stated bounds: h^2/6 max|s'''| for v, h^2/8 max|s''''| for a (both maxima 1 here).
TEST(KinematicDiagrams, ChordsOfASineAreKnownInClosedForm) {
    for (const int n : PositionCounts) {
        SCOPED_TRACE(n);
        const double h = 2 * Pi / n;
        const double offset = 0.3;
        std::vector<TDiagramPoint> s;
        for (int k = 0; k < n; ++k)
            s.push_back({k * h, std::sin(offset + k * h)});
        const std::vector<TDiagramPoint> v = ChordSlopes(s);
        ASSERT_EQ(v.size(), std::size_t(n));
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(v[k].T, (k + 0.5) * h, 1e-15);
            EXPECT_NEAR(v[k].Value, std::cos(offset + v[k].T) * Sinc(h / 2), 1e-13);
        }
        const std::vector<TDiagramPoint> a = ChordSlopes(v);
        for (int k = 0; k < n; ++k) {
            const double phi = offset + k * h;
            const double vAt = ReadBrokenLine(v, k * h);
            EXPECT_NEAR(vAt, std::cos(phi) * std::sin(h) / h, 1e-13);
            EXPECT_LE(std::fabs(vAt - std::cos(phi)), h * h / 6);
            // The chords of v have their middles at the positions (the last a turn on).
            const double aAt = ReadBrokenLine(a, k * h);
            EXPECT_NEAR(aAt, -std::sin(phi) * Sinc(h / 2) * Sinc(h / 2), 1e-12);
            EXPECT_LE(std::fabs(aAt + std::sin(phi)), h * h / 8);
        }
        // The broken line is closed: a turn on reads the same.
        EXPECT_NEAR(ReadBrokenLine(v, 0.1 + 2 * Pi), ReadBrokenLine(v, 0.1), 1e-13);
        EXPECT_NEAR(ReadBrokenLine(v, 0.1 - 2 * Pi), ReadBrokenLine(v, 0.1), 1e-13);
    }
}

TLinkageDims Example(const char* name) {
    const TDimensionSet set =
        ReadDimensionSetFile(std::string(RICHAG_EXAMPLES_DIR) + "/" + name + ".richag", '.');
    return ReadLinkageDims(set.Fields, '.');
}

// The largest |d3s/dphi3| and |d4s/dphi4| over the turn, in metres, from the exact d2s/dphi2 by
// central differences on a fine grid (a route of their own), with a tenth more for the grid.
std::pair<double, double> Derivative34(const TLinkageDims& dims, double metres) {
    const double e = 1e-3;
    double m3 = 0, m4 = 0;
    for (int i = 0; i < 3600; ++i) {
        const double phi = 2 * Pi * i / 3600;
        const double before = PoseAt(dims, phi - e).D2s, at = PoseAt(dims, phi).D2s,
                     after = PoseAt(dims, phi + e).D2s;
        m3 = std::max(m3, std::fabs(after - before) / (2 * e));
        m4 = std::max(m4, std::fabs(after - 2 * at + before) / (e * e));
    }
    return {1.1 * m3 * metres, 1.1 * m4 * metres};
}

// On the shipped linkages the diagrams' v at every position, and a at every position with equal
// steps either side, stay within the stated bounds of the exact values; the plans' column is the
// exact kinematics; the scales are derived from the poles as the course writes them.
TEST(KinematicDiagrams, WithinTheMethodsErrorOnTheShippedLinkages) {
    for (const char* name : {"default", "quick-return", "slider-crank"})
        for (const int n : {12, 24, 36})
            for (const TLengthUnit unit : {TLengthUnit::Metre, TLengthUnit::Centimetre}) {
                SCOPED_TRACE(std::string(name) + " N=" + std::to_string(n));
                const TLinkageDims dims = Example(name);
                const double rpm = 90;
                const TKinematicDiagrams d =
                    KinematicDiagrams(dims, TWorkingStroke::Slow, n, rpm, unit);
                ASSERT_TRUE(d.Assembled);
                const double w = CrankOmega(rpm);
                const double h = 2 * Pi / n;
                const auto [m3, m4] = Derivative34(dims, MetresPerUnit(unit));
                const std::size_t count = d.Rows.size();
                int checkedA = 0;
                for (std::size_t i = 0; i < count; ++i) {
                    const TDiagramRow& row = d.Rows[i];
                    SCOPED_TRACE(row.Position.Name());
                    const TLinkKinematics k =
                        LinkKinematicsAt(dims, Radians(row.Position.PhiDeg), rpm, unit);
                    EXPECT_NEAR(row.VExact, k.VC, 1e-9 * d.VPeak);
                    EXPECT_NEAR(row.AExact, k.AC, 1e-9 * d.APeak);
                    EXPECT_NEAR(row.VPlans, k.VC, 1e-9 * d.VPeak);
                    EXPECT_NEAR(row.APlans, k.AC, 1e-9 * d.APeak);
                    EXPECT_LE(std::fabs(row.VDiagrams - row.VExact), w * h * h * m3 / 6);
                    const double before = i == 0 ? d.Rows[count - 1].T - 2 * Pi : d.Rows[i - 1].T;
                    const double after = i + 1 == count ? d.Rows[0].T + 2 * Pi : d.Rows[i + 1].T;
                    const double two = i == 0   ? d.Rows[count - 2].T - 2 * Pi
                                       : i == 1 ? d.Rows[count - 1].T - 2 * Pi
                                                : d.Rows[i - 2].T;
                    const double twoAfter =
                        i + 2 < count ? d.Rows[i + 2].T : d.Rows[i + 2 - count].T + 2 * Pi;
                    const bool equal = std::fabs(row.T - before - h) < 1e-9 &&
                                       std::fabs(after - row.T - h) < 1e-9 &&
                                       std::fabs(before - two - h) < 1e-9 &&
                                       std::fabs(twoAfter - after - h) < 1e-9;
                    if (equal) {
                        ++checkedA;
                        EXPECT_LE(std::fabs(row.ADiagrams - row.AExact), w * w * h * h * m4 / 8);
                    }
                }
                EXPECT_GT(checkedA, n / 2);
                const TDiagramScales& sc = d.Scales;
                EXPECT_DOUBLE_EQ(sc.MuPhi, 2 * Pi / DiagramLengthMm);
                EXPECT_DOUBLE_EQ(sc.MuT, 60.0 / rpm / DiagramLengthMm);
                EXPECT_DOUBLE_EQ(sc.MuV, sc.MuS / (sc.MuT * sc.H1));
                EXPECT_DOUBLE_EQ(sc.MuA, sc.MuV / (sc.MuT * sc.H2));
                // The fitted poles are whole 5 mm and their diagrams fit the room.
                for (const double pole : {sc.H1, sc.H2})
                    EXPECT_EQ(std::fmod(pole, 5.0), 0);
                for (const auto& [points, mu] :
                     {std::pair{&d.VPoints, sc.MuV}, std::pair{&d.APoints, sc.MuA}}) {
                    const auto [low, high] =
                        std::minmax_element(points->begin(), points->end(),
                                            [](const TDiagramPoint& p, const TDiagramPoint& q) {
                                                return p.Value < q.Value;
                                            });
                    EXPECT_LE((high->Value - low->Value) / mu, DiagramHeightMm + 1e-9);
                }
            }
}

// The poles the student gives are kept, and the scales follow; the linkage that comes apart
// has no diagrams.
TEST(KinematicDiagrams, GivenPolesAndALinkageThatComesApart) {
    const TKinematicDiagrams d = KinematicDiagrams(DefaultLinkageDims(), TWorkingStroke::Slow, 12,
                                                   60, TLengthUnit::Metre, {40.0, 25.0});
    ASSERT_TRUE(d.Assembled);
    EXPECT_EQ(d.Scales.H1, 40);
    EXPECT_EQ(d.Scales.H2, 25);
    // n = 60: T = 1 s, mu_t = 1/180 s/mm.
    EXPECT_DOUBLE_EQ(d.Scales.MuV, d.Scales.MuS * 180 / 40);
    EXPECT_FALSE(
        KinematicDiagrams(Example("short-rod"), TWorkingStroke::Slow, 12, 60, TLengthUnit::Metre)
            .Assembled);
    // Position 0 is where the working stroke begins: s is measured from it.
    EXPECT_EQ(d.Rows.front().S, 0);
    EXPECT_EQ(d.Rows.front().Position.Name(), "0");
}

// tan psi = (muJ / (2 muE)) omega1^2 (1 +- delta): with muJ = 2 sqrt(3) / (100 * 1.05), muE = 1,
// omega1 = 10 and delta = 0.05, tan psi_max = sqrt(3), 60 degrees; with delta = 0 both are 45
// degrees at muJ = 0.02.
TEST(KinematicDiagrams, EnergyMassTangentsByHand) {
    const TTangentAngles a = EnergyMassTangents(2 * std::sqrt(3.0) / 105, 1, 10, 0.05);
    EXPECT_NEAR(a.PsiMax, 60, 1e-12);
    EXPECT_NEAR(a.PsiMin, std::atan(std::sqrt(3.0) * 0.95 / 1.05) * 180 / Pi, 1e-12);
    const TTangentAngles b = EnergyMassTangents(0.02, 1, 10, 0);
    EXPECT_NEAR(b.PsiMax, 45, 1e-12);
    EXPECT_NEAR(b.PsiMin, 45, 1e-12);
    const TEnergyMassScales offered = OfferedEnergyMassScales(0.37, 1800);
    EXPECT_DOUBLE_EQ(offered.MuJ, 0.004);
    EXPECT_DOUBLE_EQ(offered.MuE, 20);
}

TEST(KinematicDiagrams, DifferenceInPercentIsEmptyWhereTheSliderRests) {
    EXPECT_DOUBLE_EQ(DifferencePercent(1.05, 1, 2), 5.000000000000004);
    EXPECT_DOUBLE_EQ(DifferencePercent(-0.9, -1, 2), 10.000000000000002);
    EXPECT_TRUE(std::isnan(DifferencePercent(0.2, 1e-16, 2)));
    EXPECT_TRUE(std::isnan(DifferencePercent(0.2, 0, 2)));
}

} // namespace
