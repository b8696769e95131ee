// The scales of the course's drawings: mu_l in m/mm, mu_v in (m/s)/mm, mu_a in (m/s^2)/mm, mu_F in
// N/mm, taken from the standard series 1, 2, 2.5, 4, 5 times a power of ten unless typed.
#pragma once

// The steps of the series within one power of ten.
constexpr double CourseScaleSteps[] = {1, 2, 2.5, 4, 5};

// The smallest scale of the series at or above `least` (positive and finite); 1 otherwise. A
// drawing at least `least` per millimetre fits its room; the next one up is the round value.
double CourseScale(double least);
