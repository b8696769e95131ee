// The program's entry point: the application, the one window, the event loop; exit status 0 on
// every path.
#include "Unit1.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    LoadQtTranslations();

    std::unique_ptr<TForm1> form;
    Guarded([&] { form = std::make_unique<TForm1>(); });
    if (!form) {
        Form1 = nullptr;
        return 0;
    }
    form->show();
    Guarded([&] { QApplication::exec(); });
    // The loop has ended: FormDestroy runs as the window goes, and no step after it.
    form.reset();
    return 0;
}
