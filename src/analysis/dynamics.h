// The dynamics sheet: reduced quantities at the crank, the energy of a turn under a constant
// driving moment, and the flywheel for a coefficient of fluctuation delta.
//
// Definitions (omega1 = 2 pi n / 60 the nominal crank speed; phi the crank angle from the x axis):
// - reduced moment of inertia J_r(phi) = sum over links of (m_i v_Si^2 + J_i omega_i^2) / omega1^2;
// - reduced moment of the given forces (gravity and the useful resistance, no inertia)
//   M_r(phi) = sum of (force . velocity) / omega1, positive where it drives;
// - the constant driving moment M_d does the turn's work: the integral of M_d + M_r over a turn
//   is zero; dT(phi) = integral from 0 to phi of (M_d + M_r);
// - the flywheel J_fw: the smallest J_fw >= 0 such that the steady motion with kinetic energy
//   T(phi) = T0 + dT(phi) and crank speed omega(phi) = sqrt(2 T(phi) / (J_fw + J_r(phi))), T0 such
//   that (omega_max + omega_min) / 2 = omega1, has (omega_max - omega_min) / omega1 <= delta;
// - the course's approximation: dT_I = dT - J_r omega1^2 / 2 and
//   J_fw_approx = (max dT_I - min dT_I) / (omega1^2 delta).
//
// How the figures reach 1e-6 relative: the turn is cut at the angles where M_r has a kink (where
// the slider stops and the resistance comes on or off), each piece into cells of at most half a
// degree, and M_r is integrated over each cell by five-point Gauss-Legendre quadrature (error far
// below 1e-9 on a smooth half degree). Between the cells' ends, dT and J_r are cubic Hermite
// interpolants of their exact values and slopes (M_d + M_r and dJ_r/dphi from the exact
// derivatives), good to about 1e-10. Extremes are found at the cells' ends and refined by
// bisection on the sign of the slope inside the cell. T0 (the mean speed) and J_fw (the
// fluctuation) are found by bracketed root searches (regula falsi, Illinois variant, falling back
// to bisection) to 1e-13 relative; both functions are monotonic in their unknown.
#pragma once

#include "analysis/forces.h"

#include <array>
#include <functional>
#include <vector>

struct TDynamicsSummary {
    double Md = 0;
    double DTMin = 0, DTMax = 0;
    double JrMin = 0, JrMax = 0;
    double Jfw = 0;                    // exact
    double JfwApprox = 0;              // the course's approximation
    double OmegaMin = 0, OmegaMax = 0; // with Jfw
    double T0 = 0;                     // kinetic energy at phi = 0 with Jfw, J
};

// The reduced quantities at one crank angle: J_r, its slope dJ_r/dphi, M_r.
struct TReducedPoint {
    double Jr = 0;
    double DJr = 0;
    double Mr = 0;
};

// A whole turn's reduced quantities, as functions of the crank angle in [0, 2 pi]: smooth except
// for kinks of M_r at the angles Kinks and steps of M_r (where the resistance's diagram turns or
// steps) at the angles Steps (radians, inside the turn).
struct TReducedTurn {
    std::function<TReducedPoint(double)> At;
    std::vector<double> Kinks;
    std::vector<double> Steps;
};

// One row of the turn's table.
struct TDynamicsRow {
    double Jr = 0;           // kg m^2
    double Mr = 0;           // N m
    double Md = 0;           // N m
    double DT = 0;           // J
    double Omega = 0;        // rad/s, with the flywheel
    double OmegaWithout = 0; // rad/s, without a flywheel (NaN where no steady motion exists)
};

// The dynamics of a turn: the summary at construction, rows at any angle afterwards.
class TDynamics {
public:
    // Throws an Exception (message in Russian) when delta is not in (0, 1) or omega1 is not
    // positive.
    TDynamics(TReducedTurn turn, double omega1, double delta);
    const TDynamicsSummary& Summary() const { return Result; }
    TDynamicsRow At(double phi) const;
    // dT_I = dT - J_r omega1^2 / 2 at a crank angle: the approximation's energy of the flywheel.
    double DTI(double phi) const;
    double T0Without() const { return WithoutT0; }

    struct TNode {
        double Phi, Jr, DJr, Mr, DT;
        double MrBefore; // M_r as the cell before ends here: Mr but at a step
    };

private:
    TReducedTurn Turn;
    double Omega1;
    double Delta;
    std::vector<TNode> Nodes; // the cells' ends, from 0 to 2 pi
    TDynamicsSummary Result;
    double WithoutT0 = 0; // NaN when no steady motion exists without a flywheel
    double DTExact(double phi) const;
};

// The reduced quantities of the linkage, for a force analysis (its masses, resistance, gravity,
// speed and unit). Throws an Exception (message in Russian) when the linkage cannot be assembled
// somewhere in the turn.
TReducedTurn ReducedTurn(const TForceAnalysis& forces);
TReducedPoint ReducedAt(const TForceAnalysis& forces, double phi);

// Throws an Exception (message in Russian) when the turn cannot be completed or delta is not in
// (0, 1).
TDynamicsSummary DynamicsSummary(const TLinkageDims& dims, const TForceParams& params, double rpm,
                                 TLengthUnit unit, double delta);
TDynamics LinkageDynamics(const TLinkageDims& dims, const TForceParams& params, double rpm,
                          TLengthUnit unit, double delta);

// The energy-mass diagram of a turn: dT against J_r at every `everyDeg` degrees from 0 to 360,
// and the tangents T0 + dT = omega^2 / 2 (J_fw + J_r) at the extreme speeds, each drawn over the
// curve's span of J_r and only where dT stays within the diagram's height (the curve's span of dT
// and as much again either side). The dynamics window plots it and the note draws it.
struct TEnergyMassPoint {
    double Jr = 0;
    double DT = 0;
};
struct TEnergyMassDiagram {
    std::vector<TEnergyMassPoint> Curve;
    // At omega_max and at omega_min: the two ends, or none where the line misses the diagram.
    std::array<std::vector<TEnergyMassPoint>, 2> Tangents;
    double DTLow = 0, DTHigh = 0; // the height the tangents stay within
};
TEnergyMassDiagram EnergyMassDiagram(const TDynamics& dynamics, double everyDeg);
