/*
 * Draws the plan of positions in a window and hands the same plan to export, printing and the
 * course sheet. The canvas keeps no plan data of its own: each paint asks the window, which reads
 * the shared input, so a refresh needs only an update call. The number of positions lives in this
 * window's box alone, while unit and scale are written to the input and come back through the
 * observer. Without valid dimensions the canvas stays white, but Page and Drawing throw.
 */
#include "windows/planwindow.h"

#include "picture/plan.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/positioncountbox.h"
#include "ui/scalebox.h"
#include "ui/sheetoutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The plan drawn over the whole widget whenever it is painted.
class TPlanCanvas : public QWidget {
public:
    // Keeps a reference, so the window must outlive the canvas; it does, as the canvas becomes its
    // child through the layout.
    explicit TPlanCanvas(const TPlanWindow& window) : window_(window) {
        setMinimumSize(320, 240);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Scale() may be empty, and the drawing then picks the scale itself; the value it used is
        // kept for the scale box. With no dimensions scale_ stays as the last plan left it.
        if (window_.Dims())
            scale_ = DrawPositionPlan(painter, QRectF(rect()), *window_.Dims(), window_.Positions(),
                                      window_.LengthUnit(), window_.Separator(), window_.Working(),
                                      window_.Scale())
                         .LengthScale;
    }

public:
    double scale_ = 0; // mu_l of the plan last drawn, m/mm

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
    positions_ = NewPositionCountBox();
    controls->addWidget(positions_);
    unitBox_ = NewLengthUnitBox();
    controls->addWidget(unitBox_);
    auto* canvas = new TPlanCanvas(*this);
    canvas_ = canvas;
    controls->addWidget(new QLabel(ScaleCaption(TScaleKind::Length) + ":"));
    // Reads the canvas when called, not now: the value is 0 until the first paint. The local
    // pointer is needed because canvas_ is a plain QWidget without scale_.
    scaleBox_ = new TScaleBox(TScaleKind::Length, [canvas] { return canvas->scale_; });
    controls->addWidget(scaleBox_);
    controls->addStretch();
    AddSaveButtons(*controls, *this,
                   {tr("Сохранить %1…"), tr("Сохранить %1…"), tr("Сохранить план %1")},
                   [this] { return Drawing(); });
    auto* print = NewPrintButton(tr("Напечатать план на листе с основной надписью"));
    controls->addWidget(print);
    // The course's sheet 1 holds this plan, with the plans at the main window's crank angle.
    controls->addWidget(NewCourseSheetButton(
        *this, 1, [this] { return CourseSheetRequest(Followed(), Positions()); }));
    layout->addLayout(controls);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);
    layout->addWidget(canvas_, 1);

    // The count is not part of the document, so no notice would come back: the canvas is repainted
    // directly.
    connect(positions_, &QComboBox::currentIndexChanged, this, [this] { canvas_->update(); });
    connect(unitBox_, &QComboBox::currentIndexChanged, this,
            [this] { Input().SetUnit(LengthUnitOf(*unitBox_)); });
    // activated reports only the user's choice from the list, and editingFinished below covers a
    // typed value, on Enter or on leaving the field. Both end in Take.
    connect(scaleBox_, &QComboBox::activated, this,
            [this] { Guarded([this] { scaleBox_->Take(Input()); }); });
    connect(scaleBox_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { scaleBox_->Take(Input()); }); });
    connect(print, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintDrawing(*this); }); });
    resize(900, 680); // fits a 1366 x 768 screen

    const auto show = [this] {
        message_->setText(QString::fromStdString(Followed().Message()));
        ShowLengthUnit(*unitBox_, Followed().Unit());
        scaleBox_->Show(Scale(), Followed().Separator());
        canvas_->update();
    };
    show();
    // The plan is drawn without the crank angle, so changes outside these four bits cause no
    // redraw, which spares the window the animation's steps.
    ObserveInput([show](unsigned changes) {
        if (changes & (TextsChanged | UnitChanged | GivenChanged | ScalesChanged))
            show();
    });
}

TPlanWindow::~TPlanWindow() {
    Unplug(*this);
}

TWorkingStroke TPlanWindow::Working() const {
    return Followed().Given().Working;
}

int TPlanWindow::Positions() const {
    return positions_->currentData().toInt();
}

void TPlanWindow::SetPositions(int positions) {
    // Finds the item by its shown text, so the items must read as bare numbers. In a combo box
    // that is not editable, a number missing from the list leaves the choice as it was.
    positions_->setCurrentText(QString::number(positions));
}

QString TPlanWindow::Message() const {
    return message_->text();
}

namespace {

// Page and Drawing call this before dereferencing Dims(), which is empty while a field is bad.
void NeedDims(const std::optional<TLinkageDims>& dims) {
    if (!dims)
        throw Exception(
            TPlanWindow::tr("План положений не построен: исправьте размеры в окне").toStdString());
}

} // namespace

TPageDrawing TPlanWindow::Page() const {
    NeedDims(Dims());
    TPageDrawing page;
    // The plan lays itself out for the page, its scale bar true on paper.
    page.Size = canvas_->size();
    // The size above is in canvas pixels, and this factor turns it into millimetres.
    page.MmPerUnit = ScreenMmPerPixel;
    page.FillsArea = true;
    // Everything is captured by value, so the page can be drawn later and still show the plan as
    // it was when Page was called, whatever is edited meanwhile.
    page.Draw = [dims = *Dims(), positions = Positions(), unit = Followed().Unit(),
                 separator = Separator(), working = Working(),
                 scale = Scale()](QPainter& painter, const QRectF& target) {
        DrawPositionPlan(painter, target, dims, positions, unit, separator, working, scale);
    };
    return page;
}

TTitleBlock TPlanWindow::TitleBlock() const {
    return WindowTitleBlock(tr("План положений"), Dims(), Followed().Separator());
}

TExportDrawing TPlanWindow::Drawing() const {
    NeedDims(Dims());
    // The picture takes the canvas's current size, so resizing the window changes what is
    // exported. The page and title block added below serve the paper output.
    TExportDrawing drawing = PlanDrawing(*Dims(), Positions(), canvas_->width(), canvas_->height(),
                                         Followed().Unit(), Separator(), Working(), Scale());
    drawing.Page = Page();
    drawing.Block = TitleBlock();
    return drawing;
}
