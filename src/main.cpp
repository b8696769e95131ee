// The program's entry point: the application, the one window, the event loop; exit status 0 on
// every path that opens the window. The command line names at most a dimension set to open.
#include "Unit1.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("richag");
    QApplication::setApplicationVersion(RICHAG_VERSION);
    LoadQtTranslations();

    QCommandLineParser options;
    options.setApplicationDescription("Анимация и анализ кулисного механизма с ползуном.");
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument("FILE", "Набор размеров (.richag), открываемый при запуске.",
                                  "[FILE]");
    options.process(application); // --help and --version print and end the program here

    std::unique_ptr<TForm1> form;
    Guarded([&] { form = std::make_unique<TForm1>(); });
    if (!form) {
        Form1 = nullptr;
        return 0;
    }
    form->show();
    if (!options.positionalArguments().isEmpty()) {
        const std::string file = options.positionalArguments().front().toStdString();
        Guarded([&] { form->Extras->OpenDimensionSet(file); });
    }
    Guarded([&] { QApplication::exec(); });
    // The loop has ended: FormDestroy runs as the window goes, and no step after it.
    form.reset();
    return 0;
}
