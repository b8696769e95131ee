// The kinetostatic analysis (force sheet) of the linkage at one crank angle: inertia forces, the
// reactions of every pair by the group method, the balancing moment on the crank, and the same
// moment a second way by the Zhukovsky lever (virtual power).
//
// Conventions: the links, points and axes of the link kinematics; centres of mass S1 (middle of
// O-P), S2 = P, S3 (middle of A-S), S4 (middle of B-C), S5 = C. Pairs are frictionless. The
// inertia force of a link is -m a at its centre of mass, its inertia moment -J eps. Gravity, when
// on, is g = 9.81 m/s^2 along -y. The useful resistance F acts on the slider along the guide
// against its velocity during the working stroke only, by the diagram of useful resistance: F's
// share at the share of the working stroke the slider has covered. The balancing moment M_b is the
// moment the drive applies to the crank, counterclockwise positive (the sense of the crank's
// rotation).
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/resistancediagram.h"
#include "analysis/turn.h"

#include <array>
#include <string>

enum class TWorkingStroke { Slow, Increasing, Decreasing };

constexpr double GravityAcceleration = 9.81; // m/s^2

struct TForceParams {
    std::array<double, 5> Mass{};  // m1..m5, kg
    double J1 = 0, J3 = 0, J4 = 0; // kg m^2 about S1, S3, S4
    double Resistance = 0;         // F, N
    bool Gravity = true;           // g = 9.81 m/s^2 along -y
    TWorkingStroke Working = TWorkingStroke::Slow;
    TResistanceDiagram Diagram; // empty: full F over the whole working stroke

    bool operator==(const TForceParams&) const = default;
};

// The sense of the slider's motion along its guide on the working stroke: +1 where s grows, -1
// where it falls. The slow stroke is the one of the larger crank angle (s growing on a tie).
// The other stroke is the idle one.
int WorkingStrokeSense(TWorkingStroke working, const TTurnFigures& figures);
// The crank angles of the working and the idle stroke, degrees.
double WorkingStrokeAngle(TWorkingStroke working, const TTurnFigures& figures);
double IdleStrokeAngle(TWorkingStroke working, const TTurnFigures& figures);

// The mass per metre of the crank, the lever (as drawn, A-S) and the rod in the defaults, kg/m.
constexpr double DefaultMassPerMetre = 20;

// Defaults from the dimensions: the crank, the lever (A-S) and the rod weigh DefaultMassPerMetre
// per metre of their length, the block half the crank and the slider as much as the rod;
// J = m l^2 / 12 for the three bars; the resistance ten times the slider's weight; gravity on;
// the slow stroke working.
TForceParams DefaultForceParams(const TLinkageDims& dims, TLengthUnit unit);

struct TForceResult {
    bool Assembled = false;
    double Fpc = 0; // the resistance's magnitude at this angle, N
    double R01 = 0, R12 = 0, R23 = 0, R03 = 0, R34 = 0, R45 = 0, R05 = 0; // N
    double Mb = 0;          // N m, counterclockwise positive, the moment the drive applies
    double MbZhukovsky = 0; // the same by the Zhukovsky lever
};

// Every force of the sheet at one angle, as vectors (N) at their points (m), for drawing and
// for checking each link's balance. Rij is the force of link i on link j (0 the frame).
struct TForceDetail {
    TLinkKinematics Kin;
    // The given forces of links 1..5 (index 0..4) at S1, P, S3, S4, C: gravity and inertia.
    std::array<TVec2, 5> Gravity{};
    std::array<TVec2, 5> Inertia{};
    std::array<TVec2, 5> At{};
    double InertiaMoment1 = 0, InertiaMoment3 = 0, InertiaMoment4 = 0; // N m
    TVec2 Resistance;                                                  // on the slider at C
    TVec2 R01;                                                         // at O
    TVec2 R12;                                                         // at P
    TVec2 R23;                                                         // at P, normal to the slot
    TVec2 R03;                                                         // at A
    TVec2 R34;                                                         // at B
    TVec2 R45;                                                         // at C
    TVec2 R05;                                                         // at C, normal to the guide
    double Mb = 0;
    double MbZhukovsky = 0;
};

// The forces of one turn's worth of angles share what depends on the dimensions alone (the
// working stroke's sense); build one and ask it at any angle (radians, Fi0 included).
class TForceAnalysis {
public:
    TForceAnalysis(const TLinkageDims& dims, const TForceParams& params, double rpm,
                   TLengthUnit unit);
    TForceResult At(double phi) const;
    // Nothing of the detail is meaningful unless Kin.Assembled.
    TForceDetail Detail(double phi) const;

    // Why the forces of this linkage are not figured at all, or empty. Where the crank's pin
    // passes through the lever's pivot A, the lever turns half round at once: its angular
    // velocity and acceleration, and so every force, have no finite value near there. Then every
    // angle is answered as unassembled (At and Detail), and the reason is this text.
    const std::string& Refusal() const { return RefusalText; }

    // +1 when the resistance works while s grows, -1 while it falls. The slow stroke is the one
    // that takes the larger crank angle; where the turn has no two whole strokes (the linkage
    // comes apart) or both take 180 degrees, it is the stroke with s growing.
    int WorkingSense() const { return Sense; }
    // The resistance on the slider at a given motion: against the velocity on the working stroke,
    // zero on the idle stroke and where the slider stands still; F's share by the diagram.
    TVec2 ResistanceOn(const TLinkKinematics& kin) const;
    // The share of the working stroke covered at this crank angle (0 at its start, 1 at its end),
    // on either stroke; the slider's position (model units) at a share of the working stroke.
    double StrokeShare(double phi) const;
    double PositionAtShare(double share) const;
    TLinkKinematics Kinematics(double phi) const;
    const TForceParams& Params() const { return Given; }
    const TLinkageDims& Dims() const { return LinkageDims; }
    double Omega1() const;

private:
    TLinkageDims LinkageDims;
    TForceParams Given;
    double Rpm;
    TLengthUnit Unit;
    int Sense = 1;
    double SMin = 0, SMax = 0; // the slider's extremes, model units
    TVec2 GuideDir;
    std::string RefusalText;
};
