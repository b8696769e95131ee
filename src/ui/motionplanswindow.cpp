/*
 * Shows the plans of velocities and accelerations for one crank position and sends the same sheet
 * to files and the printer. The controls hold the state: CrankAngle, Rpm and Unit are worked out
 * from them at each call, and followed_ holds the dimensions. Edits and setters lead to Changed,
 * which renews the message and asks the canvas to repaint; the canvas then reads the window's
 * current values. Saving first checks that there are dimensions, then hands the drawing to SaveAs,
 * SaveSheetPdf or PrintSheet.
 */
#include "ui/motionplanswindow.h"

#include "analysis/linkmotion.h"
#include "picture/motionplansdrawing.h"
#include "picture/plan.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The sheet drawn over the whole widget whenever it is painted.
class TSheetCanvas : public QWidget {
public:
    // The canvas keeps only a reference to the window. The window's layout makes the canvas its
    // child, so the window must be the longer-lived of the two.
    explicit TSheetCanvas(const TMotionPlansWindow& window) : window_(window) {
        setMinimumSize(420, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const double phi = window_.CrankAngle();
        // Without dimensions CrankAngle is NaN and the sheet stays white; the reason is shown in
        // the window's message label.
        if (window_.Dims() && std::isfinite(phi))
            DrawMotionPlans(painter, QRectF(rect()), *window_.Dims(), phi, window_.Rpm(),
                            window_.Unit());
    }

private:
    const TMotionPlansWindow& window_;
};

} // namespace

TMotionPlansWindow::TMotionPlansWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Планы скоростей и ускорений");
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Положение:"));
    source_ = new QComboBox;
    source_->addItem("как в окне");
    source_->addItem("угол кривошипа");
    source_->addItem("положение плана");
    controls->addWidget(source_);
    controls->addWidget(new QLabel("φ, °:"));
    angle_ = new QDoubleSpinBox;
    angle_->setRange(0, 360);
    angle_->setDecimals(2);
    // Stepping up from 360 goes on at 0, so the arrows can run round the turn.
    angle_->setWrapping(true);
    angle_->setSingleStep(5);
    controls->addWidget(angle_);
    controls->addWidget(new QLabel("k:"));
    position_ = new QSpinBox;
    controls->addWidget(position_);
    controls->addWidget(new QLabel("из"));
    positions_ = new QComboBox;
    // Each item carries N as its data; the range of k and the layout are computed from that
    // number, not from the text.
    for (const int n : PlanPositionChoices)
        positions_->addItem(QString::number(n), n);
    positions_->setCurrentText("12");
    // Set by hand because the handler that ties this range to N is not connected yet: 12 positions
    // give k from 0 to 11.
    position_->setRange(0, 11);
    controls->addWidget(positions_);
    controls->addWidget(new QLabel("n, об/мин:"));
    rpm_ = new QDoubleSpinBox;
    rpm_->setRange(0.01, 100000);
    rpm_->setDecimals(2);
    rpm_->setValue(60);
    controls->addWidget(rpm_);
    unit_ = NewLengthUnitBox();
    controls->addWidget(unit_);
    controls->addStretch();
    layout->addLayout(controls);
    auto* saves = new QHBoxLayout;
    message_ = new QLabel;
    message_->setWordWrap(true);
    saves->addWidget(message_, 1);
    auto* png = new QPushButton("Сохранить PNG…");
    auto* svg = new QPushButton("Сохранить SVG…");
    auto* pdf = new QPushButton("Сохранить PDF…");
    auto* print = NewPrintButton("Напечатать лист планов с основной надписью (A3: масштабы верны)");
    png->setToolTip("Сохранить лист планов рисунком PNG (A4, 150 точек на дюйм)");
    svg->setToolTip("Сохранить лист планов рисунком SVG");
    pdf->setToolTip("Сохранить лист планов в PDF на листе A3 с основной надписью");
    saves->addWidget(png);
    saves->addWidget(svg);
    saves->addWidget(pdf);
    saves->addWidget(print);
    layout->addLayout(saves);
    canvas_ = new TSheetCanvas(*this);
    layout->addWidget(canvas_, 1);

    // The signals are connected only after the controls have their first values and canvas_
    // exists, because Changed uses message_ and canvas_ and must not run during the setup above.
    connect(source_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(angle_, &QDoubleSpinBox::valueChanged, this, [this] {
        // Editing the angle while the sheet follows the main window switches the source, so the
        // next SetCrankAngle does not move the sheet away from the typed angle.
        if (Source() == TPlansPositionSource::Window)
            SetSource(TPlansPositionSource::Angle);
        Changed();
    });
    connect(position_, &QSpinBox::valueChanged, this, [this] {
        // When the source is already PlanPosition this emits nothing, hence the separate call to
        // Changed.
        SetSource(TPlansPositionSource::PlanPosition);
        Changed();
    });
    connect(positions_, &QComboBox::currentIndexChanged, this, [this] {
        // A k above the new limit is pulled down to it: k = 11 would become 7 if N went from 12 to
        // 8. Such a change of k runs the position handler as well.
        position_->setRange(0, positions_->currentData().toInt() - 1);
        Changed();
    });
    connect(rpm_, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        Changed();
        // The callback is empty until OnLengthUnitChosen sets it, and calling an empty
        // std::function throws.
        if (unitChosen_)
            unitChosen_(Unit());
    });
    connect(png, &QPushButton::clicked, this, [this] { Guarded([this] { SavePng(); }); });
    connect(svg, &QPushButton::clicked, this, [this] { Guarded([this] { SaveSvg(); }); });
    connect(pdf, &QPushButton::clicked, this, [this] { Guarded([this] { SavePdf(); }); });
    connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { Print(); }); });
    resize(1100, 680); // fits a 1366 x 768 screen
}

// The plans are built here only to learn whether the mechanism assembles at this angle; the
// drawing itself is left to the canvas's paint event. The assembly message replaces the one from
// followed_.
void TMotionPlansWindow::Changed() {
    QString text = QString::fromStdString(followed_.Message());
    const double phi = CrankAngle();
    if (followed_.Dims() && std::isfinite(phi) &&
        !BuildMotionPlans(*followed_.Dims(), phi, Rpm(), Unit()).Assembled)
        text = "Механизм в этом положении не собирается.";
    message_->setText(text);
    canvas_->update();
}

void TMotionPlansWindow::SetTexts(const TRichagTexts& texts, char decimalSeparator) {
    if (followed_.Take(texts, decimalSeparator))
        Changed();
}

void TMotionPlansWindow::SetCrankAngle(double radians) {
    // A non-finite angle leaves the last good one in force. The flag is needed because
    // windowAngle_ starts at 0, which is also a real angle: without it a first call with 0 would
    // be taken for a repeat.
    if (!std::isfinite(radians) || (windowAngleKnown_ && radians == windowAngle_))
        return;
    windowAngle_ = radians;
    windowAngleKnown_ = true;
    // The angle is stored whatever the source is, so going back to the window's position shows the
    // latest one at once.
    if (Source() == TPlansPositionSource::Window)
        Changed();
}

void TMotionPlansWindow::SetSource(TPlansPositionSource source) {
    // The enum value is the index in the combo box, so the order of the items added in the
    // constructor must match TPlansPositionSource: 0 Window, 1 Angle, 2 PlanPosition. Source()
    // relies on the same match.
    source_->setCurrentIndex(static_cast<int>(source));
}

TPlansPositionSource TMotionPlansWindow::Source() const {
    return static_cast<TPlansPositionSource>(source_->currentIndex());
}

void TMotionPlansWindow::SetAngleDegrees(double degrees) {
    {
        // With the signal blocked, the sheet is not refreshed for the new angle before the source
        // is settled. Changed is called at the end because SetSource emits nothing when the source
        // is Angle already.
        const QSignalBlocker blocker(angle_);
        angle_->setValue(degrees);
    }
    SetSource(TPlansPositionSource::Angle);
    Changed();
}

void TMotionPlansWindow::SetPlanPosition(int k, int positions) {
    {
        const QSignalBlocker blockN(positions_);
        const QSignalBlocker blockK(position_);
        // The order matters: N first, then the range, then k. For k = 20 of 24 after a plan of 12,
        // setting k first would clamp it to 11. An N that is not in the list leaves the current
        // one selected.
        positions_->setCurrentText(QString::number(positions));
        position_->setRange(0, positions_->currentData().toInt() - 1);
        position_->setValue(k);
    }
    SetSource(TPlansPositionSource::PlanPosition);
    Changed();
}

void TMotionPlansWindow::SetRpm(double rpm) {
    // The refresh comes from the valueChanged handler, so a value equal to the one shown causes
    // none. The box keeps n within 0.01 to 100000 and rounds it to two decimals.
    rpm_->setValue(rpm);
}

double TMotionPlansWindow::Rpm() const {
    return rpm_->value();
}

void TMotionPlansWindow::SetUnit(TLengthUnit unit) {
    ShowLengthUnit(*unit_, unit);
    Changed();
}

TLengthUnit TMotionPlansWindow::Unit() const {
    return LengthUnitOf(*unit_);
}

// Gives radians for every source; the typed angle and the layout's angles are in degrees and are
// converted here, so 90 becomes about 1.5708.
double TMotionPlansWindow::CrankAngle() const {
    const std::optional<TLinkageDims>& dims = followed_.Dims();
    if (!dims)
        return std::numeric_limits<double>::quiet_NaN();
    constexpr double Radian = std::numbers::pi / 180;
    switch (Source()) {
    case TPlansPositionSource::Window:
        // Until the main window has reported an angle, the sheet stands at the initial angle of
        // the dimensions.
        return windowAngleKnown_ ? windowAngle_ : dims->Fi0;
    case TPlansPositionSource::Angle:
        return angle_->value() * Radian;
    case TPlansPositionSource::PlanPosition: {
        const TPlanLayout layout = PlanPositions(*dims, positions_->currentData().toInt());
        // Keeps the index inside the list of angles the layout really returned; the clamp needs
        // that list to hold at least one.
        const int k = std::clamp(position_->value(), 0, int(layout.PhiDeg.size()) - 1);
        return layout.PhiDeg[k] * Radian;
    }
    }
    // Reached when the combo box index matches no source, such as -1 for no selection.
    return std::numeric_limits<double>::quiet_NaN();
}

QString TMotionPlansWindow::Message() const {
    return message_->text();
}

namespace {

// Called before a dialog opens, so the user is not asked for a file name when there is nothing to
// draw.
void NeedDims(const std::optional<TLinkageDims>& dims) {
    if (!dims)
        throw Exception("Планы не построены: исправьте размеры в окне");
}

} // namespace

void TMotionPlansWindow::SavePng() {
    NeedDims(Dims());
    // SaveAs calls the lambda after the name is chosen, so the picture shows the crank angle of
    // that moment, not of the click.
    SaveAs("Рисунок PNG", ".png", "plans.png",
           [this] { return MotionPlansPng(*Dims(), CrankAngle(), Rpm(), Unit()); });
}

void TMotionPlansWindow::SaveSvg() {
    NeedDims(Dims());
    SaveAs("Рисунок SVG", ".svg", "plans.svg",
           [this] { return MotionPlansSvg(*Dims(), CrankAngle(), Rpm(), Unit()); });
}

TPageDrawing TMotionPlansWindow::Page() const {
    NeedDims(Dims());
    // The sheet at its printed size, in tenths of a millimetre.
    TPageDrawing page;
    page.Size = QSizeF(PlansSheetWidthMm * 10, PlansSheetHeightMm * 10);
    // Must stay the inverse of the factor 10 above: 2100 units at 0.1 mm are 210 mm on paper.
    page.MmPerUnit = 0.1;
    // The values are captured by copy, so the page keeps the position it had when Page was called,
    // even if the crank moves on while a dialog is open.
    page.Draw = [dims = *Dims(), phi = CrankAngle(), rpm = Rpm(),
                 unit = Unit()](QPainter& painter, const QRectF& target) {
        DrawMotionPlans(painter, target, dims, phi, rpm, unit);
    };
    return page;
}

TTitleBlock TMotionPlansWindow::TitleBlock() const {
    return WindowTitleBlock("Планы скоростей и ускорений", Dims(), followed_.Separator(), Rpm());
}

void TMotionPlansWindow::SavePdf() {
    SaveSheetPdf("plans.pdf", Page(), TitleBlock());
}

void TMotionPlansWindow::Print() {
    PrintSheet(Page(), TitleBlock());
}
