// A value with its first and second derivatives by the crank angle: the chain rule carried along
// every operation, so the derivatives are exact up to rounding. With the crank turning at a
// constant omega, d/dt = omega d/dphi and d2/dt2 = omega^2 d2/dphi2.
#pragma once

#include <cmath>

struct TJet {
    double v = 0;
    double d1 = 0;
    double d2 = 0;
};

inline TJet operator+(TJet f, TJet g) {
    return {f.v + g.v, f.d1 + g.d1, f.d2 + g.d2};
}
inline TJet operator-(TJet f, TJet g) {
    return {f.v - g.v, f.d1 - g.d1, f.d2 - g.d2};
}
inline TJet operator-(TJet f) {
    return {-f.v, -f.d1, -f.d2};
}
inline TJet operator*(double k, TJet f) {
    return {k * f.v, k * f.d1, k * f.d2};
}
inline TJet operator*(TJet f, TJet g) {
    return {f.v * g.v, f.d1 * g.v + f.v * g.d1, f.d2 * g.v + 2 * f.d1 * g.d1 + f.v * g.d2};
}
inline TJet operator+(TJet f, double k) {
    return {f.v + k, f.d1, f.d2};
}
inline TJet Constant(double k) {
    return {k, 0, 0};
}
inline TJet Sin(TJet f) {
    const double s = std::sin(f.v);
    const double c = std::cos(f.v);
    return {s, c * f.d1, c * f.d2 - s * f.d1 * f.d1};
}
inline TJet Cos(TJet f) {
    const double s = std::sin(f.v);
    const double c = std::cos(f.v);
    return {c, -s * f.d1, -s * f.d2 - c * f.d1 * f.d1};
}
inline TJet Sqrt(TJet f) {
    const double r = std::sqrt(f.v);
    return {r, f.d1 / (2 * r), f.d2 / (2 * r) - f.d1 * f.d1 / (4 * r * r * r)};
}
// The direction of the vector (x, y).
inline TJet Atan2(TJet y, TJet x) {
    const double len2 = x.v * x.v + y.v * y.v;
    const double num = x.v * y.d1 - y.v * x.d1;
    const double dnum = x.v * y.d2 - y.v * x.d2;
    const double dlen2 = 2 * (x.v * x.d1 + y.v * y.d1);
    return {std::atan2(y.v, x.v), num / len2, (dnum * len2 - num * dlen2) / (len2 * len2)};
}
