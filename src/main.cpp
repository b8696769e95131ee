// The program's entry point: the application, the one window, the event loop; exit status 0 on
// every path that opens the window. The command line names at most a dimension set to open.
#include "mainwindow/Unit1.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

namespace {

void DescribeOptions(QCommandLineParser& options) {
    options.setApplicationDescription("Анимация и анализ кулисного механизма с ползуном.");
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument("FILE", "Набор размеров (.richag), открываемый при запуске.",
                                  "[FILE]");
}

// --help and --version are answered before any window exists: with no display they print and
// end the program as anywhere else. Everything else waits for the window's application, which
// takes its own options (-platform and the like) out of the command line first.
void AnswerHelpAndVersion(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName("richag");
    QCoreApplication::setApplicationVersion(RICHAG_VERSION);
    QCommandLineParser options;
    DescribeOptions(options);
    options.parse(QCoreApplication::arguments());
    if (options.isSet("version"))
        options.showVersion(); // prints and ends the program
    if (options.isSet("help"))
        options.showHelp();
}

} // namespace

int main(int argc, char* argv[]) {
    AnswerHelpAndVersion(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName("richag");
    // Where the settings live (the dialogs' folder, the recent sets): set once, here.
    QApplication::setOrganizationName("richag");
    QApplication::setApplicationVersion(RICHAG_VERSION);
    LoadQtTranslations();
    InstallProgramIcon();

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
    if (!options.positionalArguments().isEmpty()) {
        const std::string file = options.positionalArguments().front().toStdString();
        Guarded([&] { form->Extras->Sets().OpenDimensionSet(file); });
    }
    Guarded([&] { QApplication::exec(); });
    // The loop has ended: FormDestroy runs as the window goes, and no step after it.
    form.reset();
    return 0;
}
