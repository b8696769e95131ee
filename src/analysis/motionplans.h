// The plans of velocities and accelerations as the graphical method builds them: from the
// positions alone, each vector equation of the construction solved as the intersection of two
// lines drawn through known points in known directions, the unknown magnitudes read off the
// closed polygon. Nothing here takes a derivative, so the plans check the exact calculus of
// linkmotion and are checked by it.
//
// Velocities (pole p, m/s):
//   p-p1   the crank pin, omega1 L1 across O-P;
//   p-p3   the lever's point under the pin, across A-P, where v_P3 = v_P1 + v_rel meets it,
//          v_rel (p3-p1) along the slot;
//   p-b    by similarity on the lever (pb / pp3 = AB / AP), p-s likewise for its drawn end S;
//   p-c    along the guide, where v_C = v_B + v_CB meets it, v_CB (b-c) across B-C.
// Accelerations (pole pi, m/s^2):
//   pi-p1  the crank pin, omega1^2 L1 toward O;
//   pi-n3  the normal part of the lever's point, omega3^2 |AP| toward A;
//   n3-p3  its tangential part, across A-P;  p3-k the Coriolis acceleration 2 omega3 x v_rel;
//   k-p1   the relative sliding along the slot (a_P1 = a_n3 + a_t3 + a_cor + a_rel closes);
//   pi-b   by similarity;  b-n4 C about B, normal, omega4^2 L3 toward B;  n4-c tangential,
//          across B-C;  pi-c along the guide (a_C = a_B + a_n4 + a_t4 closes).
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/turn.h"

struct TVelocityPlan {
    // Ends of the vectors from the pole p (which is the origin), m/s.
    TVec2 P1, P3, B, S, C, S1, S3, S4;
    double Omega3 = 0; // from p-p3 and |AP|, signed counterclockwise
    double VRel = 0;   // p3-p1 along the slot, positive away from A
    double Omega4 = 0; // from b-c and |BC|
    double VCB = 0;    // |b-c|
    double VC = 0;     // p-c along u, signed
};

struct TAccelerationPlan {
    // Ends of the vectors from the pole pi (the origin), m/s^2.
    TVec2 P1, N3, P3, K, B, S, N4, C, S1, S3, S4;
    double Eps3 = 0; // from n3-p3 and |AP|
    double ACor = 0; // 2 omega3 v_rel, signed as v_rel
    double ARel = 0; // k-p1 along the slot, positive away from A
    double Eps4 = 0; // from n4-c and |BC|
    double AC = 0;   // pi-c along u, signed
};

struct TMotionPlans {
    double Phi = 0;    // crank angle, radians
    double Omega1 = 0; // rad/s
    // Without Assembled there are no plans (the rod cannot reach the guide, or P is on A).
    bool Assembled = false;
    // The plan of positions the plans are built on, metres.
    TVec2 O, A, P, B, S, C;
    double Theta = 0; // lever direction, radians
    double Eps = 0;   // rod direction from B to C, radians
    TVelocityPlan V;
    TAccelerationPlan Acc;
};

TMotionPlans BuildMotionPlans(const TLinkageDims& dims, double phi, double rpm, TLengthUnit unit);
