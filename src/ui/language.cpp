// The window's language: the settings' key, the choice at start and the menu.
#include "ui/language.h"

#include "files/translations.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace {

// Reading and writing share this key. Renaming it would make the program forget choices already
// kept.
const char* const LanguageKey = "language";

// A string_view need not end in a zero, so its length is passed along.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
}

QMenu* AddLanguageMenu(QMenu& menu) {
    // Named in both languages, so that whoever reads either finds it.
    QMenu* languages = menu.addMenu(QStringLiteral("Язык / Language"));
    // The group is exclusive by default, so checking one language unchecks the others.
    auto* group = new QActionGroup(languages);
    for (const TLanguage& language : Languages) {
        QAction* action = languages->addAction(FromView(language.Name));
        action->setCheckable(true);
        action->setChecked(&language == &RunLanguage());
        group->addAction(action);
        // The lambda keeps a reference to the table's element, not to a local copy, so it stays
        // valid after the loop.
        QObject::connect(action, &QAction::triggered, languages, [&language] {
            // Stored even when it is the run's own language, since that choice cancels a different
            // one made earlier in the same run. Only the message is left out then.
            RememberLanguage(language);
            if (&language != &RunLanguage())
                Dialogs().ShowMessage(
                    QCoreApplication::translate("LanguageMenu",
                                                "Язык программы сменится при следующем запуске.")
                        .toStdString());
        });
    }
    return languages;
}
