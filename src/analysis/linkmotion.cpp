#include "analysis/linkmotion.h"

#include "analysis/jet.h"
#include "analysis/turn.h"

#include <cmath>
#include <limits>

namespace {

// Marks a quantity that does not exist in this pose. It compares unequal even to itself, so test
// for it with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A point given by the jets of its coordinates: position, and its time derivatives for the crank
// speed omega, all scaled to metres.
TPointMotion PointOf(const TJet& x, const TJet& y, double omega, double metres) {
    // Each derivative by the angle brings one factor omega, and lengths bring the unit. With omega
    // = 2 and millimetres, d1 is multiplied by 0.002 and d2 by 0.004.
    const double v = omega * metres;
    const double a = omega * omega * metres;
    return {{x.v * metres, y.v * metres}, {x.d1 * v, y.d1 * v}, {x.d2 * a, y.d2 * a}};
}

TPointMotion Middle(const TPointMotion& p, const TPointMotion& q) {
    return {{(p.Pos.x + q.Pos.x) / 2, (p.Pos.y + q.Pos.y) / 2},
            {(p.Vel.x + q.Vel.x) / 2, (p.Vel.y + q.Vel.y) / 2},
            {(p.Acc.x + q.Acc.x) / 2, (p.Acc.y + q.Acc.y) / 2}};
}

// Angles have no length in them, so the unit plays no part here.
TAngularMotion AngularOf(const TJet& angle, double omega) {
    return {angle.v, omega * angle.d1, omega * omega * angle.d2};
}

TPointMotion NoPoint() {
    return {{NaN, NaN}, {NaN, NaN}, {NaN, NaN}};
}

} // namespace

TLinkKinematics LinkKinematicsAt(const TLinkageDims& dims, double phi, double rpm,
                                 TLengthUnit unit) {
    const double metres = MetresPerUnit(unit);
    const double omega = CrankOmega(rpm);
    const TPoseJets jets = PoseJetsAt(dims, phi);

    TLinkKinematics k;
    k.Phi = phi;
    k.Omega1 = omega;
    k.LeverDefined = jets.LeverDefined;
    k.Assembled = jets.Assembled;
    // O and A do not move: constant jets have zero derivatives, which gives zero velocity and
    // acceleration.
    k.O = PointOf(Constant(0), Constant(0), omega, metres);
    k.A = PointOf(Constant(dims.a), Constant(dims.b), omega, metres);
    k.P = PointOf(jets.Px, jets.Py, omega, metres);
    k.S1 = Middle(k.O, k.P);
    k.Crank = {phi, omega, 0};

    // Filled before the early returns below, so what a return leaves out reads as NaN and not as
    // the default zero, which would look like a link at rest.
    k.P3 = k.B = k.S = k.C = k.S3 = k.S4 = NoPoint();
    k.Lever = k.Rod = {NaN, NaN, NaN};
    k.VRel = k.ARel = k.ACor = k.VC = k.AC = k.VCB = NaN;
    k.ACorVec = {NaN, NaN};
    if (!k.LeverDefined)
        return k;

    // The lever: its direction, and the pin's distance from the pivot along the slot.
    k.Lever = AngularOf(jets.Theta, omega);
    const TJet relX = jets.Px + -dims.a;
    const TJet relY = jets.Py + -dims.b;
    // Sqrt divides by its result when forming derivatives; the return above for an undefined lever
    // keeps a zero reach away from it.
    const TJet reach = Sqrt(relX * relX + relY * relY);
    k.VRel = omega * metres * reach.d1;
    k.ARel = omega * omega * metres * reach.d2;
    // The sign follows both factors: with omega3 = 0.5 and VRel = -2 it is -2, and for a slot
    // along x ACorVec becomes (0, -2).
    k.ACor = 2 * k.Lever.Omega * k.VRel;
    const double ex = std::cos(jets.Theta.v);
    const double ey = std::sin(jets.Theta.v);
    // omega x v_rel, v_rel along the slot: the slot's direction turned a quarter turn.
    k.ACorVec = {-k.ACor * ey, k.ACor * ex};

    // The lever's point under the pin moves with the lever as a rigid body about A.
    const double w3 = k.Lever.Omega;
    const double e3 = k.Lever.Eps;
    const TVec2 ap{k.P.Pos.x - k.A.Pos.x, k.P.Pos.y - k.A.Pos.y};
    k.P3.Pos = k.P.Pos;
    // P3 shares the pin's position but not its velocity: the two differ by the sliding along the
    // slot. The acceleration is the part toward A, w3 squared times the arm, plus the part across
    // it from e3.
    k.P3.Vel = {-w3 * ap.y, w3 * ap.x};
    k.P3.Acc = {-w3 * w3 * ap.x - e3 * ap.y, -w3 * w3 * ap.y + e3 * ap.x};

    k.B = PointOf(jets.Bx, jets.By, omega, metres);
    k.S = PointOf(dims.L22 * Cos(jets.Theta) + dims.a, dims.L22 * Sin(jets.Theta) + dims.b, omega,
                  metres);
    k.S3 = Middle(k.A, k.S);
    if (!k.Assembled)
        return k;

    // The slider on the guide through (0, d) along u.
    const double ux = std::cos(dims.Lambda);
    const double uy = std::sin(dims.Lambda);
    const TJet cx = ux * jets.S;
    const TJet cy = uy * jets.S + dims.d;
    k.C = PointOf(cx, cy, omega, metres);
    // The guide's direction is constant and of unit length, so the derivatives of S are already
    // the signed speed and acceleration along it.
    k.VC = omega * metres * jets.S.d1;
    k.AC = omega * omega * metres * jets.S.d2;
    // Both arguments are differences from B to C, so the angle is the rod's direction seen from B.
    k.Rod = AngularOf(Atan2(cy - jets.By, cx - jets.Bx), omega);
    k.VCB = std::fabs(k.Rod.Omega) * std::fabs(dims.L3) * metres;
    k.S4 = Middle(k.B, k.C);
    return k;
}
