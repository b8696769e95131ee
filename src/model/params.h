// The parameter set read from the window's fields and the motion state of the linkage.
// One program-wide instance of each lives from start-up to the end; nothing resets them.
#pragma once

// Stored reals are single precision; all are 0 at start-up.
struct TRichagParams {
    float Step = 0;   // phase increment per step: Speed / NPeriod
    float a = 0;      // x of the lever's pivot A relative to the crank centre O
    float b = 0;      // y of the pivot A
    float d = 0;      // y-axis intercept of the slider's guide
    float Lambda = 0; // inclination of the guide, radians
    float Fi0 = 0;    // initial crank angle, radians
    float L1 = 0;     // crank length O-P
    float L2 = 0;     // lever length A-B
    float L3 = 0;     // rod length B-C
    float L22 = 0;    // drawn length of the lever A-S
    float Scale = 0;  // pixels per model unit
};

struct TRichagState {
    float Fi = 0;       // crank phase; excludes Fi0 between steps, includes it while solving
    bool Ready = true;  // false while a step is in progress
    float Psi0 = 0;     // lever's reference angle; 0 or NaN means not latched yet
    float Eps0 = 0;     // rod's reference angle; 0 or NaN means not latched yet
};

extern TRichagParams RichagParams;
extern TRichagState RichagState;
