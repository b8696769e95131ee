/*
 * Compares a student's hand-computed values with the program's own, one table row per quantity, at
 * a chosen position of the linkage. The inputs (dimensions, speed, unit, scales, allowed error)
 * live in a shared document read through Followed() and written through Input(), so the widgets
 * mostly mirror it. A change in the document, the position list or a typed cell ends in CheckRow,
 * which rebuilds that row's heading, program value and verdict from scratch; CheckAll does so for
 * the whole table. FillPositions has to run before CheckAll when the dimensions change, because
 * the position items carry the crank angles that the rows are computed at.
 */
#include "windows/checkwindow.h"

#include "core/numberread.h"
#include "core/present.h"
#include "core/translate.h"
#include "picture/motionplansdrawing.h"
#include "ui/apperror.h"
#include "ui/numberbox.h"
#include "ui/positioncountbox.h"
#include "ui/scalebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor WithinColour(200, 240, 200);
const QColor BeyondColour(250, 200, 200);

} // namespace

// FillPositions is called after the widgets are built because the CheckAll behind it writes to
// message_, phi_ and the table's rows, which must exist by then.
TCheckWindow::TCheckWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Проверка расчёта"));
    // Widgets created here without a parent become children of this window once their layout joins
    // this one, so the pointers kept in the members own nothing.
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Положение:")));
    position_ = new QComboBox;
    position_->setMinimumContentsLength(3);
    controls->addWidget(position_);
    controls->addWidget(new QLabel(tr("из")));
    count_ = NewPositionCountBox();
    controls->addWidget(count_);
    phi_ = new QLabel;
    controls->addWidget(phi_);
    controls->addWidget(new QLabel(tr("Допустимая ошибка, %:")));
    allowed_ = new QLineEdit;
    allowed_->setMaximumWidth(60);
    controls->addWidget(allowed_);
    showProgram_ = new QCheckBox(tr("Показать значения программы"));
    controls->addWidget(showProgram_);
    controls->addStretch();
    layout->addLayout(controls);
    // The scales of the lengths on the plans (pb, pc, πb ... in mm): the student's, else the ones
    // the program's sheet takes at the position; the force polygons' lengths at the student's μF
    // alone (the sheet fits its polygons to the room it has).
    auto* scales = new QHBoxLayout;
    for (const TScaleKind kind :
         {TScaleKind::Velocity, TScaleKind::Acceleration, TScaleKind::Force}) {
        scales->addWidget(new QLabel(ScaleCaption(kind) + ":"));
        // The box gets a function, not a number, because the sheet's scale depends on the position
        // and dimensions at the moment it is asked for.
        auto* box = new TScaleBox(kind, [this, kind] { return SheetScale(kind); });
        scales->addWidget(box);
        scales_.push_back(box);
        // activated comes from the user's choice and not from a program's change of the index, so
        // ShowScales can refresh the box without writing back to the document.
        connect(box, &QComboBox::activated, this,
                [this, box] { Guarded([this, box] { box->Take(Input()); }); });
        connect(box->lineEdit(), &QLineEdit::editingFinished, this,
                [this, box] { Guarded([this, box] { box->Take(Input()); }); });
    }
    scales->addStretch();
    layout->addLayout(scales);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);

    const std::vector<TCheckQuantity>& quantities = CheckQuantities();
    table_ = new QTableWidget(int(quantities.size()), 4);
    table_->setHorizontalHeaderLabels(
        {tr("Величина"), tr("Ваше значение"), tr("Оценка"), tr("Программа")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    // A row's number is its index in CheckQuantities; Row and CheckRow rely on this, so the rows
    // must stay in that order and the table must not be sorted.
    for (int row = 0; row < int(quantities.size()); ++row) {
        const TCheckQuantity& q = quantities[row];
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem;
            if (column != TypedColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table_->setItem(row, column, item);
        }
        table_->item(row, 0)->setText(QString::fromStdString(
            ColumnHeading(Translate("StudentCheck", q.Caption), q.Quantity, Followed().Unit())));
    }
    // Hiding the column affects the view alone: CheckRow goes on filling it, so ticking the box
    // needs no new check and ProgramText works while it is hidden.
    table_->setColumnHidden(ProgramColumn, true);
    table_->resizeColumnToContents(0);
    table_->setColumnWidth(TypedColumn, 130);
    table_->setColumnWidth(VerdictColumn, 330);
    layout->addWidget(table_, 1);

    connect(position_, &QComboBox::currentIndexChanged, this, [this] { CheckAll(); });
    connect(count_, &QComboBox::currentIndexChanged, this, [this] { FillPositions(); });
    connect(allowed_, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ReadAllowed(); }); });
    connect(showProgram_, &QCheckBox::toggled, this,
            [this](bool shown) { table_->setColumnHidden(ProgramColumn, !shown); });
    // itemChanged also comes for texts set by code, which is how SetTyped gets its row checked.
    // The column test keeps the writing of headings and verdicts from starting a check, and
    // connecting after the rows are filled keeps their creation from doing so.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == TypedColumn)
            CheckRow(item->row());
    });
    ShowNumber(*allowed_, Followed().AllowedError(), Followed().Separator());
    ShowScales();
    resize(760, 600); // fits a 1366 x 768 screen
    FillPositions();
    // FillPositions ends in CheckAll, hence the else: one notification checks the table once. A
    // change of the angle alone does nothing, since the rows follow the position chosen here; the
    // angle together with the scales still leads to CheckAll.
    ObserveInput([this](unsigned changes) {
        if (changes & (TextsChanged | CheckChanged))
            ShowNumber(*allowed_, Followed().AllowedError(), Followed().Separator());
        if (changes & (TextsChanged | ScalesChanged))
            ShowScales();
        if (changes & (TextsChanged | GivenChanged))
            FillPositions();
        else if (changes & ~unsigned(AngleChanged))
            CheckAll();
    });
}

TCheckWindow::~TCheckWindow() {
    Unplug(*this);
}

// Rebuilds the list and keeps the choice by name, falling back to the first position when the name
// is gone. Without dimensions the list stays empty and the current index is -1, which CheckRow,
// PhiText and SheetScale test for.
void TCheckWindow::FillPositions() {
    const QString shown = position_->currentText();
    {
        // Clearing and adding would emit currentIndexChanged and check the table against a
        // half-built list. The call after this block replaces those signals, and is needed even if
        // the same position is chosen again, as its angle or the dimensions may differ.
        const QSignalBlocker blocker(position_);
        position_->clear();
        if (Followed().Dims())
            for (const TCoursePosition& p : CoursePositions(
                     *Followed().Dims(), Followed().Given().Working, count_->currentData().toInt()))
                position_->addItem(QString::fromStdString(p.Name()), p.PhiDeg);
        const int again = position_->findText(shown);
        position_->setCurrentIndex(again >= 0 ? again : 0);
    }
    CheckAll();
}

void TCheckWindow::SetPosition(const QString& name) {
    const int index = position_->findText(name);
    if (index >= 0)
        position_->setCurrentIndex(index);
}

QString TCheckWindow::Position() const {
    return position_->currentText();
}

void TCheckWindow::SetPositionCount(int count) {
    count_->setCurrentText(QString::number(count));
}

// Gives -1 for an unknown code. SetTyped, Verdict and ProgramText use the result directly as a
// table row, so their code must be one from CheckQuantities.
int TCheckWindow::Row(const std::string& code) const {
    const std::vector<TCheckQuantity>& quantities = CheckQuantities();
    for (int row = 0; row < int(quantities.size()); ++row)
        if (code == quantities[row].Code)
            return row;
    return -1;
}

void TCheckWindow::SetTyped(const std::string& code, const QString& text) {
    table_->item(Row(code), TypedColumn)->setText(text);
}

QString TCheckWindow::Verdict(const std::string& code) const {
    return table_->item(Row(code), VerdictColumn)->text();
}

QString TCheckWindow::ProgramText(const std::string& code) const {
    return table_->item(Row(code), ProgramColumn)->text();
}

// The allowed error goes to the document, which a set keeps.
void TCheckWindow::ReadAllowed() {
    // editingFinished also comes when the focus merely leaves the field, so a text that already
    // shows the kept value is not read again.
    if (ShowsNumber(*allowed_, Followed().AllowedError(), Followed().Separator()))
        return;
    try {
        Input().SetAllowedError(ReadNumberBox(*allowed_, tr("Допустимая ошибка, %").toStdString(),
                                              AllowedErrorRange, Followed().Separator()));
    } catch (...) {
        // The field returns to the document's value before the error travels on to Guarded, so a
        // rejected entry does not stay on show.
        ShowNumber(*allowed_, Followed().AllowedError(), Followed().Separator());
        throw;
    }
}

void TCheckWindow::CheckAll() {
    message_->setText(QString::fromStdString(Followed().Message()));
    phi_->setText(PhiText());
    for (int row = 0; row < table_->rowCount(); ++row)
        CheckRow(row);
}

void TCheckWindow::CheckRow(int row) {
    // Blocks the table's own signals such as itemChanged; the cells still repaint, because the
    // view listens to its model, which is a separate object.
    const QSignalBlocker blocker(table_);
    const TCheckQuantity& quantity = CheckQuantities()[row];
    QTableWidgetItem* verdictItem = table_->item(row, VerdictColumn);
    QTableWidgetItem* programItem = table_->item(row, ProgramColumn);
    const char separator = Followed().Separator();
    // The heading is rewritten with each check because the unit in it can change while the window
    // is open.
    table_->item(row, 0)->setText(QString::fromStdString(ColumnHeading(
        Translate("StudentCheck", quantity.Caption), quantity.Quantity, Followed().Unit())));
    // Results are cleared first, so that the early returns below leave blanks and not the verdict
    // of an earlier input. The typed text is kept.
    verdictItem->setText({});
    verdictItem->setBackground(Qt::NoBrush);
    programItem->setText({});
    const std::optional<TLinkageDims>& dims = Followed().Dims();
    if (!dims || position_->currentIndex() < 0)
        return;
    TCheckInput input;
    input.Dims = *dims;
    input.Given = Followed().Given();
    input.Rpm = Followed().Rpm();
    input.Unit = Followed().Unit();
    input.Delta = Followed().Delta();
    input.Scales = Followed().Scales();
    // Captures copies, so the function does not depend on the document's later state. It takes
    // degrees, as the position items hold them, and converts to the radians PlansSheetScale is
    // given.
    input.SheetScale = [dims = *dims, rpm = input.Rpm, unit = input.Unit](TScaleKind kind,
                                                                          double phiDeg) {
        return PlansSheetScale(kind, dims, Radians(phiDeg), rpm, unit);
    };
    const double phiDeg = position_->currentData().toDouble();
    std::string reason;
    const std::optional<double> program = ProgramValue(input, quantity, phiDeg, &reason);
    // The cell shows the magnitude, so a value of -12.5 appears as 12.5. It is written before the
    // typed text is looked at, so it is there for rows left blank too.
    if (program)
        programItem->setText(QString::fromStdString(
            PresentValue(std::abs(*program), quantity.Quantity, TUse::Cell, separator)));
    const QString typedText = table_->item(row, TypedColumn)->text().trimmed();
    if (typedText.isEmpty())
        return;
    const std::optional<double> typed = ReadTypedNumber(typedText.toStdString());
    if (!typed) {
        verdictItem->setText(tr("не число"));
        return;
    }
    const TCheckVerdict verdict =
        CheckValue(input, quantity, phiDeg, *typed, Followed().AllowedError());
    const QString error = QString::fromStdString(PresentFixed(verdict.ErrorPercent, 2, separator));
    switch (verdict.Outcome) {
    case TCheckOutcome::Within:
        verdictItem->setText(tr("в пределах: ошибка %1 %").arg(error));
        verdictItem->setBackground(WithinColour);
        break;
    case TCheckOutcome::Beyond:
        verdictItem->setText(tr("за пределами: ошибка %1 %").arg(error));
        verdictItem->setBackground(BeyondColour);
        break;
    case TCheckOutcome::NoValue:
        verdictItem->setText(tr("нет значения: %1").arg(QString::fromStdString(verdict.Reason)));
        break;
    }
    // The percentage is then measured against the largest value over a turn, and the suffix tells
    // the student so.
    if (verdict.AgainstLargest)
        verdictItem->setText(verdictItem->text() + tr(" (от наибольшего за оборот)"));
}

QString TCheckWindow::PhiText() const {
    if (position_->currentIndex() < 0)
        return {};
    return "φ = " + QString::fromStdString(PresentValue(position_->currentData().toDouble(),
                                                        TQuantity::Angle, TUse::Cell,
                                                        Followed().Separator()));
}

void TCheckWindow::ShowScales() {
    for (TScaleBox* box : scales_)
        box->Show(Followed().Scales()[box->Kind()], Followed().Separator());
}

// Returns 0 when there is no scale to give: no dimensions, no position chosen, or no result from
// PlansSheetScale.
double TCheckWindow::SheetScale(TScaleKind kind) const {
    const std::optional<TLinkageDims>& dims = Followed().Dims();
    if (!dims || position_->currentIndex() < 0)
        return 0;
    return PlansSheetScale(kind, *dims, Radians(position_->currentData().toDouble()),
                           Followed().Rpm(), Followed().Unit())
        .value_or(0);
}

QString TCheckWindow::Message() const {
    return message_->text();
}
