// The parameter set read from the window's fields and the motion state of the linkage, and the
// model that holds one of each. The window owns the program's one model for its whole life;
// every other computation (the table tool, an exported turn, a test) works on a model of its own.
#pragma once

#include "core/fpu.h"

// Stored reals are single precision; all are 0 at start-up.
struct TRichagParams {
    Single Step;   // phase increment per step: Speed / NPeriod
    Single a;      // x of the lever's pivot A relative to the crank centre O
    Single b;      // y of the pivot A
    Single d;      // y-axis intercept of the slider's guide
    Single Lambda; // inclination of the guide, radians
    Single Fi0;    // initial crank angle, radians
    Single L1;     // crank length O-P
    Single L2;     // lever length A-B
    Single L3;     // rod length B-C
    Single L22;    // drawn length of the lever A-S
    Single Scale;  // pixels per model unit
};

struct TRichagState {
    Single Fi;         // crank phase; excludes Fi0 between steps, includes it while solving
    bool Ready = true; // false while a step is in progress
    Single Psi0;       // lever's reference angle; 0 or NaN means not latched yet
    Single Eps0;       // rod's reference angle; 0 or NaN means not latched yet
};

struct TRichagModel {
    TRichagParams Params;
    TRichagState State;
};
