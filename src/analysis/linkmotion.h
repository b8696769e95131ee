// Every link's motion at one crank angle: positions, velocities and accelerations of the points
// and the angular velocities and accelerations of the links, exact (carried as jets of the crank
// angle), in SI for the chosen length unit. Axes: model axes, y up, angles counterclockwise from x;
// the crank turns toward growing phi at constant omega1 = 2 pi n / 60. Signs counterclockwise
// positive.
#pragma once

#include "analysis/turn.h"
#include "core/lengthunit.h"
#include "core/planevector.h"

#include <array>
#include <optional>
#include <string_view>

// A point: position (m), velocity (m/s), acceleration (m/s^2).
struct TPointMotion {
    TVec2 Pos, Vel, Acc;
};

// A link's direction (rad), angular velocity (rad/s) and angular acceleration (rad/s^2).
struct TAngularMotion {
    double Angle = 0;
    double Omega = 0;
    double Eps = 0;
};

struct TLinkKinematics {
    double Phi = 0;    // crank angle, radians (Fi0 included)
    double Omega1 = 0; // rad/s
    // Without Assembled nothing below is meaningful (the rod cannot reach the guide, or P is on A).
    // LeverDefined (P off A) alone keeps the crank, the block, the lever and B meaningful; the
    // rod, the slider, S4 and the values of the rod and slider are NaN without Assembled.
    bool Assembled = false;
    bool LeverDefined = false;
    // O the crank centre, A the lever's pivot, P the crank pin, P3 the lever's point under the pin,
    // B the rod joint, S the lever's drawn end, C the slider; S1 the middle of O-P, S3 the middle
    // of A-S, S4 the middle of B-C.
    TPointMotion O, A, P, P3, B, S, C, S1, S3, S4;
    TAngularMotion Crank, Lever, Rod; // links 1, 3 (and the block 2), 4
    // The block's sliding along the slot: VRel = d|AP|/dt (positive when P moves away from A),
    // ARel its derivative, ACor = 2 omega3 VRel; ACorVec is VRel's direction turned by 90 degrees
    // in the sense of omega3, of length |ACor|.
    double VRel = 0;
    double ARel = 0;
    double ACor = 0;
    TVec2 ACorVec;
    double VC = 0;  // ds/dt along u, signed
    double AC = 0;  // d2s/dt2 along u, signed
    double VCB = 0; // |omega4| |L3|
};

TLinkKinematics LinkKinematicsAt(const TLinkageDims& dims, double phi, double rpm,
                                 TLengthUnit unit);
