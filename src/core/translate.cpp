// The hook the window installs and the filling of %1 .. %9.
#include "core/translate.h"

#include <vector>

namespace {
TTranslateHook translateHook = nullptr;
}

void SetTranslateHook(TTranslateHook hook) {
    translateHook = hook;
}

std::string Translate(const char* context, const char* source) {
    return translateHook != nullptr ? translateHook(context, source) : std::string(source);
}

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> list(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A placeholder is one digit long: "%12" is %1 followed by a plain 2.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two values, "%3" has index 2, fails this test and is copied character by
            // character.
            if (index < list.size()) {
                // The value is appended and not scanned again, so a "%2" inside a caption or a
                // typed text stays as it is.
                text += list[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
