// The table's look-ups and the run's language.
#include "core/language.h"

#include "core/convert.h"

namespace {
const TLanguage* runLanguage = &Languages[0];
char runSeparator = '\0'; // '\0': the language's own
} // namespace

const TLanguage& SourceLanguage() {
    return Languages[0];
}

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
    // Keeps the address, not a copy, so the language passed in must live as long as the run; a row
    // of Languages does.
    runLanguage = &language;
}

void SetRunDecimalSeparator(char separator) {
    runSeparator = separator;
}

char RunDecimalSeparator() {
    // The run's own sign wins, then the language's, then the locale's. With no run sign set,
    // English stops at '.', while Russian, whose row holds '\0', goes on to
    // LocaleDecimalSeparator.
    const char separator = runSeparator != '\0' ? runSeparator : RunLanguage().DecimalSeparator;
    return separator != '\0' ? separator : LocaleDecimalSeparator();
}
