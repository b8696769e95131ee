#include "ui/widgets.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <climits>

// TEdit

TEdit::TEdit(QWidget* parent, const std::string& text) : QLineEdit(parent) {
    SetText(text);
}

std::string TEdit::Text() const {
    return text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

// TLabel

TLabel::TLabel(QWidget* parent, const std::string& caption, bool autoSize)
    : QLabel(parent), autoSize_(autoSize) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    SetCaption(caption);
}

std::string TLabel::Caption() const {
    return text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    if (autoSize_)
        adjustSize();
}

QSize TLabel::sizeHint() const {
    if (!autoSize_)
        return QLabel::sizeHint();
    return {fontMetrics().horizontalAdvance(text()), QLabel::sizeHint().height()};
}

QSize TLabel::minimumSizeHint() const {
    return autoSize_ ? sizeHint() : QLabel::minimumSizeHint();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (autoSize_ && event->type() == QEvent::FontChange)
        adjustSize();
}

// TButton

TButton::TButton(QWidget* parent, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::Click() {
    if (OnClick)
        OnClick();
}

// TCheckBox

TCheckBox::TCheckBox(QWidget* parent, const std::string& caption)
    : QCheckBox(QString::fromStdString(caption), parent) {}

// TTrackBar

namespace {

// The application's style with the strip's thumb 20 pixels long.
class TTrackBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SliderLength)
            return 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    auto* style = new TTrackBarStyle;
    style->setParent(this);
    setStyle(style);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(2);
    setTracking(true);
    Sync();
    // Emitted by every scroll of the user's once the slider has its new position, before the
    // value follows; a program's setValue never emits it.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) { UserScroll(); });
}

void TTrackBar::Sync() {
    const QSignalBlocker blocker(this);
    setRange(range_.Min(), range_.Max());
    setValue(range_.Position());
    setTickInterval(std::max(range_.Frequency(), 0));
}

void TTrackBar::UserScroll() {
    range_.SetPosition(sliderPosition());
    if (OnChange)
        OnChange();
}

void TTrackBar::SetMax(std::int32_t value) {
    const bool moved = range_.SetMax(value);
    Sync();
    if (moved && OnChange)
        OnChange();
}

void TTrackBar::SetPosition(std::int32_t value) {
    const bool moved = range_.SetPosition(value);
    Sync();
    if (moved && OnChange)
        OnChange();
}

void TTrackBar::SetFrequency(std::int32_t value) {
    range_.SetFrequency(value);
    Sync();
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
    QAbstractSlider::SliderAction action;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    // Each press, a repeated one included, is a movement: actionTriggered reports it.
    triggerAction(action);
    event->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
    QSlider::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The end of a movement by key.
        UserScroll();
        break;
    default:
        break;
    }
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
    QSlider::mousePressEvent(event);
    // A press the slider refuses (an empty range) brings no release here either.
    mouseDown_ = event->button() == Qt::LeftButton && event->isAccepted();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && mouseDown_) {
        // The end of a movement by mouse: a drag or a click in the channel.
        mouseDown_ = false;
        UserScroll();
    }
}

// TUpDown

TUpDown::TUpDown(QWidget* parent, TEdit* associate, std::int32_t min, std::int32_t max,
                 std::int32_t increment, std::int32_t position)
    : QWidget(parent), associate_(associate), min_(min), max_(max), increment_(increment),
      position_(position), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        // A steady repeat while held, the same increment each time.
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // A press steps at once, and so does every repeat while the arrow is held.
    connect(up_, &QToolButton::pressed, this, [this] { Press(1); });
    connect(down_, &QToolButton::pressed, this, [this] { Press(-1); });
    setFocusPolicy(Qt::NoFocus);
    if (associate_)
        associate_->installEventFilter(this);
    SetPosition(position);
}

void TUpDown::SetPosition(std::int32_t value) {
    position_ = std::clamp(value, min_, max_);
    if (associate_)
        associate_->SetText(std::to_string(position_));
}

void TUpDown::Press(int direction) {
    // In 64 bits, so that no sum of position and increment can overflow.
    const std::int64_t next =
        static_cast<std::int64_t>(position_) + static_cast<std::int64_t>(direction) * increment_;
    SetPosition(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, min_, max_)));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Press(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upHeight = (height() + 1) / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

// TTimer

TTimer::TTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    // The tick's handler runs from the event loop, after the timer's own timeout has returned:
    // so a handler that waits in a modal box does not hold the timer, and ticks go on arriving
    // behind the box. A tick whose countdown was cancelled meanwhile is dropped.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        QMetaObject::invokeMethod(
            &timer_,
            [this, countdown = countdown_] {
                if (countdown == countdown_ && enabled_ && OnTimer)
                    OnTimer();
            },
            Qt::QueuedConnection);
    });
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(std::uint32_t interval) {
    if (interval == interval_)
        return;
    interval_ = interval;
    Restart();
}

void TTimer::Restart() {
    timer_.stop();
    ++countdown_;
    // An interval beyond what QTimer holds keeps its value; it would never fall due in practice.
    if (enabled_ && interval_ != 0 && interval_ <= static_cast<std::uint32_t>(INT_MAX)) {
        timer_.start(static_cast<int>(interval_));
        if (!timer_.isActive())
            throw EOutOfResources("Not enough timers available");
    }
}

// TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // The window's own painting shows where nothing has been presented yet.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void TImage::Present(const QImage& image) {
    shown_ = image;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

// TMenuItem, TMainMenu

TMenuItem::TMenuItem(QObject* parent, const std::string& caption)
    : QAction(QString::fromStdString(caption), parent) {
    connect(this, &QAction::triggered, this, [this] { Click(); });
}

void TMenuItem::Click() {
    if (OnClick)
        OnClick();
}

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
}

// TSavePictureDialog

// One entry, for the one kind of file the command writes (a BMP picture, whatever the name
// typed ends in), named in the run's language.
TSavePictureDialog::TSavePictureDialog()
    : Filters{
          {QCoreApplication::translate("TSavePictureDialog", "Рисунок BMP (*.bmp)").toStdString(),
           "*.bmp"}} {}

bool TSavePictureDialog::Execute() {
    TSaveRequest request;
    request.Filters = Filters;
    request.FilterIndex = FilterIndex;
    request.FileName = FileName;
    const std::optional<TSaveAnswer> answer = Dialogs().ExecuteSave(request);
    if (!answer)
        return false;
    FileName = answer->FileName;
    FilterIndex = answer->FilterIndex;
    return true;
}
