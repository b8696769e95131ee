// The kinematic diagrams of the slider as the course draws them: s(phi) at the course's positions,
// then v(phi) and a(phi) by graphical differentiation, the method of chords.
//
// The method. The s diagram's points at the positions are joined by chords; each chord's slope is
// carried through a pole on the derived diagram's phi axis, at H1 mm to the left of its origin, as
// a ray parallel to the chord, whose ordinate at the origin is H1 times the chord's slope in mm/mm.
// That ordinate, set off at the chord's middle, is the derived value there: the slope of a chord
// is the mean of the derivative over it, which the method refers to the chord's middle. The v
// diagram is the broken line through those points; its chords give a(phi) through the second pole
// at H2 mm in the same way, referred to their middles. A value at a position is read off the broken
// line through the middles.
//
// The scales, as the course writes them, for a phi axis of L mm drawn for the whole turn:
//   mu_phi = 2 pi / L  rad/mm,  mu_t = mu_phi / omega1 = (2 pi / omega1) / L = T / L  s/mm,
//   mu_v = mu_s / (mu_t H1)  (m/s)/mm,  mu_a = mu_v / (mu_t H2)  (m/s^2)/mm.
//
// The method's error, for a smooth s with steps of at most h radians (M3 and M4 the largest
// |d3s/dphi3| and |d4s/dphi4| over the turn):
//   v at a position: |v - v_exact| <= omega1 h^2 M3 / 6 (h^2/24 from the chord, h^2/8 from the
//   reading between two middles);
//   a at a position whose two steps either side are equal: |a - a_exact| <= omega1^2 h^2 M4 / 8.
// For s = sin phi over equal steps the values are known in closed form: a chord's slope at its
// middle is cos times sin(h/2)/(h/2), v at a position cos phi sin(h)/h, a at a position
// -sin phi (sin(h/2)/(h/2))^2.
//
// s is the slider's position along the guide's direction u measured from position 0, so v and a
// carry the signs of v_C and a_C in the kinematics tables.
#pragma once

#include "analysis/positions.h"
#include "analysis/scales.h"
#include "core/lengthunit.h"

#include <optional>
#include <vector>

// A value of a diagram at an angle of the turn (radians from position 0, from 0 below 2 pi).
struct TDiagramPoint {
    double T = 0;
    double Value = 0;
};

// The chords of a closed diagram given at increasing angles within one turn (the last joined to
// the first a turn later): each chord's slope, at its middle, in the first chord's order. At
// least two points.
std::vector<TDiagramPoint> ChordSlopes(const std::vector<TDiagramPoint>& points);
// The broken line through the points of a closed diagram, read at t (any angle; a turn repeats).
double ReadBrokenLine(const std::vector<TDiagramPoint>& points, double t);

// The length of the phi axis for a whole turn, mm: mu_phi = 2 pi / 180 rad/mm, 2 degrees a mm.
constexpr double DiagramLengthMm = 180;
// The room of each diagram's ordinates, mm: s, v and a each fit it from lowest to highest.
constexpr double DiagramHeightMm = 44;

struct TDiagramScales {
    double LengthMm = DiagramLengthMm;
    double MuPhi = 0; // rad/mm
    double MuT = 0;   // s/mm
    double MuS = 0;   // m/mm
    double MuV = 0;   // (m/s)/mm
    double MuA = 0;   // (m/s^2)/mm
    double H1 = 0;    // mm
    double H2 = 0;    // mm
};

// v_C and a_C at a position by the three routes.
struct TDiagramRow {
    TCoursePosition Position;
    double T = 0;      // radians from position 0
    double S = 0;      // m, from position 0 along u
    double VPlans = 0; // by the plan of velocities at the position
    double VDiagrams = 0;
    double VExact = 0;
    double APlans = 0;
    double ADiagrams = 0;
    double AExact = 0;
};

// The difference of a value from the exact one, % of the exact one; NaN where the exact value is
// zero but for rounding, below 1e-9 of `peak` (the largest of its kind: the slider at rest, where
// no percentage exists).
double DifferencePercent(double value, double exact, double peak);

struct TKinematicDiagrams {
    // Without Assembled (the linkage comes apart at a position) there are no diagrams.
    bool Assembled = false;
    double Omega1 = 0;
    double Phi0 = 0; // the crank angle of position 0, radians
    TDiagramScales Scales;
    std::vector<TDiagramRow> Rows;      // a row per position
    double VPeak = 0, APeak = 0;        // the largest |v_C| and |a_C| at the positions, exact
    std::vector<TDiagramPoint> VPoints; // v at the s chords' middles, m/s
    std::vector<TDiagramPoint> APoints; // a at the v chords' middles, m/s^2
};

// The poles (TDiagramPoles, analysis/scales.h) where one is not given: the largest whole 5 mm
// (from MinPoleMm up to MaxPoleMm) at which its diagram fits DiagramHeightMm.
TKinematicDiagrams KinematicDiagrams(const TLinkageDims& dims, TWorkingStroke working,
                                     int positions, double rpm, TLengthUnit unit,
                                     const TDiagramPoles& poles = {});

// The tangent angles to the energy-mass diagram (J_r across at muJ kg m^2/mm, dT up at muE J/mm)
// at the extreme speeds of a coefficient of fluctuation delta, as the course writes them:
//   tan psi_max = (muJ / (2 muE)) omega1^2 (1 + delta),  tan psi_min = (muJ / (2 muE)) omega1^2
//   (1 - delta),
// omega_max^2 = omega1^2 (1 + delta/2)^2 taken as omega1^2 (1 + delta). Degrees.
struct TTangentAngles {
    double MuJ = 0, MuE = 0;
    double PsiMax = 0, PsiMin = 0;
};
TTangentAngles EnergyMassTangents(double muJ, double muE, double omega1, double delta);
// The course's round muJ and muE for an energy-mass diagram of those spans (kg m^2 across, J up)
// drawn in a square of `sideMm`.
struct TEnergyMassScales {
    double MuJ = 0, MuE = 0;
};
TEnergyMassScales OfferedEnergyMassScales(double jSpan, double eSpan, double sideMm = 100);
