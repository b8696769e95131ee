// A text kept in a table of the Qt-free rooms (a field's caption, a given value's name, a unit),
// in the run's language: the rooms mark such texts with MarkText and their readers translate them
// with the table's context.
#pragma once

#include "core/translate.h"

#include <QString>

#include <string>
#include <string_view>

inline QString TableText(const char* context, std::string_view text) {
    return QString::fromStdString(Translate(context, std::string(text).c_str()));
}
