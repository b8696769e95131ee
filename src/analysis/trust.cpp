// The test of trust in the analyses of a linkage: finite lengths within six orders of each
// other, and a slider whose position over the turn stays finite.
#include "analysis/trust.h"

#include "core/present.h"
#include "core/translate.h"

#include <cmath>
#include <utility>

std::optional<std::string> DistrustReason(const TLinkageDims& dims) {
    const std::pair<const char*, double> lengths[] = {
        {"a", dims.a},   {"b", dims.b},   {"d", dims.d},     {"L1", dims.L1},
        {"L2", dims.L2}, {"L3", dims.L3}, {"L22", dims.L22},
    };
    // The reason follows the common beginning.
    const auto distrust = [](const std::string& reason) {
        return FillText(Translate("Trust", "Расчёт по этим размерам ненадёжен: %1"), {reason});
    };
    for (const auto& [name, value] : lengths)
        if (!std::isfinite(value))
            return distrust(
                FillText(Translate("Trust", "размер %1 не является конечным числом."), {name}));
    if (!std::isfinite(dims.Lambda) || !std::isfinite(dims.Fi0))
        return distrust(Translate("Trust", "угол не является конечным числом."));

    const std::pair<const char*, double>* longest = nullptr;
    const std::pair<const char*, double>* shortest = nullptr;
    for (const auto& length : lengths) {
        if (length.second == 0)
            continue;
        if (!longest || std::fabs(length.second) > std::fabs(longest->second))
            longest = &length;
        if (!shortest || std::fabs(length.second) < std::fabs(shortest->second))
            shortest = &length;
    }
    if (longest && std::fabs(longest->second) > TrustedLengthSpan * std::fabs(shortest->second))
        return distrust(FillText(Translate("Trust", "%1 больше %2 более чем в миллион раз, и "
                                                    "двойной точности не хватает, чтобы учесть "
                                                    "%2 рядом с %1."),
                                 {longest->first, shortest->first}));

    // Every degree of the turn: where the linkage is assembled, the slider has a position.
    for (int degree = 0; degree < 360; ++degree) {
        const TPose pose = PoseAt(dims, Radians(degree));
        if (pose.Assembled && !std::isfinite(pose.S))
            return distrust(
                Translate("Trust", "положение ползуна не умещается в числе двойной точности."));
    }
    return std::nullopt;
}
