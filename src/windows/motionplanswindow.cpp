/*
 * Shows the velocity and acceleration plans of the linkage at one crank position and prepares the
 * same sheet for saving and printing. The position comes from the shared input's angle, an angle
 * typed here or a named plan position; CrankAngle resolves it for the canvas, the message and the
 * output. Edits of the position update the state, rewrite the boxes and call Changed, while
 * changes of the shared input arrive at the observer. An angle change alone is drawn over kept
 * pixels; other input changes make the canvas forget them first.
 */
#include "windows/motionplanswindow.h"

#include "analysis/linkmotion.h"
#include "core/present.h"
#include "picture/motionplansdrawing.h"
#include "picture/plan.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/numberbox.h"
#include "ui/positioncountbox.h"
#include "ui/scalebox.h"
#include "ui/sheetoutput.h"

#include <QBackingStore>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// The sheet drawn over the whole widget whenever it is painted: the part that stays as the crank
// turns kept in pixels until something else changes, the moving part drawn over them.
class TSheetCanvas : public QWidget {
public:
    // Paints in two layers: paintEvent keeps the still part as an image and draws the moving part
    // over it, reading the window's state anew each time. It also records the scales drawn, which
    // the scale boxes ask for.
    explicit TSheetCanvas(const TMotionPlansWindow& window) : window_(window) {
        setMinimumSize(420, 300);
        // It paints every pixel itself: nothing under it is filled first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // What stays as the crank turns is to be drawn anew.
    void Forget() { stillAssembled_.reset(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        const double phi = window_.CrankAngle();
        // CrankAngle gives NaN when there is no position to draw. The widget is declared opaque to
        // Qt, so even an empty sheet must fill its rectangle.
        if (!window_.Dims() || !std::isfinite(phi)) {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            return;
        }
        const TLinkageDims& dims = *window_.Dims();
        const bool assembled = BuildMotionPlans(dims, phi, window_.Rpm(), window_.Unit()).Assembled;
        const qreal ratio = devicePixelRatio();
        // An empty optional compares unequal to both true and false, so Forget alone forces a
        // redraw. The image is measured in device pixels: a 1000 x 600 widget at ratio 1.5 needs
        // 1500 x 900.
        if (stillAssembled_ != assembled || still_.size() != size() * ratio ||
            still_.devicePixelRatio() != ratio) {
            // Drawn as the widget is: in the window's own pixel format, on white.
            const auto* screen =
                backingStore() ? dynamic_cast<QImage*>(backingStore()->paintDevice()) : nullptr;
            still_ = QImage(size() * ratio, screen ? screen->format() : QImage::Format_RGB32);
            still_.setDevicePixelRatio(ratio);
            still_.fill(Qt::white);
            QPainter painter(&still_);
            // phi is not part of the test above, so this layer must not depend on it beyond the
            // assembled flag. The chosen scales and the position name are left empty here and go
            // to the moving layer.
            DrawMotionPlans(painter, QRectF(rect()), dims, phi, window_.Rpm(), window_.Unit(),
                            window_.Separator(), {}, {}, SheetStill);
            stillAssembled_ = assembled;
        }
        QPainter painter(this);
        painter.setClipRegion(event->region());
        // Source mode copies the kept pixels without blending. SourceOver must be back before the
        // moving part is drawn, or its smoothed edges would replace the sheet's pixels instead of
        // mixing with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), still_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const TPlansSheet sheet = DrawMotionPlans(
            painter, QRectF(rect()), dims, phi, window_.Rpm(), window_.Unit(), window_.Separator(),
            window_.Scales(), window_.SheetPosition(), SheetMoving);
        velocity_ = sheet.VelocityScale;
        acceleration_ = sheet.AccelerationScale;
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            Forget();
        QWidget::changeEvent(event);
    }

public:
    // The scales of the sheet last drawn, per mm (NaN without plans).
    double velocity_ = 0, acceleration_ = 0;

private:
    const TMotionPlansWindow& window_;
    QImage still_;
    std::optional<bool> stillAssembled_; // what the kept pixels were drawn for
};

} // namespace

TMotionPlansWindow::TMotionPlansWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Планы скоростей и ускорений"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Положение:")));
    // The order of the items must match TPlansPositionSource, as Source and SetSource cast between
    // the index and the enum.
    source_ = new QComboBox;
    source_->addItem(tr("как в окне"));
    source_->addItem(tr("угол кривошипа"));
    source_->addItem(tr("положение плана"));
    controls->addWidget(source_);
    controls->addWidget(new QLabel("φ, °:"));
    angle_ = new QLineEdit;
    angle_->setMaximumWidth(80);
    controls->addWidget(angle_);
    controls->addWidget(new QLabel("k:"));
    position_ = new QLineEdit;
    position_->setMaximumWidth(50);
    controls->addWidget(position_);
    controls->addWidget(new QLabel(tr("из")));
    positions_ = NewPositionCountBox();
    controls->addWidget(positions_);
    controls->addWidget(new QLabel(tr("n, об/мин:")));
    rpm_ = new QLineEdit;
    rpm_->setMaximumWidth(90);
    KeepDigitsShown(*rpm_, RpmDigits);
    controls->addWidget(rpm_);
    unit_ = NewLengthUnitBox();
    controls->addWidget(unit_);
    controls->addStretch();
    layout->addLayout(controls);
    auto* saves = new QHBoxLayout;
    auto* canvas = new TSheetCanvas(*this);
    canvas_ = canvas;
    for (const TScaleKind kind : {TScaleKind::Velocity, TScaleKind::Acceleration}) {
        saves->addWidget(new QLabel(ScaleCaption(kind) + ":"));
        auto* box = new TScaleBox(kind, [canvas, kind] {
            return kind == TScaleKind::Velocity ? canvas->velocity_ : canvas->acceleration_;
        });
        saves->addWidget(box);
        scales_.push_back(box);
        connect(box, &QComboBox::activated, this,
                [this, box] { Guarded([this, box] { box->Take(Input()); }); });
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [this, box] { Guarded([this, box] { box->Take(Input()); }); });
    }
    message_ = new QLabel;
    message_->setWordWrap(true);
    saves->addWidget(message_, 1);
    AddSaveButtons(*saves, *this,
                   {tr("Сохранить %1…"), tr("Сохранить %1…"), tr("Сохранить лист планов %1")},
                   [this] { return Drawing(); });
    auto* print =
        NewPrintButton(tr("Напечатать лист планов с основной надписью (A3: масштабы верны)"));
    saves->addWidget(print);
    // The course's sheet 1 holds these plans, at the window's position.
    saves->addWidget(NewCourseSheetButton(*this, 1, [this] {
        std::optional<TCourseSheetRequest> request =
            CourseSheetRequest(Followed(), positions_->currentData().toInt());
        if (request)
            request->Note.Phi = CrankAngle();
        return request;
    }));
    layout->addLayout(saves);
    layout->addWidget(canvas_, 1);

    connect(source_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(angle_, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ReadAngle(); }); });
    connect(position_, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ReadPosition(); }); });
    // Step "20" under a new count of 12 becomes "11". The name is settled before ShowBoxes and
    // Changed, which both rely on it.
    connect(positions_, &QComboBox::currentIndexChanged, this, [this] {
        // A step beyond the new count, or a prime the new count has elsewhere, falls back to the
        // last step.
        if (!FindPosition(PlanPositionList(), planPosition_))
            planPosition_ = std::to_string(positions_->currentData().toInt() - 1);
        ShowBoxes();
        Changed();
    });
    connect(rpm_, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ReadRpmBox(*rpm_, Input()); }); });
    connect(unit_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { Input().SetUnit(LengthUnitOf(*unit_)); }); });
    connect(print, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintDrawing(*this); }); });
    resize(1100, 680); // fits a 1366 x 768 screen
    ShowBoxes();
    Changed();
    frames_ = new TFrameUpdates(*this, [this](unsigned) { Changed(); });
    // The order matters: first a position the new input no longer has falls back to "0", then the
    // boxes show it, then the sheet is redrawn from it.
    ObserveInput([this](unsigned changes) {
        // New dimensions or another working stroke may move the prime position or take it away.
        if ((changes & (TextsChanged | GivenChanged)) &&
            !FindPosition(PlanPositionList(), planPosition_))
            planPosition_ = std::string(1, '0');
        if (changes & (TextsChanged | RpmChanged | UnitChanged | GivenChanged | ScalesChanged))
            ShowBoxes();
        // Equality, not a bit test: the shortcut is taken only when nothing but the angle changed.
        // The kept pixels then stay valid, and with another source the input's angle does not
        // affect this sheet, so nothing is drawn.
        if (changes == AngleChanged) {
            if (Source() == TPlansPositionSource::Window)
                frames_->Request(AngleDrawing);
            return;
        }
        static_cast<TSheetCanvas*>(canvas_)->Forget();
        Changed();
    });
}

TMotionPlansWindow::~TMotionPlansWindow() {
    Unplug(*this);
}

// Writes the state back into the boxes, which also discards a rejected entry. setText does not
// emit editingFinished, so filling the position box here does not read it again.
void TMotionPlansWindow::ShowBoxes() {
    const char separator = Followed().Separator();
    ShowNumber(*angle_, angleDeg_, separator);
    position_->setText(QString::fromStdString(planPosition_));
    ShowNumber(*rpm_, Followed().Rpm(), separator);
    ShowLengthUnit(*unit_, Followed().Unit());
    for (TScaleBox* box : scales_)
        box->Show(Followed().Scales()[box->Kind()], separator);
}

void TMotionPlansWindow::ReadAngle() {
    // editingFinished also comes when the box merely loses focus; returning here keeps an
    // untouched angle from switching the source.
    if (ShowsNumber(*angle_, angleDeg_, Followed().Separator()))
        return;
    try {
        SetAngleDegrees(ReadNumberBox(*angle_, "φ, °", CrankAngleRange, Followed().Separator()));
    } catch (...) {
        ShowBoxes();
        throw;
    }
}

// The box takes a position's name: a step 0 .. N-1, or the end of the working stroke with its
// prime ("5'"; the typewriter's apostrophe or the prime sign).
void TMotionPlansWindow::ReadPosition() {
    std::string name = position_->text().trimmed().replace(QChar(0x2032), '\'').toStdString();
    // An unchanged name still counts as input while another source is active: it then selects the
    // plan position.
    if (name == planPosition_ && Source() == TPlansPositionSource::PlanPosition)
        return;
    const std::vector<TCoursePosition> list = PlanPositionList();
    if (!FindPosition(list, name)) {
        ShowBoxes();
        QString prime;
        for (const TCoursePosition& position : list)
            if (position.Prime)
                prime = QString::fromStdString(position.Name());
        const QString text = prime.isEmpty()
                                 ? tr("Неверное значение «k»: «%1» (нужно положение от 0 до %2)")
                                 : tr("Неверное значение «k»: «%1» (нужно положение от 0 до %2 "
                                      "или %3)");
        QString message =
            text.arg(QString::fromStdString(name)).arg(positions_->currentData().toInt() - 1);
        if (!prime.isEmpty())
            message = message.arg(prime);
        throw Exception(message.toStdString());
    }
    SetPlanPosition(name, positions_->currentData().toInt());
}

// The input's own message stands unless there are dimensions and a finite angle at which the plans
// do not assemble. update only schedules painting, so several calls in a row can end in one paint.
void TMotionPlansWindow::Changed() {
    QString text = QString::fromStdString(Followed().Message());
    const double phi = CrankAngle();
    if (Followed().Dims() && std::isfinite(phi) &&
        !BuildMotionPlans(*Followed().Dims(), phi, Rpm(), Unit()).Assembled)
        text = tr("Механизм в этом положении не собирается.");
    message_->setText(text);
    canvas_->update();
}

void TMotionPlansWindow::SetSource(TPlansPositionSource source) {
    // The combo box signals only a real change of index, so a caller that needs a redraw under the
    // same source must call Changed itself.
    source_->setCurrentIndex(static_cast<int>(source));
}

TPlansPositionSource TMotionPlansWindow::Source() const {
    return static_cast<TPlansPositionSource>(source_->currentIndex());
}

void TMotionPlansWindow::SetAngleDegrees(double degrees) {
    angleDeg_ = degrees;
    ShowBoxes();
    SetSource(TPlansPositionSource::Angle);
    Changed();
}

void TMotionPlansWindow::SetPlanPosition(int k, int positions) {
    {
        // Blocked so that the box's handler does not replace the old position and redraw halfway
        // through.
        const QSignalBlocker blockN(positions_);
        positions_->setCurrentText(QString::number(positions));
    }
    // The range comes from the box's count, read after it was set: with 24 positions, 30 becomes
    // "23" and -2 becomes "0".
    SetPlanPosition(std::to_string(std::clamp(k, 0, positions_->currentData().toInt() - 1)),
                    positions);
}

void TMotionPlansWindow::SetPlanPosition(const std::string& name, int positions) {
    {
        const QSignalBlocker blockN(positions_);
        positions_->setCurrentText(QString::number(positions));
    }
    // A name the list does not hold leaves the former position in place, yet the source still
    // switches to the plan position.
    if (FindPosition(PlanPositionList(), name))
        planPosition_ = name;
    ShowBoxes();
    SetSource(TPlansPositionSource::PlanPosition);
    Changed();
}

std::vector<TCoursePosition> TMotionPlansWindow::PlanPositionList() const {
    // The list is built anew on each call from the dimensions, the working stroke and the count in
    // the box, so a change in one of them can drop a name. Without dimensions it is empty.
    const std::optional<TLinkageDims>& dims = Followed().Dims();
    if (!dims)
        return {};
    return CoursePositions(*dims, Followed().Given().Working, positions_->currentData().toInt());
}

std::string TMotionPlansWindow::PlanPositionName() const {
    return planPosition_;
}

std::string TMotionPlansWindow::SheetPosition() const {
    if (Source() != TPlansPositionSource::PlanPosition)
        return {};
    const std::vector<TCoursePosition> list = PlanPositionList();
    return FindPosition(list, planPosition_) ? planPosition_ : std::string();
}

// The result is in radians: angles kept here in degrees are converted, the input's own is passed
// on as it is. NaN tells the callers that there is no position.
double TMotionPlansWindow::CrankAngle() const {
    const std::optional<TLinkageDims>& dims = Followed().Dims();
    if (!dims)
        return std::numeric_limits<double>::quiet_NaN();
    switch (Source()) {
    case TPlansPositionSource::Window:
        return Followed().CrankAngle();
    case TPlansPositionSource::Angle:
        return Radians(angleDeg_);
    case TPlansPositionSource::PlanPosition: {
        const std::vector<TCoursePosition> list = PlanPositionList();
        const TCoursePosition* position = FindPosition(list, planPosition_);
        // A name missing from the list falls back to the first position; front needs a list that
        // is not empty.
        return Radians(position ? position->PhiDeg : list.front().PhiDeg);
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QString TMotionPlansWindow::Message() const {
    // Angle changes reach the label through requested frames, so a pending one is carried out
    // before the label is read.
    frames_->Flush();
    return message_->text();
}

namespace {

// Called ahead of *Dims() in Page and Drawing, which would otherwise read an empty optional.
void NeedDims(const std::optional<TLinkageDims>& dims) {
    if (!dims)
        throw Exception(
            TMotionPlansWindow::tr("Планы не построены: исправьте размеры в окне").toStdString());
}

} // namespace

TPageDrawing TMotionPlansWindow::Page() const {
    NeedDims(Dims());
    // The sheet at its printed size, in tenths of a millimetre.
    TPageDrawing page;
    // Ten units to the millimetre: a length of 50 mm is 500 units, and 500 x 0.1 gives 50 mm back.
    page.Size = QSizeF(PlansSheetWidthMm * 10, PlansSheetHeightMm * 10);
    page.MmPerUnit = 0.1;
    // The state is captured by value, so the page keeps this moment's angle, scales and position
    // and can be drawn after the window has changed.
    page.Draw = [dims = *Dims(), phi = CrankAngle(), rpm = Rpm(), unit = Unit(),
                 separator = Separator(), scales = Scales(),
                 position = SheetPosition()](QPainter& painter, const QRectF& target) {
        DrawMotionPlans(painter, target, dims, phi, rpm, unit, separator, scales, position);
    };
    return page;
}

TTitleBlock TMotionPlansWindow::TitleBlock() const {
    return WindowTitleBlock(tr("Планы скоростей и ускорений"), Dims(), Followed().Separator(),
                            Rpm());
}

TExportDrawing TMotionPlansWindow::Drawing() const {
    NeedDims(Dims());
    TExportDrawing drawing = MotionPlansDrawing(*Dims(), CrankAngle(), Rpm(), Unit(), Separator(),
                                                Scales(), SheetPosition());
    drawing.Page = Page();
    drawing.Block = TitleBlock();
    return drawing;
}
