// The worked example: the window's default texts on its laid-out picture, stepped three times
// from the start. Its status lines and phases, worked out by hand from the rules.
#pragma once

#include <array>

inline constexpr std::array<const char*, 3> WorkedStatus = {
    "Fi= 1.447 psi0=2.99 eps0.01644 Bx=3.042 By=1.406",
    "Fi= 1.847 psi0=2.99 eps0.01657 Bx=3.027 By=1.329",
    "Fi= 2.247 psi0=2.99 eps0.01686 Bx=3.008 By=1.178",
};

// The stored phase after each of the three steps (Fi0 taken off again).
inline constexpr std::array<float, 3> WorkedPhaseAfter = {0.399999976f, 0.799999952f, 1.20000005f};
