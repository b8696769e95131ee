// The one rule for the crank speed n and for the force sheet's given values, wherever a user gives
// them: every window, every mode of the table tool, a dimension set and a class's ranges.
//
// The crank always turns toward growing phi (counterclockwise in the model's axes, as the window
// animates it); n says only how fast. Below 0.01 rpm the powers of omega that the dynamics takes
// underflow; above 1e6 rpm no linkage of the course runs.
#pragma once

constexpr double MinCrankSpeed = 0.01; // rpm
constexpr double MaxCrankSpeed = 1e6;  // rpm
constexpr double DefaultCrankSpeed = 60;

// Masses, moments of inertia and the resistance: 0 up to this wherever they are given. Far above
// any linkage of the course, and low enough that the energies of a turn at the fastest crank stay
// finite (beyond it the dynamics overflowed and said the crank could not turn round).
constexpr double MaxGivenValue = 1e9;

// True for an n inside the rule (NaN is refused: every comparison with it is false).
constexpr bool CrankSpeedAccepted(double rpm) {
    return rpm >= MinCrankSpeed && rpm <= MaxCrankSpeed;
}
