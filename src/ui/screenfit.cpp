#include "ui/screenfit.h"

#include <algorithm>

QRect FitWindowToScreen(const QRect& laidOut, const QRect& available) {
    if (available.isEmpty() || available.contains(laidOut))
        return laidOut;
    const int width = std::min(laidOut.width(), available.width());
    const int height = std::min(laidOut.height(), available.height());
    // Each direction moves only as far as it must: a window too low keeps its left edge.
    const int left = std::clamp(laidOut.left(), available.left(), available.right() + 1 - width);
    const int top = std::clamp(laidOut.top(), available.top(), available.bottom() + 1 - height);
    return {left, top, width, height};
}
