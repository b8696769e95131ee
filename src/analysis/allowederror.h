// The error a student's check allows, in %: 5 unless the teacher's set says otherwise; a set or a
// box may give one above 0 up to 100.
#pragma once

#include "core/numberread.h"

constexpr double DefaultAllowedError = 5;
extern const TNumberRange AllowedErrorRange;
