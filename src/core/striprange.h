// The strip's range and position rules, shared by the window's track bar and headless hosts.
#pragma once

#include <cstdint>

// Min stays 0. Setting Max below Min is ignored; otherwise the position is clamped into the new
// range. Setting Position clamps it into [Min, Max]. Each setter returns true when the
// position changed, which is when the strip raises its change event.
class TStripRange {
public:
    std::int32_t Min() const { return min_; }
    std::int32_t Max() const { return max_; }
    std::int32_t Position() const { return position_; }
    std::int32_t Frequency() const { return frequency_; }

    bool SetMax(std::int32_t value);
    bool SetPosition(std::int32_t value);
    void SetFrequency(std::int32_t value) { frequency_ = value; }

private:
    std::int32_t min_ = 0;
    std::int32_t max_ = 5;
    std::int32_t position_ = 0;
    std::int32_t frequency_ = 1;
};
