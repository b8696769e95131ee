// An extra window that follows the main window: it takes the field texts whenever they may have
// changed, and the crank angle of the last solved step.
#pragma once

#include "analysis/linkmotion.h"
#include "model/step.h"

#include <functional>

class IFollower {
public:
    virtual ~IFollower() = default;
    // The thirteen field texts as the window holds them, with its decimal separator.
    virtual void SetTexts(const TRichagTexts& texts, char decimalSeparator) = 0;
    // The crank angle of the last solved step (Fi0 included), radians. Most windows ignore it.
    virtual void SetCrankAngle(double /*radians*/) {}
    // What one model unit is in the course analyses. Windows without lengths ignore it.
    virtual void SetLengthUnit(TLengthUnit /*unit*/) {}
    // Where the window reports a unit the user picked in it, so that every window takes it.
    virtual void OnLengthUnitChosen(std::function<void(TLengthUnit)> /*chosen*/) {}
};
