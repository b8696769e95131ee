// The languages the program speaks, as a table, and the one a run speaks. Russian is the
// source language: every text is written in it, so a Russian run needs no translation at all;
// another language is chosen on the command line (--lang) or, in the window, in the settings.
// The run's language also decides the decimal sign the windows show numbers with.
#pragma once

#include <string>
#include <string_view>

struct TLanguage {
    std::string_view Code; // "ru", as --lang takes it and the translations' files are named
    std::string_view Name; // in the language itself, as the menu lists it: "Русский"
    // The decimal sign shown on screen; '\0' takes the user's locale setting (Russian, the
    // program as it always was).
    char DecimalSeparator;
};

// Every language, the source language first.
inline constexpr TLanguage Languages[] = {
    {"ru", "Русский", '\0'},
    {"en", "English", '.'},
};

// The source language: what a run speaks unless another is chosen.
const TLanguage& SourceLanguage();

// The language with this code; nullptr for a code the program does not speak.
const TLanguage* FindLanguage(std::string_view code);

// "ru, en": the codes, for a message that refuses another.
std::string LanguageCodes();

// The run's language: the source language until SetRunLanguage (once, at start).
const TLanguage& RunLanguage();
void SetRunLanguage(const TLanguage& language);

// The decimal sign the windows show numbers with in the run's language (a text typed with
// either sign is read all the same).
char RunDecimalSeparator();

// A run whose every text keeps one sign whatever its language: the table tool, which reads and
// writes numbers with "." alone, quotes them in its messages with "." too. '\0' gives the sign
// back to the language.
void SetRunDecimalSeparator(char separator);
