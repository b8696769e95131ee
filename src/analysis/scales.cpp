#include "analysis/scales.h"

#include <cmath>

double CourseScale(double least) {
    if (!(least > 0) || !std::isfinite(least))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double step : CourseScaleSteps)
        if (step * power >= least * (1 - 1e-12))
            return step * power;
    return 10 * power;
}
