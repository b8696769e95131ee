// The loaded translations live as long as the process, beside whichever application object is
// running: the table tool makes one only while it draws, and the window's start makes two. They
// are never destroyed at exit, when Qt's own state may already be gone.
#include "files/translations.h"

#include "core/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<QTranslator*>& Catalogs() {
    static auto* catalogs = new std::vector<QTranslator*>;
    return *catalogs;
}

QTranslator*& QtOwn() {
    static QTranslator* qtOwn = nullptr;
    return qtOwn;
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first catalog that has the text; the text as written when none has.
std::string TranslateFromCatalogs(const char* context, const char* source) {
    for (const QTranslator* catalog : Catalogs()) {
        const QString text = catalog->translate(context, source);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return source;
}

} // namespace

void UseLanguage(const TLanguage& language, std::initializer_list<std::string_view> catalogs,
                 bool qtOwn) {
    SetTranslateHook(nullptr);
    // Taken out of the running application, if there is one and they were installed into it.
    const bool application = QCoreApplication::instance() != nullptr;
    for (QTranslator* catalog : Catalogs()) {
        if (application)
            QCoreApplication::removeTranslator(catalog);
        delete catalog;
    }
    Catalogs().clear();
    if (QtOwn() && application)
        QCoreApplication::removeTranslator(QtOwn());
    delete QtOwn();
    QtOwn() = nullptr;

    SetRunLanguage(language);
    const QString code = FromView(language.Code);
    if (&language != &SourceLanguage()) {
        for (const std::string_view name : catalogs) {
            auto catalog = std::make_unique<QTranslator>();
            if (catalog->load(QStringLiteral(":/i18n/%1_%2.qm").arg(FromView(name), code)))
                Catalogs().push_back(catalog.release());
        }
    }
    if (qtOwn) {
        // Qt's own texts: from Qt's folder where Qt is installed for the whole system, else from
        // the folder "translations" beside the program, where its package puts them.
        QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
        if (application)
            folders.append(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/translations"));
        for (const QString& folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral("qtbase_") + code, folder)) {
                QtOwn() = translator.release();
                break;
            }
        }
    }
    if (!Catalogs().empty())
        SetTranslateHook(TranslateFromCatalogs);
}

void InstallTranslationsInApplication() {
    if (QtOwn())
        QCoreApplication::installTranslator(QtOwn());
    for (QTranslator* catalog : Catalogs())
        QCoreApplication::installTranslator(catalog);
}
