// The flywheel's steel disc from its moment of inertia: by a chosen diameter or by the course's
// width ratio.
#include "analysis/flywheeldisc.h"

#include <cmath>
#include <numbers>

TDisc SteelDisc(double j, double diameter) {
    TDisc disc;
    disc.Diameter = diameter;
    disc.Mass = 8 * j / (diameter * diameter);
    disc.Width = disc.Mass / (SteelDensity * std::numbers::pi * diameter * diameter / 4);
    return disc;
}

TDisc SteelDiscOfWidthRatio(double j, double psi) {
    if (!(j > 0))
        return {}; // no flywheel needed: no disc
    // J = rho pi psi D^5 / 32.
    return SteelDisc(j, std::pow(32 * j / (std::numbers::pi * SteelDensity * psi), 0.2));
}
