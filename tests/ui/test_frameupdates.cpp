// A window's drawing done in the event loop's own time: a whole redraw in the next turn with
// the title saying the window is updating, the animation's parts at most once per screen
// refresh however fast they are asked for, nothing while the window is hidden, and the catching
// up before the window is shown again.
#include "ui/frameupdates.h"

#include "guitest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <vector>

namespace {

// A window that records what it is asked to draw, and whether it had painted before.
class TRecordingWindow : public QWidget {
public:
    TRecordingWindow() : frames(*this, [this](unsigned parts) { Drawn.push_back(parts); }) {
        setWindowTitle("plots");
        resize(200, 100);
    }
    std::vector<unsigned> Drawn;
    TFrameUpdates frames;
};

TEST(FrameUpdates, AWholeRedrawComesInTheNextTurnAndTheTitleSaysSo) {
    TRecordingWindow window;
    window.show();
    QApplication::processEvents();
    window.frames.Request(WholeDrawing);
    window.frames.Request(AngleDrawing);
    EXPECT_TRUE(window.Drawn.empty());
    EXPECT_EQ(window.windowTitle(), "plots (обновляется…)");
    EXPECT_EQ(PendingFrameUpdates(), 1);
    QApplication::processEvents();
    // Both parts drawn together, once.
    EXPECT_EQ(window.Drawn, std::vector<unsigned>{WholeDrawing | AngleDrawing});
    EXPECT_EQ(window.windowTitle(), "plots");
    EXPECT_EQ(PendingFrameUpdates(), 0);
}

TEST(FrameUpdates, TheAnimationsPartsAtMostOncePerRefresh) {
    TRecordingWindow window;
    window.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    int asked = 0;
    while (clock.elapsed() < 200) {
        window.frames.Request(AngleDrawing);
        ++asked;
        QApplication::processEvents();
    }
    window.frames.Flush();
    // A 60 Hz screen (the offscreen one says no rate) refreshes about 12 times in 200 ms.
    ASSERT_GT(asked, 100);
    EXPECT_GE(window.Drawn.size(), 2u);
    EXPECT_LE(window.Drawn.size(), std::size_t(clock.elapsed() / 16 + 2));
    EXPECT_EQ(window.windowTitle(), "plots"); // the animation's steps are no update to tell
}

TEST(FrameUpdates, NothingWhileHiddenAndAllBeforeTheWindowShowsAgain) {
    TRecordingWindow window;
    window.show();
    QApplication::processEvents();
    window.hide();
    for (int i = 0; i < 5; ++i) {
        window.frames.Request(i == 2 ? WholeDrawing : AngleDrawing);
        QApplication::processEvents();
    }
    EXPECT_TRUE(window.Drawn.empty());
    EXPECT_TRUE(window.frames.Pending());
    EXPECT_EQ(window.windowTitle(), "plots");
    // Drawn as the window is shown, before it paints anything.
    std::vector<unsigned> drawnAtPaint;
    struct TPaintWatch : QObject {
        TRecordingWindow* Window;
        std::vector<unsigned>* Seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && Seen->empty())
                *Seen = Window->Drawn;
            return false;
        }
    } watch;
    watch.Window = &window;
    watch.Seen = &drawnAtPaint;
    window.installEventFilter(&watch);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return !drawnAtPaint.empty(); }, 2000));
    EXPECT_EQ(drawnAtPaint, std::vector<unsigned>{WholeDrawing | AngleDrawing});
    QApplication::processEvents();
    EXPECT_EQ(window.Drawn.size(), 1u);
    EXPECT_FALSE(window.frames.Pending());
}

TEST(FrameUpdates, FlushDrawsWhatIsAskedAtOnceAndNothingElse) {
    TRecordingWindow window;
    window.frames.Flush();
    EXPECT_TRUE(window.Drawn.empty());
    window.frames.Request(AngleDrawing);
    window.frames.Flush();
    EXPECT_EQ(window.Drawn, std::vector<unsigned>{AngleDrawing});
    window.frames.Flush();
    EXPECT_EQ(window.Drawn.size(), 1u);
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
