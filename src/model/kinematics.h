// The linkage solved for one crank phase: joints in model units and on the picture.
#pragma once

#include "model/params.h"

#include <cstdint>

// A pixel of the picture: x to the right, y downward, from the top-left corner.
struct TScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TScreenPoint&, const TScreenPoint&) = default;
};

// One solved linkage, made afresh on every step.
struct TRichagScene {
    TScreenPoint O; // crank centre
    TScreenPoint A; // lever pivot
    TScreenPoint P; // crank pin
    TScreenPoint B; // rod joint on the lever
    TScreenPoint S; // drawn end of the lever
    TScreenPoint C; // slider
    Single theta;   // lever direction
    Single Bx;      // model x of B
    Single By;      // model y of B
    Single mu;      // angle between rod and guide
    Single eps;     // rod direction
};

// Solves the linkage at state.Fi on a picture of the given size, latching state.Psi0 and
// state.Eps0 while they are 0 or NaN. Division of a non-zero value by zero and a single
// overflow raise their exceptions and end it; latches made before stay. Domain errors of asin
// and sqrt are reported to `reports` and give NaN.
TRichagScene SolveRichag(const TRichagParams& params, TRichagState& state, std::int32_t width,
                         std::int32_t height, IDomainErrorSink& reports);
