// Whether a text still holds Russian: a letter of the Cyrillic block (U+0400 to U+04FF), in a
// text of Qt's or in the UTF-8 bytes a program prints.
#pragma once

#include <QString>

#include <string_view>

inline bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

inline bool HasCyrillic(std::string_view utf8) {
    return HasCyrillic(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}
