#include "analysis/motionplans.h"

#include "analysis/linkmotion.h"
#include "analysis/turn.h"

#include <cmath>

namespace {

// Where the line through `from` along `along` meets the line through `to` along `across`: the
// point from + t along = to + r across.
TVec2 Meet(TVec2 from, TVec2 along, TVec2 to, TVec2 across) {
    const double t = Cross(to - from, across) / Cross(along, across);
    return from + t * along;
}

} // namespace

TMotionPlans BuildMotionPlans(const TLinkageDims& dims, double phi, double rpm, TLengthUnit unit) {
    TMotionPlans plans;
    plans.Phi = phi;
    plans.Omega1 = CrankOmega(rpm);
    const TPose pose = PoseAt(dims, phi);
    plans.Assembled = pose.Assembled;
    if (!plans.Assembled)
        return plans;

    // The plan of positions in metres.
    const double m = MetresPerUnit(unit);
    const double w1 = plans.Omega1;
    plans.A = {m * dims.a, m * dims.b};
    plans.P = {m * pose.P.x, m * pose.P.y};
    plans.B = {m * pose.B.x, m * pose.B.y};
    plans.C = {m * pose.C.x, m * pose.C.y};
    plans.Theta = pose.Theta;
    plans.Eps = pose.Eps;
    const TVec2 op = plans.P - plans.O;
    const TVec2 ap = plans.P - plans.A;
    const double apLength = std::hypot(ap.x, ap.y);
    const TVec2 slot = (1 / apLength) * ap;
    plans.S = plans.A + (m * dims.L22) * slot;
    const TVec2 bc = plans.C - plans.B;
    const TVec2 u{std::cos(dims.Lambda), std::sin(dims.Lambda)};

    // Velocities: v_P3 (across A-P) = v_P1 + v_rel (along A-P).
    TVelocityPlan& v = plans.V;
    v.P1 = w1 * Turned(op);
    v.P3 = Meet({0, 0}, Turned(ap), v.P1, ap);
    v.Omega3 = Cross(ap, v.P3) / (apLength * apLength);
    v.VRel = Dot(v.P1 - v.P3, slot);
    v.B = (m * dims.L2 / apLength) * v.P3;
    v.S = (m * dims.L22 / apLength) * v.P3;
    // v_C (along the guide) = v_B + v_CB (across B-C).
    v.C = Meet({0, 0}, u, v.B, Turned(bc));
    v.Omega4 = Cross(bc, v.C - v.B) / Dot(bc, bc);
    v.VCB = std::hypot(v.C.x - v.B.x, v.C.y - v.B.y);
    v.VC = Dot(v.C, u);
    v.S1 = 0.5 * v.P1;
    v.S3 = 0.5 * v.S;
    v.S4 = 0.5 * (v.B + v.C);

    // Accelerations: a_P1 = a_n3 + a_t3 (across A-P) + a_cor + a_rel (along A-P).
    TAccelerationPlan& a = plans.Acc;
    const TVec2 vRel = v.P1 - v.P3;
    a.P1 = (-w1 * w1) * op;
    a.N3 = (-v.Omega3 * v.Omega3) * ap;
    const TVec2 coriolis = (2 * v.Omega3) * Turned(vRel);
    a.P3 = Meet(a.N3, Turned(ap), a.P1 - coriolis, ap);
    a.K = a.P3 + coriolis;
    a.Eps3 = Cross(ap, a.P3 - a.N3) / (apLength * apLength);
    a.ACor = 2 * v.Omega3 * v.VRel;
    a.ARel = Dot(a.P1 - a.K, slot);
    a.B = (m * dims.L2 / apLength) * a.P3;
    a.S = (m * dims.L22 / apLength) * a.P3;
    // a_C (along the guide) = a_B + a_n4 (toward B) + a_t4 (across B-C).
    a.N4 = a.B + (-v.Omega4 * v.Omega4) * bc;
    a.C = Meet({0, 0}, u, a.N4, Turned(bc));
    a.Eps4 = Cross(bc, a.C - a.N4) / Dot(bc, bc);
    a.AC = Dot(a.C, u);
    a.S1 = 0.5 * a.P1;
    a.S3 = 0.5 * a.S;
    a.S4 = 0.5 * (a.B + a.C);
    return plans;
}
