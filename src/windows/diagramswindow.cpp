/*
 * Draws the slider's kinematic diagrams for the dimensions held in the followed input and hands
 * the same picture to saving and printing. Typed pole distances go through ReadPoles into the
 * shared scales, and ShowPoles fills the boxes from those scales again. Request gathers the values
 * of the moment, so the canvas, Diagrams and Drawing all work from one set. It throws without
 * dimensions, which is why the canvas asks HasDims first.
 */
#include "windows/diagramswindow.h"

#include "ui/apperror.h"
#include "ui/numberbox.h"
#include "ui/positioncountbox.h"
#include "ui/sheetoutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keeps no picture of its own: a paint takes a fresh request from the window, so update() is
// enough after a change. The layout makes the canvas a child of the window, so the reference
// outlives its use in painting.
class TDiagramsCanvas : public QWidget {
public:
    explicit TDiagramsCanvas(const TDiagramsWindow& window) : window_(window) {
        setMinimumSize(480, 340);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Request() would throw without dimensions, and an exception must not leave a Qt event
        // handler; the sheet then stays white.
        if (window_.HasDims())
            DrawKinematicDiagrams(painter, QRectF(rect()), window_.Request());
    }

private:
    const TDiagramsWindow& window_;
};

} // namespace

TDiagramsWindow::TDiagramsWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Кинематические диаграммы"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Число положений:")));
    positions_ = NewPositionCountBox();
    controls->addWidget(positions_);
    const QString captions[2] = {tr("H₁, мм:"), tr("H₂, мм:")};
    for (int i = 0; i < 2; ++i) {
        controls->addWidget(new QLabel(captions[i]));
        poles_[i] = new QLineEdit;
        poles_[i]->setMaximumWidth(60);
        poles_[i]->setPlaceholderText(tr("авто"));
        poles_[i]->setToolTip(tr("Полюсное расстояние в мм; пустое поле — наибольшее кратное 5, "
                                 "при котором диаграмма помещается"));
        controls->addWidget(poles_[i]);
        // editingFinished comes on Enter or on loss of focus, so a half-typed distance is not
        // read.
        connect(poles_[i], &QLineEdit::editingFinished, this,
                [this] { Guarded([this] { ReadPoles(); }); });
    }
    controls->addStretch();
    AddSaveButtons(*controls, *this,
                   {tr("Сохранить %1…"), tr("Сохранить %1…"), tr("Сохранить диаграммы %1")},
                   [this] { return Drawing(); });
    auto* print = NewPrintButton(tr("Напечатать диаграммы на листе с основной надписью"));
    controls->addWidget(print);
    layout->addLayout(controls);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);
    canvas_ = new TDiagramsCanvas(*this);
    layout->addWidget(canvas_, 1);

    // The count lives in this box alone and not in the input, so the repaint is asked for here.
    connect(positions_, &QComboBox::currentIndexChanged, this, [this] { canvas_->update(); });
    connect(print, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintDrawing(*this); }); });
    resize(1200, 660); // fits a 1366 x 768 screen

    const auto show = [this] {
        message_->setText(QString::fromStdString(Followed().Message()));
        canvas_->update();
    };
    show();
    ShowPoles();
    // The poles are part of the scales, so a change of scales refills the boxes and also redraws.
    ObserveInput([this, show](unsigned changes) {
        if (changes & ScalesChanged)
            ShowPoles();
        if (changes & (TextsChanged | UnitChanged | RpmChanged | GivenChanged | ScalesChanged))
            show();
    });
}

TDiagramsWindow::~TDiagramsWindow() {
    Unplug(*this);
}

void TDiagramsWindow::SetPositions(int positions) {
    positions_->setCurrentText(QString::number(positions));
}

// setText does not emit editingFinished, so the boxes are read by hand; a refusal is thrown to the
// caller.
void TDiagramsWindow::SetPoles(const QString& h1, const QString& h2) {
    poles_[0]->setText(h1);
    poles_[1]->setText(h2);
    ReadPoles();
}

void TDiagramsWindow::ReadPoles() {
    // Both read before either is taken: a bad one leaves them as they were.
    TDiagramPoles poles;
    // Pointers into poles let the loop fill H1 and H2 by index. An empty box leaves its value
    // unset: the texts "" and "30" give no H1 and an H2 of 30, if PoleRange admits it.
    std::optional<double>* kept[2] = {&poles.H1, &poles.H2};
    const char* names[2] = {"H1", "H2"};
    const char separator = Followed().Separator();
    try {
        for (int i = 0; i < 2; ++i)
            if (!poles_[i]->text().trimmed().isEmpty())
                *kept[i] = ReadNumberBox(*poles_[i], names[i], PoleRange, separator);
    } catch (...) {
        // Both boxes go back to the stored values, so a good text beside the bad one is dropped
        // too.
        ShowPoles();
        throw;
    }
    // A copy of all the scales with only the poles replaced, so the other typed scales survive.
    TCourseScales scales = Followed().Scales();
    scales.Poles = poles;
    Input().SetScales(scales);
}

void TDiagramsWindow::ShowPoles() {
    const TDiagramPoles& poles = Followed().Scales().Poles;
    const std::optional<double>* shown[2] = {&poles.H1, &poles.H2};
    for (int i = 0; i < 2; ++i)
        if (*shown[i])
            ShowNumber(*poles_[i], **shown[i], Followed().Separator());
        else
            poles_[i]->clear();
}

QString TDiagramsWindow::Message() const {
    return message_->text();
}

TDiagramsRequest TDiagramsWindow::Request() const {
    if (!Followed().Dims())
        throw Exception(tr("Диаграммы не построены: исправьте размеры в окне").toStdString());
    TDiagramsRequest request;
    request.Dims = *Followed().Dims();
    request.Working = Followed().Given().Working;
    request.Positions = positions_->currentData().toInt();
    request.Rpm = Followed().Rpm();
    request.Unit = Followed().Unit();
    request.Poles = Followed().Scales().Poles;
    request.Separator = Followed().Separator();
    return request;
}

TKinematicDiagrams TDiagramsWindow::Diagrams() const {
    const TDiagramsRequest r = Request();
    return KinematicDiagrams(r.Dims, r.Working, r.Positions, r.Rpm, r.Unit, r.Poles);
}

TExportDrawing TDiagramsWindow::Drawing() const {
    const TDiagramsRequest request = Request();
    TExportDrawing drawing = KinematicDiagramsDrawing(request);
    TPageDrawing page;
    // To scale, so that the written scales hold on paper.
    page.Size = QSizeF(DiagramsSheetWidthMm * 10, DiagramsSheetHeightMm * 10);
    // A page unit is 0.1 mm: a side of 200 mm becomes 2000 units, and 2000 × 0.1 gives 200 mm
    // again. The two factors must change together.
    page.MmPerUnit = 0.1;
    // The request is captured by value, so the page can be drawn after this method has returned
    // and later edits do not alter it.
    page.Draw = [request](QPainter& painter, const QRectF& target) {
        DrawKinematicDiagrams(painter, target, request);
    };
    drawing.Page = page;
    drawing.Block = WindowTitleBlock(tr("Кинематические диаграммы"), Followed().Dims(),
                                     Followed().Separator(), Followed().Rpm());
    return drawing;
}
