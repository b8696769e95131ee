// The window's controls on Qt's offscreen platform: the strip's change events, the spinners'
// limits, the timer's rules, the picture area, the save dialog's memory and preview pane, and
// the error guard.
#include "ui/apperror.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

#include "guitest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Drives the window's controls with made-up events and setter calls, then reads back their state
// and what their callbacks recorded. Key and mouse events go through sendEvent, which returns
// after the control has handled them, so the results can be checked at once; the timer tests have
// to let the event loop run instead. The save dialog's and the guard's fixtures put a recorder in
// place of the real dialogs through SetDialogs and take it out again at the end.
void SendKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The held buttons are empty for a release because Qt reports their state after the event. A move
// sent through here has the left button down, so it counts as a drag.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// --- The strip ---

// A strip that tells where its channel lies.
class TProbeTrackBar : public TTrackBar {
public:
    using TTrackBar::TTrackBar;
    // Asks the style for the geometry, so the click points follow the style in use instead of
    // fixed pixels. initStyleOption is protected, which is why this takes a subclass.
    QRect Groove() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    }
    // The rectangle follows the slider's current range and value, so take it again after either
    // changes.
    QRect Thumb() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
};

// A strip that records the position it reports at each change event.
class TrackBarTest : public ::testing::Test {
protected:
    // The size is fixed here because the channel's and the thumb's places come from it. The
    // handler reads the position while the event runs, so a recorded number also proves that the
    // position was already up to date by then.
    TrackBarTest() {
        strip.resize(201, 25);
        strip.OnChange = [this] { events.push_back(strip.Position()); };
    }
    // The slider shows what the strip holds.
    void ExpectShown() const {
        EXPECT_EQ(strip.minimum(), strip.Min());
        EXPECT_EQ(strip.maximum(), strip.Max());
        EXPECT_EQ(strip.value(), strip.Position());
        // QAbstractSlider keeps sliderPosition apart from value, and the two can differ while a
        // scroll is being handled, so both are compared.
        EXPECT_EQ(strip.sliderPosition(), strip.Position());
    }

    TProbeTrackBar strip{nullptr};
    // One entry per change event, repeats included. Tests clear it after their setup, so that only
    // the step under test is counted.
    std::vector<std::int32_t> events;
};

TEST_F(TrackBarTest, StartsAtZeroOfZeroToFive) {
    EXPECT_EQ(strip.Min(), 0);
    EXPECT_EQ(strip.Max(), 5);
    EXPECT_EQ(strip.Position(), 0);
    EXPECT_EQ(strip.Frequency(), 1);
    EXPECT_EQ(strip.singleStep(), 1);
    // Later expectations rest on this page step: a page from 1 lands on 3, and a click in the
    // channel from 0 lands on 2.
    EXPECT_EQ(strip.pageStep(), 2);
    EXPECT_EQ(strip.tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(strip.Thumb().width(), 20);
    ExpectShown();
}

// A program setting: what it leaves and whether it raised the change event.
struct TStripSetting {
    const char* Name;
    std::int32_t StartMax, StartPosition;
    // Picks the setter that receives Value; the start state before it is laid down with both.
    bool SetsMax; // else Position
    std::int32_t Value;
    std::int32_t Max, Position;
    bool Raised;
};

class TrackBarSettingTest : public TrackBarTest,
                            public ::testing::WithParamInterface<TStripSetting> {};

TEST_P(TrackBarSettingTest, RaisesOnlyWhenThePositionMoves) {
    const TStripSetting& c = GetParam();
    // The maximum goes first because a position above it is cut: a start of 90 out of 180 would
    // become 5 while the maximum is still 5.
    strip.SetMax(c.StartMax);
    strip.SetPosition(c.StartPosition);
    events.clear();
    if (c.SetsMax)
        strip.SetMax(c.Value);
    else
        strip.SetPosition(c.Value);
    EXPECT_EQ(strip.Max(), c.Max);
    EXPECT_EQ(strip.Position(), c.Position);
    // Comparing the whole list also catches a second event, for instance one for the range and
    // another for the position it cut.
    EXPECT_EQ(events,
              c.Raised ? std::vector<std::int32_t>{c.Position} : std::vector<std::int32_t>{});
    ExpectShown();
}

// What counts is the position after clamping, not the one asked for: 9 becomes 5, which raises
// from 0 but stays silent from 5. A maximum of -1 lies below the minimum 0 and leaves 5 and 4
// untouched, while a maximum of 2 pulls position 4 down to 2 with a single event. The names become
// part of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, TrackBarSettingTest,
    ::testing::Values(TStripSetting{"PositionMoves", 5, 0, false, 3, 5, 3, true},
                      TStripSetting{"PositionStays", 5, 3, false, 3, 5, 3, false},
                      TStripSetting{"PositionClampedToMax", 5, 0, false, 9, 5, 5, true},
                      TStripSetting{"PositionClampedToMaxAlreadyThere", 5, 5, false, 9, 5, 5,
                                    false},
                      TStripSetting{"PositionClampedToMin", 5, 2, false, -4, 5, 0, true},
                      TStripSetting{"MaxBelowMinIgnored", 5, 4, true, -1, 5, 4, false},
                      TStripSetting{"MaxCutsPosition", 5, 4, true, 2, 2, 2, true},
                      TStripSetting{"MaxZeroForcesZero", 180, 90, true, 0, 0, 0, true},
                      TStripSetting{"MaxWidensQuietly", 5, 4, true, 180, 180, 4, false},
                      TStripSetting{"MaxEqualToPosition", 5, 4, true, 4, 4, 4, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The spacing may exceed the whole range, as 24 does here with a maximum of 5, and setting it
// raises no change event.
TEST_F(TrackBarTest, FrequencySetsTheTickSpacing) {
    strip.SetFrequency(24);
    EXPECT_EQ(strip.Frequency(), 24);
    EXPECT_EQ(strip.tickInterval(), 24);
    EXPECT_TRUE(events.empty());
}

// From 0 a step gives 1, a page of 2 gives 3 and the end is 5; the blocked step repeats 5 and a
// page back gives 3. QSlider's valueChanged stays silent when the value does not move, so that
// signal alone could not give the second 5.
TEST_F(TrackBarTest, EveryUserScrollRaisesWithTheNewPosition) {
    strip.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    strip.triggerAction(QAbstractSlider::SliderPageStepAdd);
    strip.triggerAction(QAbstractSlider::SliderToMaximum);
    // At the end a further step leaves the position, and still raises the event.
    strip.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    strip.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(events, (std::vector<std::int32_t>{1, 3, 5, 5, 3}));
    ExpectShown();
}

// Each key sent gives two entries, one for the press and one for the release. Page Down then goes
// from 1 to 3 and brings the total to four.
TEST_F(TrackBarTest, KeyRaisesForTheMoveAndAgainWhenLetGo) {
    SendKey(&strip, Qt::Key_Right);
    EXPECT_EQ(events, (std::vector<std::int32_t>{1, 1}));
    SendKey(&strip, Qt::Key_PageDown);
    EXPECT_EQ(strip.Position(), 3);
    EXPECT_EQ(events.size(), 4u);
    ExpectShown();
}

struct TKeyCase {
    const char* Name;
    int Key;
    std::int32_t Position; // from 2 of 0 to 5

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
    // instead of the struct's raw bytes.
    friend void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }
};

class TrackBarKeyTest : public TrackBarTest, public ::testing::WithParamInterface<TKeyCase> {};

// Down and Page Down go toward Max, Up and Page Up toward Min, as the arrows on a horizontal
// strip read left to right.
TEST_P(TrackBarKeyTest, MovesTheWayTheKeyPoints) {
    const TKeyCase& c = GetParam();
    strip.SetPosition(2);
    events.clear();
    // Only the press is sent, unlike in SendKey, so exactly one event is expected.
    QKeyEvent press(QEvent::KeyPress, c.Key, Qt::NoModifier);
    QApplication::sendEvent(&strip, &press);
    // A key press left unaccepted would travel on to the parent widget, which could act on it too.
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(strip.Position(), c.Position);
    EXPECT_EQ(events, std::vector<std::int32_t>{c.Position});
    ExpectShown();
}

// From 2, a step of 1 and a page of 2 give 3 and 4 one way, 1 and 0 the other. A plain QSlider
// raises its value on Up and Page Up and lowers it on Down and Page Down, so those four cases are
// the ones that show the strip's own direction.
INSTANTIATE_TEST_SUITE_P(
    Keys, TrackBarKeyTest,
    ::testing::Values(TKeyCase{"Right", Qt::Key_Right, 3}, TKeyCase{"Down", Qt::Key_Down, 3},
                      TKeyCase{"PageDown", Qt::Key_PageDown, 4}, TKeyCase{"Left", Qt::Key_Left, 1},
                      TKeyCase{"Up", Qt::Key_Up, 1}, TKeyCase{"PageUp", Qt::Key_PageUp, 0},
                      TKeyCase{"Home", Qt::Key_Home, 0}, TKeyCase{"End", Qt::Key_End, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// A held key: each repeated press moves and raises, the repeated releases between them do not;
// the one real release at the end does.
TEST_F(TrackBarTest, HeldKeyRaisesOnlyForMovesAndTheFinalRelease) {
    // The auto-repeat flag is all that tells the releases inside the loop from the one after it,
    // so the strip has to go by that flag. The first press is a real one and the second a repeat;
    // both move.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(&strip, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&strip, &release);
    }
    EXPECT_EQ(events, (std::vector<std::int32_t>{1, 2}));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&strip, &release);
    EXPECT_EQ(events, (std::vector<std::int32_t>{1, 2, 2}));
}

// With Max 0 there is nowhere to go: a click, in the channel or on the thumb, raises nothing.
TEST_F(TrackBarTest, ClickOnAnEmptyRangeRaisesNothing) {
    strip.SetMax(0);
    events.clear();
    // The points are taken after SetMax, since the thumb's place follows the range. Press and
    // release are both sent because on a wider range each of them can raise an event.
    for (const QPoint at : {strip.Thumb().center(), strip.Groove().center(),
                            QPoint(strip.Groove().right() - 2, strip.Groove().center().y())}) {
        SendMouse(&strip, QEvent::MouseButtonPress, at);
        SendMouse(&strip, QEvent::MouseButtonRelease, at);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(strip.Position(), 0);
    ExpectShown();
}

// The press pages from 0 to 2 instead of jumping to the spot clicked, and the release reports 2
// again. The point lies just inside the channel's right end, away from the thumb at the left. The
// event loop does not run between the two events, so Qt's repeat timer for a held click cannot add
// more pages.
TEST_F(TrackBarTest, ClickInTheChannelPagesAndRaisesAgainWhenLetGo) {
    const QPoint rightEnd(strip.Groove().right() - 2, strip.Groove().center().y());
    SendMouse(&strip, QEvent::MouseButtonPress, rightEnd);
    SendMouse(&strip, QEvent::MouseButtonRelease, rightEnd);
    EXPECT_EQ(events, (std::vector<std::int32_t>{2, 2}));
    ExpectShown();
}

TEST_F(TrackBarTest, DragRaisesForEachMovementAndWhenLetGo) {
    const QRect groove = strip.Groove();
    // At position 0 the thumb sits at the left end and is 20 pixels wide, so 7 pixels in takes
    // hold of it. Taking hold moves nothing and must raise nothing.
    SendMouse(&strip, QEvent::MouseButtonPress, QPoint(groove.left() + 7, groove.center().y()));
    EXPECT_TRUE(events.empty());
    SendMouse(&strip, QEvent::MouseMove, groove.center());
    SendMouse(&strip, QEvent::MouseMove, QPoint(groove.right(), groove.center().y()));
    SendMouse(&strip, QEvent::MouseButtonRelease, QPoint(groove.right(), groove.center().y()));
    ASSERT_EQ(events.size(), 3u);
    // Which position the middle of the channel rounds to depends on the style's geometry, so only
    // the bounds are checked. The far end is exact: 5 for the move there and 5 again for the
    // release.
    EXPECT_GT(events[0], 0);
    EXPECT_LT(events[0], 5);
    EXPECT_EQ(events[1], 5);
    EXPECT_EQ(events[2], 5);
    ExpectShown();
}

// The step sets the strip from inside its change event (a wrap puts it back at 0): the
// program's setting wins over the user's scroll that raised the event.
TEST_F(TrackBarTest, SettingInsideTheUsersEventWins) {
    // The first event reports 5 and sets 0 from within, which raises the second event before the
    // first handler has returned; the size check keeps that one from setting again. If the slider
    // stored the user's 5 after the handler, the final position would be 5 and the last checks
    // would fail.
    strip.OnChange = [this] {
        events.push_back(strip.Position());
        if (events.size() == 1)
            strip.SetPosition(0);
    };
    strip.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(events, (std::vector<std::int32_t>{5, 0}));
    EXPECT_EQ(strip.Position(), 0);
    ExpectShown();
}

// --- The spinners ---

struct TSpinCase {
    const char* Name;
    std::int32_t Min, Max, Increment, Start;
    int Presses; // up when positive, down when negative
    const char* Text;
};

class UpDownTest : public ::testing::TestWithParam<TSpinCase> {};

TEST_P(UpDownTest, StepsStopAtTheLimitsAndWritePlainDigits) {
    const TSpinCase& c = GetParam();
    TEdit field(nullptr, "");
    // The spinner writes into the field on its presses, so the field is declared first and
    // destroyed last.
    TUpDown spinner(nullptr, &field, c.Min, c.Max, c.Increment, c.Start);
    EXPECT_EQ(field.Text(), std::to_string(c.Start));
    QToolButton* arrow = c.Presses > 0 ? spinner.UpButton() : spinner.DownButton();
    for (int i = 0; i < std::abs(c.Presses); ++i)
        arrow->click();
    EXPECT_EQ(field.Text(), c.Text);
    // The position is compared with the same text as the field, so a press that moved one without
    // the other would fail.
    EXPECT_EQ(std::to_string(spinner.Position()), c.Text);
}

// Ten presses of 100 from 300 give 1300, written without a thousands separator. Five presses down
// from 3 would reach -2 but hold at 0, and five up from 98 hold at 100 instead of wrapping round
// to the minimum.
INSTANTIATE_TEST_SUITE_P(
    Presses, UpDownTest,
    ::testing::Values(TSpinCase{"TenUpFrom300", 0, 3000, 100, 300, 10, "1300"},
                      TSpinCase{"UpToMaxNoGrouping", 0, 3000, 100, 2900, 1, "3000"},
                      TSpinCase{"HoldsAtMax", 0, 3000, 100, 3000, 1, "3000"},
                      TSpinCase{"HoldsAtMin", 0, 3000, 100, 0, -1, "0"},
                      TSpinCase{"DownToMin", 0, 100, 1, 3, -5, "0"},
                      TSpinCase{"UpStopsAt100", 0, 100, 1, 98, 5, "100"},
                      TSpinCase{"NoWrapPastMinAfterMany", 0, 100, 1, 60, -61, "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The keys are sent to the field, because the spinner takes no focus, so the spinner has to pick
// the arrow keys up from there.
TEST(UpDown, ArrowKeysInTheFieldStepAndOtherKeysType) {
    TEdit field(nullptr, "");
    TUpDown spinner(nullptr, &field, 0, 3000, 100, 300);
    SendKey(&field, Qt::Key_Up);
    SendKey(&field, Qt::Key_Up);
    EXPECT_EQ(field.Text(), "500");
    SendKey(&field, Qt::Key_Down);
    EXPECT_EQ(field.Text(), "400");
    // Typing goes to the field; the next press counts on from the spinner's own position.
    field.SetText("7");
    // The typed 7 does not reach the spinner, so the next press gives 400 + 100 = 500 and not 107,
    // and overwrites what was typed.
    EXPECT_EQ(spinner.Position(), 400);
    spinner.UpButton()->click();
    EXPECT_EQ(field.Text(), "500");
}

TEST(UpDown, ArrowsRepeatWhileHeldAndTakeNoFocus) {
    TEdit field(nullptr, "");
    TUpDown spinner(nullptr, &field, 0, 100, 1, 0);
    for (QToolButton* arrow : {spinner.UpButton(), spinner.DownButton()}) {
        EXPECT_TRUE(arrow->autoRepeat());
        // Clicking an arrow must leave the focus in the field, or the keyboard would stop working
        // there after a click.
        EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(spinner.focusPolicy(), Qt::NoFocus);
}

// --- The timer ---

TEST(Timer, StartsDisabledAt100) {
    TTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100u);
    // Enabled is the setting and Counting tells whether a countdown is running. The two part for
    // intervals that cannot be counted, so one does not stand in for the other.
    EXPECT_FALSE(timer.Counting());
}

TEST(Timer, SameValueLeavesTheCountdownAndAChangeRestartsIt) {
    TTimer timer;
    // So long that it cannot run out during the test, which leaves RemainingTime to show whether
    // the countdown was restarted.
    timer.SetInterval(1000000);
    timer.SetEnabled(true);
    ASSERT_TRUE(timer.Counting());
    // Lets some of the countdown pass: a restart by the repeated values below would put the
    // remaining time back near 1000000, above what was left.
    QThread::msleep(20);
    const int left = timer.RemainingTime();
    ASSERT_LT(left, 1000000);
    timer.SetInterval(1000000);
    timer.SetEnabled(true);
    EXPECT_LE(timer.RemainingTime(), left);
    // A real change starts a whole new countdown.
    timer.SetInterval(2000000);
    // More than the old countdown could ever have left, so only a fresh one passes.
    EXPECT_GT(timer.RemainingTime(), 1000000);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Counting());
    EXPECT_EQ(timer.Interval(), 2000000u);
}

TEST(Timer, IntervalsThatNeverTickKeepTheirValue) {
    // Besides zero, these are one more than INT_MAX and 2^32 - 100, which would turn into -100 in
    // a signed 32-bit integer. The timer is enabled first, so setting such an interval also has to
    // stop the countdown already running at the default of 100.
    for (const std::uint32_t interval : {0u, 2147483648u, 4294967196u}) {
        TTimer timer;
        timer.SetEnabled(true);
        timer.SetInterval(interval);
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), interval);
        EXPECT_FALSE(timer.Counting()) << interval;
    }
    // The largest interval a QTimer holds still counts.
    TTimer timer;
    timer.SetEnabled(true);
    timer.SetInterval(INT_MAX);
    EXPECT_TRUE(timer.Counting());
}

TEST(Timer, TicksWhileEnabledAndNotWhenDisabled) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(5);
    // Several intervals pass while the timer is disabled, and the queue is then run so that a
    // wrongly started tick would be delivered and counted.
    QThread::msleep(20);
    QApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    // Waiting for two ticks shows that the countdown starts again after the first.
    EXPECT_TRUE(WaitFor([&] { return ticks >= 2; }));
    timer.SetEnabled(false);
    // Taken after disabling, since more than two ticks may have come by then.
    const int seen = ticks;
    QThread::msleep(20);
    QApplication::processEvents();
    EXPECT_EQ(ticks, seen);
}

// Cancels the countdown while a tick of it already waits in the event queue, then lets the
// queue run: the waiting tick is dropped.
class TimerQueuedTickTest : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(TimerQueuedTickTest, TickOfACancelledCountdownIsDropped) {
    const bool disable = GetParam().second;
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };

    // Sees the tick's delivery before it reaches the timer, and cancels the countdown first.
    struct TCanceller : QObject {
        std::function<void()> Cancel;
        bool Cancelled = false;
        // Installed on the application, this sees an event before its receiver does. MetaCall is
        // the type Qt gives a queued call, and the first one seen is treated as the tick. The flag
        // is set before Cancel runs, so the countdown is cancelled once only. Returning false lets
        // the event go on to the timer, which has to drop the tick itself.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MetaCall && !Cancelled) {
                Cancelled = true;
                Cancel();
            }
            return false;
        }
    } canceller;
    // The new interval is far longer than the sleep below, so a tick counted afterwards could only
    // be the one already queued.
    canceller.Cancel = [&] {
        if (disable)
            timer.SetEnabled(false);
        else
            timer.SetInterval(1000000);
    };
    timer.SetInterval(1);
    timer.SetEnabled(true);
    qApp->installEventFilter(&canceller);
    const bool cancelled = WaitFor([&] { return canceller.Cancelled; }, 2000);
    qApp->removeEventFilter(&canceller);
    // Without a cancelled countdown the checks below would not be about a waiting tick at all.
    ASSERT_TRUE(cancelled);
    QThread::msleep(20);
    QApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    // Changing the interval drops the waiting tick but leaves the timer enabled.
    EXPECT_EQ(timer.Enabled(), !disable);
}

INSTANTIATE_TEST_SUITE_P(Cancels, TimerQueuedTickTest,
                         ::testing::Values(std::make_pair("Disabled", true),
                                           std::make_pair("IntervalChanged", false)),
                         [](const auto& info) { return std::string(info.param.first); });

// --- The picture area ---

TEST(Image, ShowsTheBackgroundUntilPresentedThenKeepsThePicture) {
    QWidget window;
    // The window is filled red, so a pixel that the picture area leaves unpainted shows as red in
    // the grab.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);
    window.resize(100, 100);
    TImage image(&window);
    image.SetBounds(10, 20, 40, 30);
    EXPECT_EQ(image.geometry(), QRect(10, 20, 40, 30));
    EXPECT_EQ(window.grab().toImage().pixel(15, 25), QColor(Qt::red).rgb());

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    image.Present(picture);
    // Every repaint shows the presented picture again.
    for (int i = 0; i < 2; ++i) {
        const QImage shown = window.grab().toImage();
        // The area starts at (10, 20) and is 40 by 30, so (49, 49) is its last pixel and (50, 50)
        // the first one outside. These corners catch a picture drawn shifted or scaled.
        EXPECT_EQ(shown.pixel(10, 20), QColor(Qt::blue).rgb());
        EXPECT_EQ(shown.pixel(49, 49), QColor(Qt::blue).rgb());
        EXPECT_EQ(shown.pixel(50, 50), QColor(Qt::red).rgb());
    }
}

TEST(Image, KeepsANegativeWidthAsSetWithAnEmptyWidget) {
    TImage image(nullptr);
    image.SetBounds(216, 72, -68, 654);
    // Width and Height give back the numbers that were set, while QWidget's own width cannot go
    // below 0. Code that needs the set value must ask the capitalised ones.
    EXPECT_EQ(image.Width(), -68);
    EXPECT_EQ(image.Height(), 654);
    EXPECT_EQ(image.width(), 0);
}

// --- Buttons and the menu ---

TEST(Button, ProgramClickRunsTheHandlerAtOnceAsTheUsersDoes) {
    TButton button(nullptr, "По шагам");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    // Click is the program's call and click is Qt's own. Neither needs the event loop: the count
    // is checked right after each.
    button.Click();
    EXPECT_EQ(clicks, 1);
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.text(), QString("По шагам"));
}

TEST(MenuItem, TriggerRunsTheHandler) {
    TMenuItem item(nullptr, "Сохранить картинку");
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    item.trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(item.text(), QString("Сохранить картинку"));
}

// --- The save dialog ---

class SaveDialogTest : public ::testing::Test {
protected:
    SaveDialogTest() { SetDialogs(&dialogs); }
    // The destructor's body runs before the recorder is destroyed, so no later test is left with a
    // pointer to a dead object.
    ~SaveDialogTest() override { SetDialogs(nullptr); }
    TRecordingDialogs dialogs;
};

// Only what the command writes is offered: a BMP picture, named in the run's language.
TEST_F(SaveDialogTest, OffersWhatItWritesAndRemembersTheNameChosen) {
    TSavePictureDialog dialog;
    // The answers are taken in order, one per Execute: the first chooses a name and filter 1, and
    // the empty optional is a cancel.
    dialogs.SaveAnswers = {TSaveAnswer{"/data/picture", 1}, std::nullopt};

    ASSERT_TRUE(dialog.Execute());
    // The name comes back as it was answered, with no .bmp added to it at this stage.
    EXPECT_EQ(dialog.FileName, "/data/picture");
    EXPECT_EQ(dialog.FilterIndex, 1);
    // Cancelling changes nothing.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/data/picture");
    EXPECT_EQ(dialog.FilterIndex, 1);

    ASSERT_EQ(dialogs.SaveRequests.size(), 2u);
    const TSaveRequest& first = dialogs.SaveRequests[0];
    EXPECT_EQ(first.FileName, "");
    EXPECT_EQ(first.FilterIndex, 1);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Рисунок BMP (*.bmp)", "*.bmp"}};
    ASSERT_EQ(first.Filters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(first.Filters[i].Caption, expected[i].first);
        EXPECT_EQ(first.Filters[i].Pattern, expected[i].second);
    }
    // This request belongs to the cancelled run. It was still recorded, and it opened with the
    // name and filter chosen before.
    EXPECT_EQ(dialogs.SaveRequests[1].FileName, "/data/picture");
    EXPECT_EQ(dialogs.SaveRequests[1].FilterIndex, 1);
}

// The Qt save dialog's preview pane, on a dialog built and shown without blocking: each file
// selected in turn, so a picture's preview must also go when a file without one follows it.
struct TPreviewCase {
    const char* Name;
    QString File; // in the test's folder; empty: the folder itself
    QSize Shown;  // the preview's size; empty: no preview
};

TEST(SaveDialogPreview, ShowsPicturesScaledToThePaneAndNothingElse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto path = [&](const QString& name) { return folder.filePath(name); };
    // An ASSERT inside a lambda leaves only the lambda, so a picture that could not be saved is
    // reported here while the test goes on to its cases.
    const auto picture = [&](const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path(name), "BMP"));
    };
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    picture("wide.bmp", 800, 200);
    picture("tall.bmp", 100, 400);
    picture("small.bmp", 30, 20);
    write("notes.txt", "not a picture\n");
    // Begins with the two letters of a BMP file, so a check of the signature alone would take it
    // for a picture.
    write("broken.bmp", "BM but nothing more");
    // A picture header that claims 60000 x 60000 pixels: not decoded whole for a preview.
    QByteArray huge(54, '\0');
    // Writes the lowest byte first, as the BMP format stores its numbers, whatever the machine's
    // own order: 60000 is 0xEA60 and becomes 60 EA 00 00.
    const auto put32 = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = char((value >> (8 * i)) & 0xff);
    };
    huge[0] = 'B';
    huge[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    // At 24 bits a pixel this size would take about 10.8 GB once decoded, although the file itself
    // is only the 54 bytes of its header.
    put32(18, 60000);
    put32(22, 60000);
    huge[26] = 1;
    huge[28] = 24;
    write("huge.bmp", huge);

    // The order matters: text, folder, broken and huge each follow a picture that was shown, so a
    // preview left standing would be caught. 800 x 200 shrinks by four to 200 x 50 and 100 x 400
    // by two to 50 x 200, keeping the proportions, while 30 x 20 already fits and is not enlarged.
    const std::vector<TPreviewCase> cases = {{"wide", "wide.bmp", QSize(200, 50)},
                                             {"text", "notes.txt", QSize()},
                                             {"tall", "tall.bmp", QSize(50, 200)},
                                             {"folder", "", QSize()},
                                             {"small", "small.bmp", QSize(30, 20)},
                                             {"broken", "broken.bmp", QSize()},
                                             {"wide again", "wide.bmp", QSize(200, 50)},
                                             {"huge", "huge.bmp", QSize()},
                                             {"missing", "gone.bmp", QSize()}};

    TSaveRequest request;
    request.Filters = {{"Bitmaps (*.bmp)", "*.bmp"}};
    std::unique_ptr<QFileDialog> dialog(MakeSaveDialog(request));
    dialog->setDirectory(folder.path());
    // The dialog has to be shown for its layout to be worked out, or the positions compared below
    // would mean nothing.
    dialog->show();
    // Found by its object name, so renaming the label in the dialog breaks this test.
    auto* preview = dialog->findChild<QLabel*>("preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->size(), QSize(SavePreviewSize, SavePreviewSize));
    // Beside the file list: right of it, overlapping it from top to bottom.
    auto* list = dialog->findChild<QSplitter*>();
    ASSERT_NE(list, nullptr);
    // geometry() is relative to the parent, so these comparisons hold only while the preview and
    // the splitter share one.
    EXPECT_GE(preview->geometry().left(), list->geometry().right());
    EXPECT_LT(preview->geometry().top(), list->geometry().bottom());
    EXPECT_GT(preview->geometry().bottom(), list->geometry().top());

    for (const TPreviewCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The signal is emitted by hand in place of a selection in the list. The preview must be
        // up to date when emit returns, since it is read on the very next line.
        emit dialog->currentChanged(c.File.isEmpty() ? folder.path() : path(c.File));
        if (c.Shown.isEmpty())
            EXPECT_TRUE(preview->pixmap().isNull());
        else
            EXPECT_EQ(preview->pixmap().size(), c.Shown);
    }
}

// --- The application's title and the error guard ---

TEST(ApplicationTitle, FileNameWithoutFolderAndExtensionFirstLetterKept) {
    // Only the last extension goes, so my.Prog.exe keeps its inner dot and becomes my.prog. The
    // first letter stays as written and the rest are lowered, Cyrillic ones too, which lowering
    // byte by byte would not manage.
    EXPECT_EQ(TitleFromPath("/usr/bin/richag"), "richag");
    EXPECT_EQ(TitleFromPath("/opt/RICHAG.EXE"), "Richag");
    EXPECT_EQ(TitleFromPath("/opt/my.Prog.exe"), "my.prog");
    EXPECT_EQ(TitleFromPath("/opt/ПРОГРАММА"), "Программа");
    EXPECT_EQ(TitleFromPath(""), "");
    // These two are asked without a path and expect this test program's own name, so renaming its
    // executable means changing them and the box title in the guard tests.
    EXPECT_EQ(ApplicationTitle(), "test_widgets");
    EXPECT_EQ(ExeFileName(), "test_widgets");
}

struct TGuardCase {
    const char* Name;
    std::function<void()> Handler;
    const char* Text; // nullptr: no box
};

class GuardTest : public ::testing::TestWithParam<TGuardCase> {
protected:
    // The recorder is in place before the handler runs, so a message box is recorded instead of
    // opening and waiting for someone to close it.
    GuardTest() { SetDialogs(&dialogs); }
    ~GuardTest() override { SetDialogs(nullptr); }
    TRecordingDialogs dialogs;
};

TEST_P(GuardTest, ShowsWhatEscapesOnceAndReturns) {
    const TGuardCase& c = GetParam();
    // Guarded has to return normally; an exception let through would end the test here as a
    // failure.
    Guarded(c.Handler);
    // A null Text means that no box is expected, whereas an empty one still expects a box with no
    // words in it.
    if (c.Text == nullptr) {
        EXPECT_TRUE(dialogs.Boxes.empty());
        return;
    }
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Title, "test_widgets");
    EXPECT_EQ(dialogs.Boxes[0].Text, c.Text);
}

// The last character decides about the period: a letter, Latin or Cyrillic, sorts above it and
// gets one, while a closing parenthesis sorts below it and gets none. An empty message has no last
// character and stays empty. Exceptions outside the program's own kind, such as runtime_error or a
// thrown int, still bring up the box but without their text, so "hidden" never appears.
INSTANTIATE_TEST_SUITE_P(
    Failures, GuardTest,
    ::testing::Values(
        TGuardCase{"NothingEscapes", [] {}, nullptr},
        TGuardCase{"ConvertErrorGetsAPeriod",
                   [] { throw EConvertError("'abc' is not a valid floating point value"); },
                   "'abc' is not a valid floating point value."},
        TGuardCase{"EndingInAPeriodKeepsIt", [] { throw Exception("Done."); }, "Done."},
        TGuardCase{"EndingBelowThePeriodGetsNone", [] { throw Exception("x (y)"); }, "x (y)"},
        TGuardCase{"EndingInCyrillicGetsAPeriod", [] { throw Exception("Ошибка"); }, "Ошибка."},
        TGuardCase{"EmptyMessageStaysEmpty", [] { throw Exception(""); }, ""},
        TGuardCase{"OtherExceptionShowsEmpty", [] { throw std::runtime_error("hidden"); }, ""},
        TGuardCase{"AnythingElseShowsEmpty", [] { throw 42; }, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// A QWidget cannot be created before a QApplication exists, so the tests are started through
// RunGuiTests instead of GoogleTest's stock main.
int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
