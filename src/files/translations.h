// The program's translations: the catalogs built into the program (one for each part of it,
// ":/i18n/ui_en.qm" and so on) and Qt's own texts, loaded for the run's language, with the hook
// through which Translate in the Qt-free rooms reaches them.
#pragma once

#include "core/language.h"

#include <initializer_list>
#include <string_view>

// The catalogs of the program's parts: the windows, the sheets and files, the table tool.
inline constexpr std::string_view UiCatalog = "ui";
inline constexpr std::string_view SheetsCatalog = "sheets";
inline constexpr std::string_view TableCatalog = "table";

// Makes `language` the run's language (SetRunLanguage): loads its translation of each catalog
// named (the source language needs none) and, when qtOwn, Qt's own texts in it from Qt's
// translations folder where Qt has them; installs Translate's hook over the catalogs. Once, at
// start; what an earlier call loaded is let go. Needs no application object.
void UseLanguage(const TLanguage& language, std::initializer_list<std::string_view> catalogs,
                 bool qtOwn);

// Installs what UseLanguage loaded into the running application, so that tr() and Qt's own
// dialogs find it. Needs the application object; call once for each one made.
void InstallTranslationsInApplication();
