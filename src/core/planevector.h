// Vectors of the plane in double precision: the sum, difference, negative and multiple, the dot
// and cross products, the quarter turn counterclockwise, the length and the direction. The
// course analyses, their tables and their drawings all work with these.
#pragma once

#include <cmath>

struct TVec2 {
    double x = 0;
    double y = 0;
};

inline TVec2 operator+(TVec2 p, TVec2 q) {
    return {p.x + q.x, p.y + q.y};
}
inline TVec2 operator-(TVec2 p, TVec2 q) {
    return {p.x - q.x, p.y - q.y};
}
inline TVec2 operator-(TVec2 p) {
    return {-p.x, -p.y};
}
inline TVec2 operator*(double k, TVec2 p) {
    return {k * p.x, k * p.y};
}
inline double Dot(TVec2 p, TVec2 q) {
    return p.x * q.x + p.y * q.y;
}
// The z component of p x q: positive when q lies counterclockwise of p.
inline double Cross(TVec2 p, TVec2 q) {
    return p.x * q.y - p.y * q.x;
}
// A quarter turn counterclockwise: the direction of omega x v for a positive omega.
inline TVec2 Turned(TVec2 p) {
    return {-p.y, p.x};
}
inline double Length(TVec2 p) {
    return std::hypot(p.x, p.y);
}
// The unit vector along p; NaN for the zero vector.
inline TVec2 Direction(TVec2 p) {
    return (1 / Length(p)) * p;
}
