// What a window shows of a change, drawn in the event loop's own time: the parts a change asks
// for are drawn together in one later turn of the loop (each window in its own turn, so that the
// program answers between them), those that follow the animation at most once per screen
// refresh however fast the steps come, and nothing at all while the window is hidden or
// minimised: it catches up as it is shown again. While a whole redraw waits, the title says the
// window is updating; what the window had drawn stays shown meanwhile.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// The parts of a window's drawing a change asks for.
enum TFramePart : unsigned {
    WholeDrawing = 1, // everything made from the dimensions and the given values
    AngleDrawing = 2, // what stands at the crank angle: cursors, the sheet at the position
};

class TFrameUpdates : public QObject {
public:
    // `draw` draws the parts asked for since it last ran (a mask of TFramePart) in `window`.
    TFrameUpdates(QWidget& window, std::function<void(unsigned parts)> draw);
    ~TFrameUpdates() override;

    // Asks for the parts to be drawn.
    void Request(unsigned parts);
    // What is asked for drawn now, for what reads the drawing at once (a saved picture).
    void Flush() const;
    bool Pending() const { return parts_ != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Showing() const;
    void Schedule();
    void Draw();
    void MarkUpdating(bool updating);

    QWidget& window_;
    std::function<void(unsigned)> draw_;
    QTimer timer_;
    QElapsedTimer lastFrame_;
    unsigned parts_ = 0;
    QString title_; // the window's own title while the marked one is shown
    bool marked_ = false;
};

// How many windows have something asked for and not yet drawn, in the whole program.
int PendingFrameUpdates();
