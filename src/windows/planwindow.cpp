/*
 * Draws a plan of the linkage's positions on a canvas and sends the same drawing to PNG, SVG, PDF
 * and the printer. The dimensions and the length unit come from the followed input and the number
 * of positions from the combo box; the canvas keeps no copy of them and reads them at each paint,
 * so a change needs just an update() call. The output methods read the same sources at the moment
 * of saving, and they throw while the dimensions cannot be read.
 */
#include "windows/planwindow.h"

#include "picture/plan.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The plan drawn over the whole widget whenever it is painted.
class TPlanCanvas : public QWidget {
public:
    // Holds the window by reference. The window becomes the canvas's parent through its layout, so
    // the window outlives its use in painting.
    explicit TPlanCanvas(const TPlanWindow& window) : window_(window) {
        setMinimumSize(320, 240);
        setAutoFillBackground(false);
    }

protected:
    // The white fill comes first because the widget does not fill its own background. Without
    // dimensions the canvas stays blank and the label above it carries the message.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (window_.Dims())
            DrawPositionPlan(painter, QRectF(rect()), *window_.Dims(), window_.Positions(),
                             window_.LengthUnit());
    }

private:
    const TPlanWindow& window_;
};

} // namespace

TPlanWindow::TPlanWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("План положений"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Число положений:")));
    positions_ = new QComboBox;
    for (const int n : PlanPositionChoices)
        positions_->addItem(QString::number(n), n);
    // Chosen before the signals are connected: the handler for this box uses canvas_, which does
    // not exist yet at this point.
    positions_->setCurrentText("12");
    controls->addWidget(positions_);
    unitBox_ = NewLengthUnitBox();
    controls->addWidget(unitBox_);
    controls->addStretch();
    auto* png = new QPushButton(tr("Сохранить PNG…"));
    auto* svg = new QPushButton(tr("Сохранить SVG…"));
    auto* pdf = new QPushButton(tr("Сохранить PDF…"));
    auto* print = NewPrintButton(tr("Напечатать план на листе с основной надписью"));
    png->setToolTip(tr("Сохранить план рисунком PNG размером с окно"));
    svg->setToolTip(tr("Сохранить план рисунком SVG размером с окно"));
    pdf->setToolTip(tr("Сохранить план листом PDF (A4) с основной надписью"));
    controls->addWidget(png);
    controls->addWidget(svg);
    controls->addWidget(pdf);
    controls->addWidget(print);
    layout->addLayout(controls);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);
    canvas_ = new TPlanCanvas(*this);
    layout->addWidget(canvas_, 1);

    connect(positions_, &QComboBox::currentIndexChanged, this, [this] { canvas_->update(); });
    // The unit goes into the input, not straight to the canvas. The observer below then redraws,
    // so a unit set elsewhere takes the same path as one chosen here.
    connect(unitBox_, &QComboBox::currentIndexChanged, this,
            [this] { Input().SetUnit(LengthUnitOf(*unitBox_)); });
    connect(png, &QPushButton::clicked, this, [this] { Guarded([this] { SavePng(); }); });
    connect(svg, &QPushButton::clicked, this, [this] { Guarded([this] { SaveSvg(); }); });
    connect(pdf, &QPushButton::clicked, this, [this] { Guarded([this] { SavePdf(); }); });
    connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { Print(); }); });
    resize(900, 680); // fits a 1366 x 768 screen

    // Brings the message, the unit box and the canvas in line with the followed input.
    const auto show = [this] {
        message_->setText(QString::fromStdString(Followed().Message()));
        ShowLengthUnit(*unitBox_, Followed().Unit());
        canvas_->update();
    };
    // This calls the lambda above, which hides QWidget::show here: it fills the controls for the
    // first time and does not open the window.
    show();
    ObserveInput([show](unsigned changes) {
        if (changes & (TextsChanged | UnitChanged))
            show();
    });
}

TPlanWindow::~TPlanWindow() {
    Unplug(*this);
}

// Read from the item's data, where the constructor put the number itself, not parsed from the
// shown text.
int TPlanWindow::Positions() const {
    return positions_->currentData().toInt();
}

// Works only for numbers in PlanPositionChoices: the box is not editable, so a text it does not
// hold leaves the choice as it was.
void TPlanWindow::SetPositions(int positions) {
    positions_->setCurrentText(QString::number(positions));
}

QString TPlanWindow::Message() const {
    return message_->text();
}

namespace {

// Turns missing dimensions into an exception with a message for the user. Callers run it before
// they dereference Dims().
void NeedDims(const std::optional<TLinkageDims>& dims) {
    if (!dims)
        throw Exception(
            TPlanWindow::tr("План положений не построен: исправьте размеры в окне").toStdString());
}

} // namespace

void TPlanWindow::SavePng() {
    // Checked before SaveAs, so no file name is asked for when there is nothing to draw.
    NeedDims(Dims());
    SaveAs(tr("Рисунок PNG").toStdString(), ".png", "plan.png", [this] {
        return PlanPng(*Dims(), Positions(), canvas_->width(), canvas_->height(),
                       Followed().Unit());
    });
}

void TPlanWindow::SaveSvg() {
    NeedDims(Dims());
    SaveAs(tr("Рисунок SVG").toStdString(), ".svg", "plan.svg", [this] {
        return PlanSvg(*Dims(), Positions(), canvas_->width(), canvas_->height(),
                       Followed().Unit());
    });
}

TPageDrawing TPlanWindow::Page() const {
    NeedDims(Dims());
    TPageDrawing page;
    // The plan lays itself out for the page, its scale bar true on paper.
    page.Size = canvas_->size();
    page.MmPerUnit = ScreenMmPerPixel;
    page.FillsArea = true;
    // Captures copies, not the window, so the page keeps the dimensions, positions and unit of the
    // moment Page() was called, whatever is typed later.
    page.Draw = [dims = *Dims(), positions = Positions(),
                 unit = Followed().Unit()](QPainter& painter, const QRectF& target) {
        DrawPositionPlan(painter, target, dims, positions, unit);
    };
    return page;
}

TTitleBlock TPlanWindow::TitleBlock() const {
    return WindowTitleBlock(tr("План положений"), Dims(), Followed().Separator());
}

void TPlanWindow::SavePdf() {
    // Page() throws without dimensions, and then SaveSheetPdf is not reached.
    SaveSheetPdf("plan.pdf", Page(), TitleBlock());
}

void TPlanWindow::Print() {
    PrintSheet(Page(), TitleBlock());
}
