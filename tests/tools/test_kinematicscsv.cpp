// richag-table --kinematics and --plans: the columns and their units, agreement with a
// calculation made here by the textbook's projections, the gaps, bad options and fields, and the
// sheet's files.
#include "toolrun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the table of velocities and accelerations against a second calculation made with plane
// vectors. ByProjections turns one crank angle into the values of a row in column order, and the
// comparison test runs the tool under three settings, parses its CSV rows and holds each assembled
// one to that result. The remaining tests cover angles at which the linkage cannot close, the exit
// codes and texts of refusals, and the picture files drawn for a single angle. RunTool supplies
// the exit code, the output split into lines and the error text that they judge.
constexpr double Pi = std::numbers::pi;

struct TV {
    double x, y;
};
TV operator+(TV p, TV q) {
    return {p.x + q.x, p.y + q.y};
}
TV operator-(TV p, TV q) {
    return {p.x - q.x, p.y - q.y};
}
TV operator*(double k, TV p) {
    return {k * p.x, k * p.y};
}
double Dot(TV p, TV q) {
    return p.x * q.x + p.y * q.y;
}
// A quarter turn counterclockwise: (1, 0) becomes (0, 1). Multiplied by an angular velocity it
// gives the velocity of a radius's end, so positive angular values below mean counterclockwise.
TV Turned(TV p) {
    return {-p.y, p.x};
}
double Size(TV p) {
    return std::hypot(p.x, p.y);
}

// The row worked out by projections of the vector equations, in the columns' order after
// phi_deg. The lever by the pin's motion along and across the slot; the rod by C's motion across
// the guide, which is none.
std::vector<double> ByProjections(double a, double b, double d, double lambdaDeg, double l1,
                                  double l2, double l3, double l22, double phiDeg, double rpm,
                                  double metres) {
    const double w = 2 * Pi * rpm / 60;
    const double phi = phiDeg * Pi / 180;
    const TV pin{l1 * std::cos(phi), l1 * std::sin(phi)};
    const TV pivot{a, b};
    const TV ap = pin - pivot;
    // Divides w3 and e3, so the pin must stay off the pivot. The second case comes closest: the
    // pivot is 2.5 from the origin and the crank 3.5 long, which leaves at least 1.
    const double r = Size(ap);
    const double theta = std::atan2(ap.y, ap.x);
    const TV e{std::cos(theta), std::sin(theta)};
    const TV vP = w * Turned(pin);
    // The crank turns at a constant speed, so its pin has only the acceleration towards the
    // centre.
    const TV aP = (-w * w) * pin;
    const double w3 = Dot(vP, Turned(e)) / r;
    const double vRel = Dot(vP, e);
    // Along the slot the pin's acceleration is aRel - w3 * w3 * r; the centripetal part is added
    // back to leave the sliding alone.
    const double aRel = Dot(aP, e) + w3 * w3 * r;
    // Across the slot the pin's acceleration is e3 * r + 2 * w3 * vRel, so the Coriolis part is
    // taken off before dividing.
    const double e3 = (Dot(aP, Turned(e)) - 2 * w3 * vRel) / r;
    const TV B = pivot + l2 * e;
    const TV vB = (w3 * l2) * Turned(e);
    const TV aB = (-w3 * w3 * l2) * e + (e3 * l2) * Turned(e);
    // l22 is signed: -1 in the second case puts the point on the other side of the pivot from the
    // pin.
    const TV vS = (w3 * l22) * Turned(e);
    const TV aS = (-w3 * w3 * l22) * e + (e3 * l22) * Turned(e);
    const double lambda = lambdaDeg * Pi / 180;
    const TV u{std::cos(lambda), std::sin(lambda)};
    const TV n = Turned(u);
    const TV rel = B - TV{0, d};
    const double h = Dot(rel, n);
    // From the foot of the perpendicular dropped from B, C lies further along u; the minus root
    // would be the other assembly. With l3 = 10 and h = 6 the offset is 8. When h is longer than
    // l3 the root is NaN, so the caller skips unassembled rows.
    const TV C = TV{0, d} + (Dot(rel, u) + std::sqrt(l3 * l3 - h * h)) * u;
    const TV bc = C - B;
    // C may not leave the guide, so the part of its velocity along n must vanish, which fixes w4.
    // The divisor equals the root in C's formula and is zero when the rod stands square to the
    // guide.
    const double w4 = -Dot(vB, n) / Dot(Turned(bc), n);
    const TV vC = vB + w4 * Turned(bc);
    // C's acceleration without the e4 term; the same condition along n then gives e4.
    const TV aN = aB + (-w4 * w4) * bc;
    const double e4 = -Dot(aN, n) / Dot(Turned(bc), n);
    const TV aC = aN + e4 * Turned(bc);
    // Brings the angle into 0 to 360: -90 becomes 270. The rod's angle below keeps the -180 to 180
    // of atan2.
    double thetaDeg = std::fmod(theta * 180 / Pi + 360, 360.0);
    const double m = metres;
    // The order must follow the header, since the test pairs values by index. Lengths are scaled
    // by m and angular values are not. vC and aC keep their sign along u, and the halves give the
    // middle of l22 and of the rod.
    return {w,
            m * Size(vP),
            m * Size(aP),
            thetaDeg,
            w3,
            e3,
            m * vRel,
            m * aRel,
            2 * w3 * vRel * m,
            m * Size(vB),
            m * Size(aB),
            std::atan2(bc.y, bc.x) * 180 / Pi,
            w4,
            e4,
            m * std::fabs(w4) * std::fabs(l3),
            m * Dot(vC, u),
            m * Dot(aC, u),
            m * Size(0.5 * vS),
            m * Size(0.5 * aS),
            m * Size(0.5 * (vB + vC)),
            m * Size(0.5 * (aB + aC))};
}

TEST(KinematicsTable, AgreesWithTheProjections) {
    struct TCase {
        std::vector<std::string> args;
        double a, b, d, lambdaDeg, l1, l2, l3, l22, rpm, metres;
    };
    // The numbers repeat the options beside them and must change together. The first case passes
    // no options, so it also pins the tool's defaults.
    const TCase cases[] = {
        {{}, 5, 1, -10, 55, 2, 2, 9, 8, 60, 1},
        {{"--rpm", "120", "--unit", "mm", "--Ca=-2", "--Cb=1.5", "--Cd=4", "--Clambda=-10",
          "--CL1=3.5", "--CL2=6", "--CL3=10", "--CL22=-1"},
         -2,
         1.5,
         4,
         -10,
         3.5,
         6,
         10,
         -1,
         120,
         0.001},
        {{"--rpm", "33", "--unit", "cm", "--Ca=0", "--Cb=6", "--Cd=-2", "--Clambda=0", "--CL1=1.5",
          "--CL2=9", "--CL3=7", "--CL22=10"},
         0,
         6,
         -2,
         0,
         1.5,
         9,
         7,
         10,
         33,
         0.01},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"--kinematics", "--every", "15"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TToolRun run = RunTool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        // 360 / 15 = 24 angles and the header.
        ASSERT_EQ(run.lines.size(), 25u);
        EXPECT_EQ(run.lines[0],
                  "phi_deg,omega1,v_P,a_P,theta_deg,omega3,eps3,v_rel,a_rel,a_cor,v_B,"
                  "a_B,eps_deg,omega4,eps4,v_CB,v_C,a_C,v_S3,a_S3,v_S4,a_S4");
        // Counts the rows really compared, so that a run of empty rows cannot pass.
        int compared = 0;
        for (std::size_t row = 1; row < run.lines.size(); ++row) {
            const std::vector<std::string> cells = Cells(run.lines[row]);
            ASSERT_EQ(cells.size(), 22u) << run.lines[row];
            if (cells[1].empty())
                continue;
            ++compared;
            const double phiDeg = std::stod(cells[0]);
            // The window stores its reals as singles: the calculation takes the stored values.
            const auto f = [](double x) { return static_cast<double>(static_cast<float>(x)); };
            // The single holds radians, so rounding comes after the conversion: 55 is exact as a
            // single but its radians are not. The result goes back to degrees for ByProjections.
            const auto radiansStored = [](double deg) {
                return static_cast<double>(static_cast<float>(deg * (Pi / 180))) * 180 / Pi;
            };
            const std::vector<double> expected =
                ByProjections(f(c.a), f(c.b), f(c.d), radiansStored(c.lambdaDeg), f(c.l1), f(c.l2),
                              f(c.l3), f(c.l22), phiDeg, c.rpm, c.metres);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                const double got = std::stod(cells[k + 1]);
                // Relative, with a small floor for the values that pass through zero.
                EXPECT_NEAR(got, expected[k], 1e-6 * (std::fabs(expected[k]) + 1e-3 * c.metres))
                    << "phi " << phiDeg << " column " << k + 1 << " " << run.lines[row];
            }
        }
        EXPECT_GE(compared, 20);
    }
}

TEST(KinematicsTable, UnassembledRowsKeepOnlyTheAngle) {
    const TToolRun run = RunTool({"--kinematics", "--CL3=3"});
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(run.lines.size(), 361u);
    for (std::size_t i = 1; i < run.lines.size(); ++i)
        ASSERT_EQ(Cells(run.lines[i]).size(), 22u) << run.lines[i];
    const int empty = UnassembledRows(run.lines);
    // Both bounds matter: with this rod some angles must fail to assemble and others must succeed.
    EXPECT_GT(empty, 0);
    EXPECT_LT(empty, 360);
}

TEST(KinematicsTable, BadFieldOrOptionNamesItself) {
    struct TCase {
        std::vector<std::string> args;
        int code;
        std::string named;
    };
    // A field whose text is no number ends with 1, a bad option with 2.
    const TCase cases[] = {
        {{"--kinematics", "--CL3=abc"}, 1, "(CL3): «abc»"},
        {{"--kinematics", "--unit", "km"}, 2, "--unit"},
        {{"--kinematics", "--every", "0"}, 2, "--every"},
        {{"--plans", "plans.png"}, 2, "--phi"},
        {{"--plans", "plans.gif", "--phi", "10"}, 2, "--plans"},
        {{"--plans", "plans.png", "--phi", "x"}, 2, "--phi"},
    };
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(run.lines.empty());
    }
}

TEST(KinematicsTable, PlansWriteTheSheet) {
    QTemporaryDir dir;
    for (const char* name : {"plans.png", "plans.svg", "plans.pdf"}) {
        const std::string file = dir.filePath(name).toStdString();
        const TToolRun run =
            RunTool({"--plans", file, "--phi", "100", "--rpm", "90", "--unit", "cm", "--CL3=8"});
        ASSERT_EQ(run.code, 0) << run.err;
        QFile written(QString::fromStdString(file));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name;
        // Only a rough sign that something was drawn; the PNG alone has its size in pixels
        // checked.
        EXPECT_GT(written.size(), 1000) << name;
    }
    EXPECT_EQ(QImage(dir.filePath("plans.png")).size(), QSize(1754, 1240));
}

} // namespace
