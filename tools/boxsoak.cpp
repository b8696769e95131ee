// The step's boxes on a long run: the window with a scale that is no number at an interval of
// 1 ms (the real window and the real boxes), so that every tick's step shows its message box, each
// closed by Enter once it has been up for --hold milliseconds (20 at first: ticks come behind it
// meanwhile). Prints the resident memory and the heap in use after the warm-up and after the run,
// in kilobytes, and the boxes shown ("warmRss endRss warmHeap endHeap boxes"):
//   richag-boxsoak [--boxes N] [--warmup N] [--hold MS] [--domain] [--extras]
// --domain: a rod too short to reach the guide (the domain error's box) instead of the scale;
// --extras opens the analysis, plan and help windows first, as they follow every step.
#include "mainwindow/Unit1.h"
#include "ui/dialogs.h"
#include "windows/helpwindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplots.h"
#include "windows/planwindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The resident memory of this process now, in kilobytes.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// Closes every message box by Enter once it shows, and counts them.
class TBoxCloser : public QObject {
public:
    long Shown = 0;
    int HoldMs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++Shown;
                QPointer<QMessageBox> open = box;
                QTimer::singleShot(HoldMs, box, [open] {
                    if (!open)
                        return;
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(open, &press);
                    if (open)
                        QApplication::sendEvent(open, &release);
                });
            }
        return false;
    }
};

// The bytes the program holds from the allocator now, in kilobytes.
long HeapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    long boxes = 10000, warmup = 1000;
    bool extras = false;
    int hold = 20;
    bool domain = false;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--boxes" && i + 1 < arguments.size())
            boxes = arguments[++i].toLong();
        else if (arguments[i] == "--warmup" && i + 1 < arguments.size())
            warmup = arguments[++i].toLong();
        else if (arguments[i] == "--hold" && i + 1 < arguments.size())
            hold = arguments[++i].toInt();
        else if (arguments[i] == "--domain")
            domain = true;
        else if (arguments[i] == "--extras")
            extras = true;
        else {
            std::fprintf(stderr, "usage: richag-boxsoak [--boxes N] [--warmup N] [--hold MS] "
                                 "[--domain] [--extras]\n");
            return 2;
        }
    }

    auto form = std::make_unique<TForm1>();
    form->show();
    if (extras) {
        const TExtraWindows& windows = form->Extras->Windows();
        for (QAction* command :
             {windows.Command<TMotionPlotsWindow>(), windows.Command<TMotionFiguresWindow>(),
              windows.Command<TPlanWindow>(), windows.Command<THelpWindow>()})
            command->trigger();
    }
    TBoxCloser closer;
    closer.HoldMs = hold;
    application.installEventFilter(&closer);
    long warm = 0;
    long warmHeap = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (warm == 0 && closer.Shown >= warmup) {
            warm = ResidentKb();
            warmHeap = HeapInUseKb();
        }
        if (closer.Shown >= warmup + boxes) {
            form->StopRichag->Click();
            QApplication::quit();
        }
    });
    watch.start(1);
    if (domain)
        form->CL3->SetText("3"); // the rod cannot reach the guide: the domain error's box
    else
        form->Mashtab->SetText("x"); // no number: the step's input message
    form->Edit1->SetText("1");
    form->RunRichag->Click();
    QApplication::exec();
    application.removeEventFilter(&closer);
    std::printf("%ld %ld %ld %ld %ld\n", warm, ResidentKb(), warmHeap, HeapInUseKb(), closer.Shown);
    form.reset();
    return 0;
}
