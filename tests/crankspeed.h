// The crank's speed as the tests work it out, apart from the program: n revolutions a minute turn
// the crank at 2 pi n / 60 radians a second, and at that steady speed the slider's velocity is
// it times ds/dphi and its acceleration its square times d2s/dphi2.
#pragma once

#include <numbers>

inline double CrankSpeedOf(double rpm) {
    return 2 * std::numbers::pi * rpm / 60;
}

struct TSliderMotion {
    double V;
    double A;
};

inline TSliderMotion SliderMotionOf(double rpm, double ds, double d2s) {
    const double omega = CrankSpeedOf(rpm);
    return {omega * ds, omega * omega * d2s};
}
