// The flywheel made as a solid steel disc, by the course's rule: a disc of diameter D and width b
// has the mass m = rho pi D^2 b / 4 and the moment of inertia J = m D^2 / 8. The course takes the
// width as a share of the diameter, b = psi D (psi about 0.1 to 0.3), which fixes D for a given J:
// D = (32 J / (pi rho psi))^(1/5). A diameter chosen by hand fixes the width instead.
#pragma once

// The density of steel, kg/m^3.
constexpr double SteelDensity = 7800;
// The width of the disc over its diameter, psi = b / D, that the disc is offered with.
constexpr double DefaultDiscWidthRatio = 0.2;

// A solid disc: diameter and width in metres, mass in kilograms.
struct TDisc {
    double Diameter = 0;
    double Width = 0;
    double Mass = 0;
};

// The disc of diameter d (m) with the moment of inertia j (kg m^2): its width follows from j.
TDisc SteelDisc(double j, double diameter);
// The disc of the moment of inertia j (kg m^2) whose width is psi times its diameter; all zero
// when j is zero.
TDisc SteelDiscOfWidthRatio(double j, double psi);
