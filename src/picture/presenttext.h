// A value's text (core/present) as the Qt rooms draw and show it.
#pragma once

#include "core/present.h"

#include <QString>

inline QString PresentText(double value, TUse use, char separator) {
    return QString::fromStdString(PresentNumber(value, use, separator));
}
