/*
 * Rounds a scale up to the course series and lists its neighbours there, and holds the table of
 * scale kinds with the ranges for typed values. NearCourseScales first passes its argument through
 * CourseScale, then walks the series by index, carrying into the next power of ten at either end.
 */
#include "analysis/scales.h"

#include "core/translate.h"

#include <cmath>

double CourseScale(double least) {
    if (!(least > 0) || !std::isfinite(least))
        return 1;
    // For 0.03 the power is 0.01 and the first step that reaches it is 4, giving 0.04; 7 is past
    // every step and becomes 10.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    // The small tolerance keeps a value already in the series from being pushed to the next step
    // by rounding.
    for (const double step : CourseScaleSteps)
        if (step * power >= least * (1 - 1e-12))
            return step * power;
    return 10 * power;
}

std::vector<double> NearCourseScales(double fitting, int each) {
    constexpr int steps = std::size(CourseScaleSteps);
    // The value's place in the series: its power of ten and its step.
    const double exact = CourseScale(fitting);
    // The nudge keeps an exact power of ten from dropping a decade when its logarithm comes out
    // slightly low.
    const int power = int(std::floor(std::log10(exact) + 1e-9));
    int place = 0;
    for (int i = 0; i < steps; ++i)
        if (std::fabs(CourseScaleSteps[i] * std::pow(10.0, power) - exact) <= 1e-9 * exact)
            place = i;
    std::vector<double> values;
    for (int i = -each; i <= each; ++i) {
        const int at = place + i;
        // Floor, not truncation, so that places below zero borrow from the decade beneath: place
        // -1 becomes down = -1, step = 4, which is 5 in the lower decade.
        const int down = int(std::floor(double(at) / steps));
        const int step = at - down * steps;
        // As CourseScale writes it, so that the fitting value is one of these exactly.
        const double value = CourseScaleSteps[step] * std::pow(10.0, power + down);
        // Values outside the range are left out, so the list can be shorter than 2 * each + 1.
        if (ScaleRange.Holds(value))
            values.push_back(value);
    }
    return values;
}

// Rows must stay in the order of TScaleKind, because ScaleRowOf indexes by the enum's value.
const std::array<TScaleRow, ScaleKindCount> ScaleRows = {{
    {TScaleKind::Length, "l", "μl", MarkText("Scales", "м/мм")},
    {TScaleKind::Velocity, "v", "μv", MarkText("Scales", "(м/с)/мм")},
    {TScaleKind::Acceleration, "a", "μa", MarkText("Scales", "(м/с²)/мм")},
    {TScaleKind::Force, "f", "μF", MarkText("Scales", "Н/мм")},
    {TScaleKind::Inertia, "j", "μJ", MarkText("Scales", "кг·м²/мм")},
    {TScaleKind::Energy, "e", "μE", MarkText("Scales", "Дж/мм")},
}};

const TScaleRow& ScaleRowOf(TScaleKind kind) {
    return ScaleRows[static_cast<int>(kind)];
}

const TNumberRange ScaleRange{0, 1e9, true};
const TNumberRange PoleRange{MinPoleMm, MaxPoleMm};
