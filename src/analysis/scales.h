// The scales of the course's drawings: mu_l in m/mm, mu_v in (m/s)/mm, mu_a in (m/s^2)/mm, mu_F in
// N/mm, and the energy-mass diagram's mu_J in kg m^2/mm and mu_E in J/mm, taken from the standard
// series 1, 2, 2.5, 4, 5 times a power of ten unless typed. The scales are rows of one table; a
// student's scales are one entry per row, nothing meaning the round value that fits.
#pragma once

#include "core/numberread.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The steps of the series within one power of ten.
constexpr double CourseScaleSteps[] = {1, 2, 2.5, 4, 5};

// The smallest scale of the series at or above `least` (positive and finite); 1 otherwise. A
// drawing at least `least` per millimetre fits its room; the next one up is the round value.
double CourseScale(double least);

// The values of the series round `fitting` (itself of the series): `each` below it, it, and
// `each` above it, in increasing order.
std::vector<double> NearCourseScales(double fitting, int each = 3);

// The scales, one row each in ScaleRows in this order.
enum class TScaleKind { Length, Velocity, Acceleration, Force, Inertia, Energy };
constexpr int ScaleKindCount = 6;
struct TScaleRow {
    TScaleKind Kind;
    std::string_view
        Key; // in a set's section "scales" and after "--scale-": "l", "v", "a", "f", "j", "e"
    std::string_view Symbol; // "μl"
    std::string_view Unit;   // "м/мм", translated in the context "Scales"
};
extern const std::array<TScaleRow, ScaleKindCount> ScaleRows;
const TScaleRow& ScaleRowOf(TScaleKind kind);

// What a typed scale may be: positive and finite (up to 1e9 per mm).
extern const TNumberRange ScaleRange;

// The poles' distances H1 and H2 of the kinematic diagrams a student takes, mm: nothing for the
// one that fits. Kept with the scales, since they give the diagrams' mu_v and mu_a.
constexpr double MinPoleMm = 5;
constexpr double MaxPoleMm = 100;
extern const TNumberRange PoleRange;
struct TDiagramPoles {
    std::optional<double> H1, H2;
    bool operator==(const TDiagramPoles&) const = default;
};

// A student's scales by TScaleKind: nothing for the round value that fits; and the diagrams'
// poles.
struct TCourseScales {
    std::array<std::optional<double>, ScaleKindCount> Typed;
    TDiagramPoles Poles;
    const std::optional<double>& operator[](TScaleKind kind) const {
        return Typed[static_cast<int>(kind)];
    }
    std::optional<double>& operator[](TScaleKind kind) { return Typed[static_cast<int>(kind)]; }
    bool operator==(const TCourseScales&) const = default;
};
