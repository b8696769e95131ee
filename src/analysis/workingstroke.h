// Which stroke of the slider is the working one: the stroke the useful resistance acts on, and
// the stroke the course's positions start from.
#pragma once

enum class TWorkingStroke { Slow, Increasing, Decreasing };
