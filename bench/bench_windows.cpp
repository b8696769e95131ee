// What the user feels with the real window and every window of "Анализ" open, on Qt's offscreen
// platform: a changed dimension taken up by a step until every window has shown it (with the
// longest time the program spent on one event meanwhile), and the animation at a 1 ms interval
// with every window open against the main window alone (steps a second, the share of a core,
// the processor time of a step).
#include "mainwindow/Unit1.h"
#include "ui/frameupdates.h"
#include "windows/windowregistry.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// Times every event the program handles at the outermost level: the longest is the longest
// the program did not answer.
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        Longest = std::max(Longest, timer.nsecsElapsed());
        --depth_;
        return handled;
    }
    qint64 Longest = 0;

private:
    int depth_ = 0;
};

TTimedApplication* App = nullptr;

// Every pending event handled and every window's deferred work done and painted.
void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
    while (PendingFrameUpdates() > 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct TWindowSet {
    explicit TWindowSet(bool analysisOpen) {
        form = std::make_unique<TForm1>();
        form->show();
        if (analysisOpen)
            for (const TWindowEntry& entry : AnalysisWindows())
                if (entry.Menu == TWindowMenu::Analysis)
                    form->Extras->Windows().Command(entry)->trigger();
        Settle();
    }
    std::unique_ptr<TForm1> form;
};

// L3 typed anew and "По шагам" pressed, until every window shows the new dimensions.
void BM_ChangedDimensionAllWindows(benchmark::State& state) {
    TWindowSet set(true);
    int turn = 0;
    qint64 longest = 0;
    for (auto _ : state) {
        set.form->CL3->SetText(++turn % 2 ? "9.5" : "9");
        App->Longest = 0;
        // Pressed as the user presses it: an event the program handles.
        QTimer::singleShot(0, set.form.get(), [&set] { set.form->NextRichag->Click(); });
        Settle();
        longest = std::max(longest, App->Longest);
    }
    state.counters["longest_event_ms"] = double(longest) * 1e-6;
}
BENCHMARK(BM_ChangedDimensionAllWindows)->UseRealTime()->Unit(benchmark::kMillisecond);

// The animation at a 1 ms interval for a second of wall time.
void Animate(benchmark::State& state, bool analysisOpen) {
    TWindowSet set(analysisOpen);
    set.form->Edit1->SetText("1");
    for (auto _ : state) {
        int steps = 0;
        const auto counting = set.form->Extras->Input().Observe([&steps](unsigned changes) {
            if (changes & AngleChanged)
                ++steps;
        });
        const double cpu = ProcessSeconds();
        QElapsedTimer wall;
        wall.start();
        set.form->RunRichag->Click();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        set.form->StopRichag->Click();
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        const double used = ProcessSeconds() - cpu;
        state.SetIterationTime(used / std::max(steps, 1));
        state.counters["steps_per_s"] = steps / seconds;
        state.counters["core_share"] = used / seconds;
        Settle();
    }
}

void BM_AnimationMainWindowAlone(benchmark::State& state) {
    Animate(state, false);
}
BENCHMARK(BM_AnimationMainWindowAlone)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

void BM_AnimationAllWindows(benchmark::State& state) {
    Animate(state, true);
}
BENCHMARK(BM_AnimationAllWindows)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TTimedApplication app(argc, argv);
    App = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
