// The sheets in English for a test: while a TEnglishSheets lives, the run speaks English with the
// sheets' catalog built into the program, so that Translate in the Qt-free rooms and
// QCoreApplication::translate in the drawings both answer in English; without one every text
// stays as written, in Russian.
#pragma once

#include "core/language.h"
#include "cyrillic.h"
#include "files/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

class TEnglishSheets {
public:
    TEnglishSheets() {
        const TLanguage* english = FindLanguage("en");
        EXPECT_NE(english, nullptr);
        if (english == nullptr)
            return;
        UseLanguage(*english, {SheetsCatalog}, false);
        if (QCoreApplication::instance() != nullptr)
            InstallTranslationsInApplication();
    }
    ~TEnglishSheets() { UseLanguage(SourceLanguage(), {}, false); }
    TEnglishSheets(const TEnglishSheets&) = delete;
    TEnglishSheets& operator=(const TEnglishSheets&) = delete;
};
