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

// The coefficient of fluctuation delta of the crank's speed: at least this, and below 1. The
// flywheel's exact fluctuation is found from speeds rounded to about 1e-16 of omega1, so its
// moment of inertia holds about 1e-16 / delta of its size: below 1e-6 the figure would lose the
// digits the course reads (at 1e-17 it came out half the right one, at 1e-307 infinite). Far
// below any flywheel of the course (a few hundredths).
constexpr double MinFluctuation = 1e-6;
constexpr double MaxFluctuation = 1; // refused itself

constexpr bool FluctuationAccepted(double delta) {
    return delta >= MinFluctuation && delta < MaxFluctuation;
}

// True for an n inside the rule (NaN is refused: every comparison with it is false).
constexpr bool CrankSpeedAccepted(double rpm) {
    return rpm >= MinCrankSpeed && rpm <= MaxCrankSpeed;
}
