// The program's entry point: the application, the one window, the event loop; exit status 0 on
// every path that opens the window. The command line names at most a dimension set to open, and
// the language the run speaks.
#include "core/system.h"
#include "files/fileaccess.h"
#include "files/translations.h"
#include "mainwindow/Unit1.h"
#include "picture/shippedfonts.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/resources.h"
#include "ui/settingsfile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

const char* const LanguageOption = "lang";

void DescribeOptions(QCommandLineParser& options) {
    options.setApplicationDescription(
        QCoreApplication::translate("main", "Анимация и анализ кулисного механизма с ползуном."));
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({LanguageOption,
                       QCoreApplication::translate(
                           "main", "Язык программы: ru (русский) или en (английский). Без "
                                   "него — язык, выбранный в меню «Справка», иначе русский."),
                       "LANG"});
    options.addPositionalArgument(
        "FILE",
        QCoreApplication::translate("main", "Набор размеров (.richag), открываемый при запуске."),
        "[FILE]");
}

void NameApplication() {
    QCoreApplication::setApplicationName("richag");
    // Where the settings live (the dialogs' folder, the recent sets, the language): set here.
    QCoreApplication::setOrganizationName("richag");
    QCoreApplication::setApplicationVersion(RICHAG_VERSION);
}

// The run's language before anything is said: the one --lang names, else the one chosen in the
// menu, else Russian. A --lang the program does not speak ends the program, as a bad option
// does, with the message in the language it would have spoken without it.
void ChooseLanguage() {
    QCommandLineParser options;
    DescribeOptions(options);
    // Any other fault of the command line is told later, in the language chosen here.
    options.parse(QCoreApplication::arguments());
    std::optional<QString> code;
    if (options.isSet(LanguageOption))
        code = options.value(LanguageOption);
    if (const TLanguage* language = WindowLanguage(code)) {
        UseWindowLanguage(*language);
        return;
    }
    UseWindowLanguage(*WindowLanguage(std::nullopt));
    InstallTranslationsInApplication();
    const QString message =
        QCoreApplication::translate("main", "--lang: «%1» — не язык программы (%2)")
            .arg(*code, QString::fromStdString(LanguageCodes()));
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    std::exit(EXIT_FAILURE);
}

// The language is chosen and --help and --version are answered before any window exists: with
// no display they print and end the program as anywhere else. Everything else waits for the
// window's application, which takes its own options (-platform and the like) out of the command
// line first.
void ChooseLanguageAndAnswerHelp(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    NameApplication();
    GuardSettingsFile();
    ChooseLanguage();
    InstallTranslationsInApplication();
    if (const std::string refusal = SettingsFileRefusal(); !refusal.empty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     refusal.c_str());
    QCommandLineParser options;
    DescribeOptions(options);
    options.parse(QCoreApplication::arguments());
    if (options.isSet("version"))
        options.showVersion(); // prints and ends the program
    if (options.isSet("help"))
        options.showHelp();
}

// The file the command line names as the system gave it: Qt's text of a name that is not UTF-8
// has lost its bytes, so the argument it came from is looked up among the raw ones.
std::string CommandLineFileName(const QString& shown, int argc, char* argv[]) {
    for (const std::string& raw : ProgramArguments(argc, argv))
        if (QStringOfName(raw) == shown)
            return raw;
    return NameOfQString(shown);
}

} // namespace

int main(int argc, char* argv[]) {
    ShowFatalQtMessages();
    ChooseLanguageAndAnswerHelp(argc, argv);

    QApplication application(argc, argv);
    NameApplication();
    InstallTranslationsInApplication();
    AddFontsBesideProgram();

    QCommandLineParser options;
    DescribeOptions(options);
    options.process(application); // a bad option prints and ends the program here

    std::unique_ptr<TForm1> form;
    Guarded([&] { form = std::make_unique<TForm1>(); });
    if (!form) {
        Form1 = nullptr;
        return 0;
    }
    form->show();
    form->FitToScreen(form->screen()->availableGeometry());
    if (const std::string refusal = SettingsFileRefusal(); !refusal.empty())
        Dialogs().ShowMessage(refusal);
    // The icon, drawn from its SVG at every size the title bars ask for, once the window is up:
    // the window shows sooner and takes the icon a moment later.
    QTimer::singleShot(0, &application, [] { InstallProgramIcon(); });
    if (!options.positionalArguments().isEmpty()) {
        const std::string file =
            CommandLineFileName(options.positionalArguments().front(), argc, argv);
        Guarded([&] { form->Extras->Sets().OpenDimensionSet(file); });
    }
    Guarded([&] { QApplication::exec(); });
    // The loop has ended: FormDestroy runs as the window goes, and no step after it.
    form.reset();
    return 0;
}
