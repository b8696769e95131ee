// The window's language: the settings' key, the choice at start and the menu.
#include "ui/language.h"

#include "files/translations.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

namespace {

// Reading and writing share this key. Renaming it would make the program forget choices already
// kept.
const char* const LanguageKey = "language";

// A string_view need not end in a zero, so its length is passed along.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const char* const RestartText =
    QT_TRANSLATE_NOOP("LanguageMenu", "Язык программы сменится при следующем запуске.");

// The note in the language chosen, which is the one its reader asked for.
QString RestartNote(const TLanguage& language) {
    if (&language == &SourceLanguage())
        return QString::fromUtf8(RestartText);
    QTranslator catalog;
    if (catalog.load(
            QStringLiteral(":/i18n/%1_%2.qm").arg(FromView(UiCatalog), FromView(language.Code)))) {
        const QString text = catalog.translate("LanguageMenu", RestartText);
        if (!text.isEmpty())
            return text;
    }
    return QCoreApplication::translate("LanguageMenu", RestartText);
}

} // namespace

const TLanguage* RememberedLanguage() {
    return FindLanguage(QSettings().value(LanguageKey).toString().toStdString());
}

void RememberLanguage(const TLanguage& language) {
    QSettings().setValue(LanguageKey, FromView(language.Code));
}

const TLanguage* WindowLanguage(const std::optional<QString>& option) {
    // A given option is final: an unknown name returns nullptr and does not fall through to the
    // kept language.
    if (option)
        return FindLanguage(option->toStdString());
    const TLanguage* remembered = RememberedLanguage();
    return remembered != nullptr ? remembered : &SourceLanguage();
}

void UseWindowLanguage(const TLanguage& language) {
    UseLanguage(language, {UiCatalog, SheetsCatalog}, true);
    // Qt's own dialogs (the file dialog's sizes and file types among them) speak the run's
    // language, not the system's; the system's country stays.
    QLocale::setDefault(
        QLocale(QLocale(FromView(language.Code)).language(), QLocale::system().territory()));
}

QMenu* AddLanguageMenu(QMenu& menu) {
    // Named in both languages, so that whoever reads either finds it.
    QMenu* languages = menu.addMenu(QStringLiteral("Язык / Language"));
    auto* group = new QActionGroup(languages);
    for (const TLanguage& language : Languages) {
        QAction* action = languages->addAction(FromView(language.Name));
        action->setCheckable(true);
        action->setChecked(&language == &RunLanguage());
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, languages, [&language] {
            RememberLanguage(language);
            if (&language != &RunLanguage())
                Dialogs().ShowMessage(RestartNote(language).toStdString());
        });
    }
    return languages;
}
