// Angles in the tests: typed in degrees, as the course writes them, and used in radians.
#pragma once

#include <numbers>

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
