// The parameter set read from the window's fields and the motion state of the linkage, and the
// model that holds one of each. The window owns the program's one model for its whole life;
// every other computation (the table tool, an exported turn, a test) works on a model of its own.
#pragma once

#include "core/fpu.h"
#include "model/dimensions.h"

// Stored reals are single precision; all are 0 at start-up. The dimensions as the window's
// fields store them (by the table of dimensions) and the phase increment per step.
struct TRichagParams : TDimensionValues<Single> {
    Single Step; // Speed / NPeriod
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
