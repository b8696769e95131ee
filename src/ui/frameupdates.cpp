#include "ui/frameupdates.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int pending = 0;

// When any window last drew what follows the animation: the windows take their turns a few
// milliseconds apart, so that the animation's own steps come between them.
QElapsedTimer& LastTurn() {
    static QElapsedTimer last;
    return last;
}
constexpr int TurnApartMs = 3;

// A screen refresh in milliseconds: 60 Hz where the screen does not say.
int FrameMs(const QWidget& window) {
    const QScreen* screen = window.screen();
    const double rate = screen ? screen->refreshRate() : 0;
    return int(std::lround(1000 / (rate >= 20 && rate <= 500 ? rate : 60)));
}

} // namespace

int PendingFrameUpdates() {
    return pending;
}

TFrameUpdates::TFrameUpdates(QWidget& window, std::function<void(unsigned parts)> draw)
    : QObject(&window), window_(window), draw_(std::move(draw)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        const qint64 since = LastTurn().isValid() ? LastTurn().elapsed() : TurnApartMs;
        if (!(parts_ & WholeDrawing) && since < TurnApartMs) {
            timer_.start(int(TurnApartMs - since));
            return;
        }
        LastTurn().start();
        Draw();
    });
    window_.installEventFilter(this);
}

TFrameUpdates::~TFrameUpdates() {
    if (parts_ != 0)
        --pending;
}

bool TFrameUpdates::Showing() const {
    return window_.isVisible() && !window_.isMinimized();
}

void TFrameUpdates::Request(unsigned parts) {
    if (parts_ == 0 && parts != 0)
        ++pending;
    parts_ |= parts;
    if (parts_ & WholeDrawing)
        MarkUpdating(true);
    Schedule();
}

void TFrameUpdates::Schedule() {
    if (parts_ == 0 || !Showing())
        return;
    // A whole redraw in the next turn of the loop; the animation's parts a refresh after the
    // last frame.
    int wait = 0;
    if (!(parts_ & WholeDrawing) && lastFrame_.isValid())
        wait = std::max<qint64>(0, FrameMs(window_) - lastFrame_.elapsed());
    if (!timer_.isActive() || timer_.remainingTime() > wait)
        timer_.start(wait);
}

void TFrameUpdates::Flush() const {
    const_cast<TFrameUpdates*>(this)->Draw();
}

void TFrameUpdates::Draw() {
    timer_.stop();
    if (parts_ == 0)
        return;
    const unsigned parts = parts_;
    parts_ = 0;
    --pending;
    lastFrame_.start();
    MarkUpdating(false);
    draw_(parts);
    // Laid out with the drawing, as it would have been had it been drawn at once: what reads
    // the drawing (a legend's markers, a saved picture) sees it whole.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void TFrameUpdates::MarkUpdating(bool updating) {
    if (updating == marked_ || (updating && !Showing()))
        return;
    marked_ = updating;
    if (updating) {
        title_ = window_.windowTitle();
        window_.setWindowTitle(title_ +
                               QCoreApplication::translate("TFrameUpdates", " (обновляется…)"));
    } else {
        window_.setWindowTitle(title_);
    }
}

bool TFrameUpdates::eventFilter(QObject* watched, QEvent* event) {
    // Shown again: drawn before the window is painted, so that it never shows what is old.
    if (watched == &window_ && parts_ != 0 &&
        (event->type() == QEvent::Show ||
         (event->type() == QEvent::WindowStateChange && Showing())))
        Draw();
    return QObject::eventFilter(watched, event);
}
