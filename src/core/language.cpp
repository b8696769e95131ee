// The table's look-ups and the run's language.
#include "core/language.h"

#include "core/convert.h"

namespace {
// Holds the address, not a copy, of the language set last, so an object given to SetRunLanguage
// must stay alive as long as the run reads it.
const TLanguage* runLanguage = &Languages[0];
}

const TLanguage& SourceLanguage() {
    return Languages[0];
}

// The match is exact and case-sensitive: "en" finds the second row, while "EN" gives nullptr.
const TLanguage* FindLanguage(std::string_view code) {
    for (const TLanguage& language : Languages)
        if (language.Code == code)
            return &language;
    return nullptr;
}

std::string LanguageCodes() {
    std::string codes;
    for (const TLanguage& language : Languages)
        codes += (codes.empty() ? "" : ", ") + std::string(language.Code);
    return codes;
}

const TLanguage& RunLanguage() {
    return *runLanguage;
}

void SetRunLanguage(const TLanguage& language) {
    runLanguage = &language;
}

char RunDecimalSeparator() {
    const char separator = RunLanguage().DecimalSeparator;
    return separator != '\0' ? separator : LocaleDecimalSeparator();
}
