// The window's language: chosen on the command line (--lang), else in the menu "Язык /
// Language" (kept in the settings for the next start), else Russian; and that menu.
#pragma once

#include "core/language.h"

#include <QString>

#include <optional>

class QMenu;

// The language --lang names (its value, when given), else the one kept in the
// settings, else the source language. nullptr when --lang names a language the program does not
// speak (a kept code it does not know is passed over). Needs the application's names set.
const TLanguage* WindowLanguage(const std::optional<QString>& option);

// The language chosen in the menu, kept in the settings; nullptr before any choice.
const TLanguage* RememberedLanguage();
void RememberLanguage(const TLanguage& language);

// Makes `language` the run's language for the window: its translations of the windows, the
// sheets and files, and Qt's own texts (the dialogs' buttons, the print dialog).
void UseWindowLanguage(const TLanguage& language);

// Adds "Язык / Language" to the menu: a choice of every language, named in itself, the run's
// own checked. A choice is kept in the settings and takes effect at the next start, which a box
// says.
QMenu* AddLanguageMenu(QMenu& menu);
