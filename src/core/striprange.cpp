/*
 * Keeps the position inside the range; SetMax ends in SetPosition, so both setters clamp and
 * report a change alike.
 */
#include "core/striprange.h"

#include <algorithm>

bool TStripRange::SetMax(std::int32_t value) {
    if (value < min_)
        return false;
    max_ = value;
    return SetPosition(position_);
}

bool TStripRange::SetPosition(std::int32_t value) {
    const std::int32_t clamped = std::clamp(value, min_, max_);
    if (clamped == position_)
        return false;
    position_ = clamped;
    return true;
}
