// The window's controls over Qt Widgets. Each kind keeps the rules the window relies on; where
// plain Qt already behaves so, the class is only a name and a convenience.
#pragma once

#include "core/striprange.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QToolButton;

// A single-line entry field.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* parent, const std::string& text);

    std::string Text() const;
    void SetText(const std::string& text);
};

// A caption in plain text, top-left aligned on one line. An auto-sized label fits its caption
// whenever the caption or the font changes: as wide as the caption's advance (where the next
// character would start, not the glyphs' ink, which may reach a pixel further) and as high as
// a plain label. A fixed one cuts what does not fit at its right edge.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const std::string& caption, bool autoSize = true);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool autoSize_;
};

// A push button. Click() runs OnClick at once inside the caller, exactly as the user's click.
class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const std::string& caption);

    std::function<void()> OnClick;
    void Click();
};

class TCheckBox : public QCheckBox {
public:
    TCheckBox(QWidget* parent, const std::string& caption);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

// The horizontal strip. Its range and position follow TStripRange: Min 0, Max 5 and Position 0
// at start; Max below Min is ignored, otherwise the position is clamped into the new range;
// Position is clamped. Ticks every Frequency positions below the channel; line step 1, page
// step 2. Right, Down and Page Down move toward Max, Left, Up and Page Up toward Min; Home goes
// to Min and End to Max.
//
// OnChange comes for every scroll notification of the user's (a key, the wheel, a click in
// the channel, each movement of a dragged thumb, and once more when a key or mouse button is
// let go), after the position has been taken from the strip, whether or not it moved; and for
// every program setting of Max or Position that moves the position, never for one that
// leaves it.
class TTrackBar : public QSlider {
public:
    explicit TTrackBar(QWidget* parent);

    std::function<void()> OnChange;

    std::int32_t Min() const { return range_.Min(); }
    std::int32_t Max() const { return range_.Max(); }
    std::int32_t Position() const { return range_.Position(); }
    std::int32_t Frequency() const { return range_.Frequency(); }

    void SetMax(std::int32_t value);
    void SetPosition(std::int32_t value);
    void SetFrequency(std::int32_t value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Shows the range's values on the slider without raising anything.
    void Sync();
    // The user's scroll: the position comes from the slider, then OnChange.
    void UserScroll();

    TStripRange range_;
    bool mouseDown_ = false;
};

// The spinner attached to an entry field: two arrow buttons at the given place, and the Up and
// Down keys while the field has the focus. Each press moves Position by Increment, stopping at
// Min and Max (no wrap), and writes Position into the field as plain digits. Holding an arrow
// repeats at a steady rate. It counts from its own Position, whatever the field holds.
class TUpDown : public QWidget {
public:
    TUpDown(QWidget* parent, TEdit* associate, std::int32_t min, std::int32_t max,
            std::int32_t increment, std::int32_t position);

    std::int32_t Min() const { return min_; }
    std::int32_t Max() const { return max_; }
    std::int32_t Increment() const { return increment_; }
    std::int32_t Position() const { return position_; }
    // Sets the position, clamped, and writes it into the field.
    void SetPosition(std::int32_t value);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Press(int direction);

    TEdit* associate_;
    std::int32_t min_;
    std::int32_t max_;
    std::int32_t increment_;
    std::int32_t position_;
    QToolButton* up_;
    QToolButton* down_;
};

// The animation timer. Disabled with an interval of 100 ms at start. Setting Enabled or
// Interval to the value it has does nothing at all; any real change cancels the countdown and,
// when the timer is then enabled with an interval other than 0, starts a whole new one. An
// interval of 0, or one beyond what a QTimer holds, keeps its value and gives no ticks. A tick
// that fell due before its countdown was cancelled (by disabling, or by any real change) is
// dropped, even when it still waits in the event queue. Ticks never pile up: at most one follows a
// long handler. Ticks go on arriving behind a modal box, even one opened by a tick's own handler.
class TTimer {
public:
    TTimer();

    std::function<void()> OnTimer;

    bool Enabled() const { return enabled_; }
    std::uint32_t Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    void SetInterval(std::uint32_t interval);

    // Whether a countdown runs, and the milliseconds left of it (-1 when none runs).
    bool Counting() const { return timer_.isActive(); }
    int RemainingTime() const { return timer_.remainingTime(); }

private:
    void Restart();

    // Counts the countdowns; a tick carries the one it fell due in and is dropped once that
    // countdown has been cancelled.
    std::uint64_t countdown_ = 0;
    bool enabled_ = false;
    std::uint32_t interval_ = 100;
    QTimer timer_;
};

// The picture area. It holds no picture of its own: it shows the last image presented to it,
// and repaints that whenever the window is repainted; before the first presentation it paints
// nothing, so the window's background shows. Its bounds are kept as set, a width below zero
// included; the widget itself is then of zero width.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    void Present(const QImage& image);
    const QImage& Presented() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    QImage shown_;
};

// A command of the menu bar.
class TMenuItem : public QAction {
public:
    TMenuItem(QObject* parent, const std::string& caption);

    std::function<void()> OnClick;
    void Click();
};

// The window's menu bar, drawn in the window itself.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);

    void Add(TMenuItem* item) { addAction(item); }
};

// The save-picture dialog with its file-type list: BMP only, which is what the command writes.
// FileName is empty at first and afterwards the name chosen last, exactly as the dialog
// returned it.
class TSavePictureDialog {
public:
    TSavePictureDialog();

    std::vector<TFileFilter> Filters;
    int FilterIndex = 1;
    std::string FileName;

    // Opens the dialog; false when the user cancels, which changes nothing.
    bool Execute();
};
