// An extra window that follows the main window: it takes the field texts whenever they may have
// changed, and the crank angle of the last solved step.
#pragma once

#include "model/step.h"

class IFollower {
public:
    virtual ~IFollower() = default;
    // The thirteen field texts as the window holds them, with its decimal separator.
    virtual void SetTexts(const TRichagTexts& texts, char decimalSeparator) = 0;
    // The crank angle of the last solved step (Fi0 included), radians. Most windows ignore it.
    virtual void SetCrankAngle(double /*radians*/) {}
};
