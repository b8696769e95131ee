// The sheets' English catalog for a test: while a TEnglishSheets lives, Translate in the Qt-free
// rooms and QCoreApplication::translate in the drawings both answer in English; without one
// every text stays as written, in Russian.
#pragma once

#include "core/translate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <string>

class TEnglishSheets {
public:
    TEnglishSheets() {
        Loaded = Catalog().load(QStringLiteral(RICHAG_SHEETS_QM));
        EXPECT_TRUE(Loaded) << "cannot load " << RICHAG_SHEETS_QM;
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::installTranslator(&Catalog());
        SetTranslateHook(Hook);
    }
    ~TEnglishSheets() {
        SetTranslateHook(nullptr);
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::removeTranslator(&Catalog());
    }
    TEnglishSheets(const TEnglishSheets&) = delete;
    TEnglishSheets& operator=(const TEnglishSheets&) = delete;

    bool Loaded = false;

private:
    static QTranslator& Catalog() {
        static QTranslator catalog;
        return catalog;
    }
    static std::string Hook(const char* context, const char* source) {
        const QString text = Catalog().translate(context, source);
        return text.isEmpty() ? std::string(source) : text.toStdString();
    }
};

// True when the text holds a Cyrillic letter.
inline bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}
