/*
 * Builds the given-values box, moves its entries between widgets and the shared TUserInput, and
 * words the same values as two lines of notes. Edits travel one way: a widget's signal runs a
 * handler that reads the text, changes a copy of the stored values and hands that copy to the
 * document. Display travels the other way, through Show, which the document's observer calls after
 * a change and which the failure paths call to put stored values back. The flag showing_ and
 * signal blockers keep Show's own writes from returning as user edits. Both read methods finish
 * reading their fields or cells before the document is touched.
 */
#include "ui/forcegiven.h"

#include "core/errors.h"
#include "core/numberread.h"
#include "core/present.h"
#include "core/translate.h"
#include "picture/presenttext.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/numberbox.h"
#include "ui/tabletext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The diagram's plot: F's share over the working stroke's share, the whole stroke at full F for
// the empty diagram.
class TDiagramPlot : public QWidget {
public:
    // The plot holds a reference and reads the document at each painting, so a repaint request is
    // enough to bring it up to date. The document must outlive the painting; the box's shared
    // pointer keeps it.
    explicit TDiagramPlot(const TUserInput& input) : input_(input) {
        setFixedSize(150, 64);
        setToolTip(TForceGivenBox::tr("Диаграмма сопротивления: доля F по доле рабочего хода s/H"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 4-pixel margin keeps the frame and the thick line inside the widget: 150 by 64
        // leaves an area of 142 by 56, from (4, 4) to (60) at the bottom.
        const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawRect(area);
        TResistanceDiagram points = input_.Given().Diagram;
        if (points.empty())
            points = {{0, 1}, {1, 1}};
        // Shares from 0 to 1 are scaled to the area, and the load is subtracted from the bottom
        // because Qt's y grows downwards. The point {0.5, 1} lands at x = 4 + 0.5 * 142 = 75, y =
        // 60 - 56 = 4.
        QPolygonF line;
        for (const TResistancePoint& p : points)
            line << QPointF(area.left() + p.Stroke * area.width(),
                            area.bottom() - p.Load * area.height());
        painter.setPen(QPen(palette().color(QPalette::Text), 1.5));
        painter.drawPolyline(line);
    }

private:
    const TUserInput& input_;
};

} // namespace

// The order matters: the widgets are made first, then filled by Show while no handler is
// connected, and only then joined to the document and to their signals. The first filling
// therefore cannot write anything back.
TForceGivenBox::TForceGivenBox(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent), input_(std::move(input)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Единица длины:")), 0, 0);
    unit_ = NewLengthUnitBox();
    grid->addWidget(unit_, 0, 1);
    grid->addWidget(new QLabel(TableText("UserInput", CrankSpeedCaption) + ":"), 0, 2);
    rpmField_ = new QLineEdit;
    rpmField_->setMaximumWidth(90);
    KeepDigitsShown(*rpmField_, RpmDigits);
    grid->addWidget(rpmField_, 0, 3);
    gravity_ = new QCheckBox(tr("Сила тяжести"));
    grid->addWidget(gravity_, 0, 4);
    working_ = new QComboBox;
    // Each item carries its enum value as data. Show finds the item by that value and the handler
    // reads it back, so the order of the list has no meaning of its own.
    for (const TWorkingStrokeInfo& stroke : WorkingStrokes)
        working_->addItem(TableText("GivenValues", stroke.Caption),
                          static_cast<int>(stroke.Stroke));
    grid->addWidget(working_, 0, 5, 1, 2);
    auto* defaults = new QPushButton(tr("По умолчанию"));
    grid->addWidget(defaults, 0, 7, 1, 2);
    // The index i is at once the row of GivenValues, the grid column, the place in fields_ and the
    // index given to GivenValue and GivenTyped. These must stay in step.
    for (int i = 0; i < GivenValueCount; ++i) {
        const TGivenValueInfo& row = GivenValues[i];
        auto* label = new QLabel(TableText("GivenValues", row.Caption));
        label->setToolTip(tr("По умолчанию: %1").arg(TableText("GivenValues", row.DefaultRule)));
        fields_[i] = new QLineEdit;
        fields_[i]->setMaximumWidth(90);
        grid->addWidget(label, 1, i);
        grid->addWidget(fields_[i], 2, i);
        // The signal comes on Enter or on loss of focus, even with the text unchanged, so
        // ReadGiven has to tell an edited field from one merely visited.
        connect(fields_[i], &QLineEdit::editingFinished, this, [this] {
            Guarded([this] {
                if (!showing_)
                    ReadGiven();
            });
        });
    }
    auto* diagramLabel = new QLabel(tr("Диаграмма сопротивления:"));
    diagramLabel->setToolTip(tr("Точки: доля рабочего хода s/H от 0 до 1 и доля F, соединённые "
                                "прямыми; две точки при одном s/H — ступень. Без точек F "
                                "действует на всём рабочем ходе"));
    grid->addWidget(diagramLabel, 3, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Перебег, доля H:")), 4, 0, 1, 2);
    overrun_ = new QLineEdit;
    overrun_->setMaximumWidth(90);
    overrun_->setToolTip(tr("Доля хода H в начале и в конце рабочего хода без силы "
                            "сопротивления: заполняет таблицу точек"));
    grid->addWidget(overrun_, 4, 2);
    diagram_ = new QTableWidget(0, 2);
    diagram_->setHorizontalHeaderLabels({tr("s/H"), tr("доля F")});
    diagram_->verticalHeader()->setVisible(false);
    diagram_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    diagram_->setFixedSize(180, 64);
    grid->addWidget(diagram_, 3, 3, 2, 3);
    auto* addPoint = new QPushButton(tr("Добавить точку"));
    auto* removePoint = new QPushButton(tr("Убрать точку"));
    grid->addWidget(addPoint, 3, 6, 1, 1);
    grid->addWidget(removePoint, 4, 6, 1, 1);
    plot_ = new TDiagramPlot(*input_);
    grid->addWidget(plot_, 3, 7, 2, 2);
    auto* legend = new QLabel(tr("Курсивом — значения по умолчанию, они следуют за размерами; "
                                 "введённое значение остаётся как введено."));
    grid->addWidget(legend, 5, 0, 1, GivenValueCount);
    grid->setColumnStretch(9, 1); // room to spare goes right of the fields, not between them
    Show();
    // The animation's steps move only the crank angle, which the box does not show.
    subscription_ = input_->Observe([this](unsigned changes) {
        // Other bits set together with AngleChanged still refresh the box; only a change of the
        // angle alone is passed over.
        if (changes & ~unsigned(AngleChanged))
            Show();
    });
    connect(rpmField_, &QLineEdit::editingFinished, this, [this] {
        Guarded([this] {
            if (!showing_)
                ReadRpmBox(*rpmField_, *input_);
        });
    });
    connect(gravity_, &QCheckBox::toggled, this, [this] {
        Guarded([this] {
            // The whole set is copied and one member replaced, so the other given values go back
            // to the document as they were.
            TForceParams params = input_->Given();
            params.Gravity = gravity_->isChecked();
            input_->SetGiven(params, false);
        });
    });
    connect(working_, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            TForceParams params = input_->Given();
            params.Working = static_cast<TWorkingStroke>(working_->currentData().toInt());
            input_->SetGiven(params, false);
        });
    });
    connect(unit_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { input_->SetUnit(LengthUnitOf(*unit_)); }); });
    connect(diagram_, &QTableWidget::cellChanged, this, [this] {
        Guarded([this] {
            if (!showing_)
                ReadDiagram();
        });
    });
    connect(overrun_, &QLineEdit::editingFinished, this, [this] {
        Guarded([this] {
            // Show leaves this field empty, so an empty text means there is no overrun to apply
            // and the diagram must stay as it is.
            if (showing_ || overrun_->text().trimmed().isEmpty())
                return;
            try {
                SetDiagram(OverrunDiagram(
                    ReadNumberBox(*overrun_, tr("Перебег, доля H").toStdString(),
                                  {0, MaxOverrun, false, true}, input_->Separator())));
            } catch (...) {
                // A refused number or diagram clears the field again, then the exception goes on
                // to the caller.
                Show();
                throw;
            }
        });
    });
    connect(addPoint, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            // A new point at the end of the stroke with the last load; the whole stroke at full
            // F for the first.
            TResistanceDiagram points = input_->Given().Diagram;
            // The copy of the last point has the same s/H and load, so the plotted line does not
            // change until one of its cells is edited.
            if (points.empty())
                points = {{0, 1}, {1, 1}};
            else
                points.push_back(points.back());
            SetDiagram(points);
        });
    });
    connect(removePoint, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            TResistanceDiagram points = input_->Given().Diagram;
            // With no current row the last point goes: for three points that is row 2. An empty
            // diagram gives -1 and the check below returns.
            const int row = diagram_->currentRow() >= 0 ? diagram_->currentRow()
                                                        : static_cast<int>(points.size()) - 1;
            if (row < 0 || row >= static_cast<int>(points.size()))
                return;
            points.erase(points.begin() + row);
            // Fewer than two points are no diagram: the whole stroke at full F again.
            if (points.size() < 2)
                points.clear();
            SetDiagram(points);
        });
    });
    // The handler does not call Show itself; redisplay is left to the observer above.
    connect(defaults, &QPushButton::clicked, this,
            [this] { Guarded([this] { input_->FillDefaultGiven(); }); });
}

// Fills the widgets from the document. While showing_ is set, the handlers that test it ignore
// signals raised by this filling.
void TForceGivenBox::Show() {
    showing_ = true;
    const TForceParams& params = input_->Given();
    const char separator = input_->Separator();
    for (int i = 0; i < GivenValueCount; ++i) {
        ShowNumber(*fields_[i], GivenValue(params, i), separator);
        // A value that follows its default shows in italics, a typed one upright.
        const bool typed = input_->GivenTyped()[i];
        QFont font = fields_[i]->font();
        font.setItalic(!typed);
        fields_[i]->setFont(font);
        fields_[i]->setToolTip(
            typed ? tr("Введено; «По умолчанию» вернёт значение по правилу: %1")
                        .arg(TableText("GivenValues", GivenValues[i].DefaultRule))
                  : tr("По умолчанию, следует за размерами: %1")
                        .arg(TableText("GivenValues", GivenValues[i].DefaultRule)));
    }
    ShowNumber(*rpmField_, input_->Rpm(), separator);
    ShowLengthUnit(*unit_, input_->Unit());
    {
        // The gravity and working stroke handlers do not test showing_, so their signals are
        // blocked here; otherwise showing a value would call SetGiven from inside Show.
        const QSignalBlocker quiet(gravity_);
        gravity_->setChecked(params.Gravity);
    }
    {
        const QSignalBlocker quiet(working_);
        working_->setCurrentIndex(working_->findData(static_cast<int>(params.Working)));
    }
    // Every setItem below raises cellChanged, which would start ReadDiagram on a half-filled table
    // if showing_ were not set. The table owns its items and deletes the one being replaced.
    diagram_->setRowCount(static_cast<int>(params.Diagram.size()));
    for (int row = 0; row < diagram_->rowCount(); ++row) {
        const TResistancePoint& p = params.Diagram[static_cast<std::size_t>(row)];
        for (const auto& [column, value] : {std::pair{0, p.Stroke}, std::pair{1, p.Load}})
            diagram_->setItem(row, column,
                              new QTableWidgetItem(QString::fromStdString(
                                  PresentNumber(value, TUse::Cell, separator))));
    }
    // The overrun is a one-time command: the document keeps the points it produced, not the
    // number.
    overrun_->clear();
    plot_->update();
    showing_ = false;
}

void TForceGivenBox::ReadGiven() {
    // A field still showing its value keeps it exactly (the box shows six digits). Every field is
    // read before anything changes: a bad one leaves every value as it was.
    TForceParams params = input_->Given();
    // Marks only the fields edited in this pass, so a visit to one field does not turn the others'
    // defaults into typed values.
    TGivenTyped typed = NoGivenTyped;
    for (int i = 0; i < GivenValueCount; ++i) {
        const TGivenValueInfo& row = GivenValues[i];
        // For example, a stored 0.123456789 displayed with six digits is skipped here and keeps
        // its remaining digits.
        if (ShowsNumber(*fields_[i], GivenValue(params, i), input_->Separator()))
            continue;
        try {
            SetGivenValue(params, i,
                          ReadNumberBox(*fields_[i],
                                        TableText("GivenValues", row.Caption).toStdString(),
                                        GivenValueRange, input_->Separator()));
        } catch (...) {
            // Restores every field, including other edits not yet taken; params is a local copy,
            // so the document has not changed.
            Show();
            throw;
        }
        typed[i] = true;
    }
    // With nothing edited the document is not called at all, and values that follow the dimensions
    // go on following them.
    if (typed != NoGivenTyped)
        input_->TypeGiven(params, typed);
}

// A free function, so it borrows the box's translation context through TForceGivenBox::tr.
QStringList GivenNotes(const TUserInput& input) {
    const TForceParams& params = input.Given();
    const char separator = input.Separator();
    const QString conditions =
        QString("n = %1 %2;  ")
            .arg(PresentText(input.Rpm(), TUse::Sheet, separator), TForceGivenBox::tr("об/мин")) +
        TForceGivenBox::tr("1 ед. = 1 %1")
            .arg(QString::fromStdString(LengthUnitName(input.Unit()))) +
        ";  " + TableText("GivenValues", WorkingStrokeInfo(params.Working).Caption) + ";  " +
        (params.Gravity ? TForceGivenBox::tr("сила тяжести учтена")
                        : TForceGivenBox::tr("без силы тяжести"));
    QStringList values;
    // One arg call fills all three places in a single pass, so a percent sign and digit inside a
    // name, value or unit is not taken for a place.
    for (int row = 0; row < GivenValueCount; ++row)
        values << QString("%1 = %2 %3")
                      .arg(QString::fromUtf8(GivenValues[row].Name.data(),
                                             qsizetype(GivenValues[row].Name.size())),
                           PresentText(GivenValue(params, row), TUse::Sheet, separator),
                           TableText("GivenValues", GivenValues[row].Unit));
    return {conditions, values.join(", ")};
}

// The single gate for table edits, overrun and point buttons: a diagram reaches the document only
// when DiagramFault returns an empty text. Otherwise the stored points are shown again and the
// fault is thrown as the message.
void TForceGivenBox::SetDiagram(const TResistanceDiagram& diagram) {
    const std::string fault = DiagramFault(diagram);
    if (!fault.empty()) {
        Show();
        throw Exception(fault);
    }
    TForceParams params = input_->Given();
    params.Diagram = diagram;
    input_->SetGiven(params, false);
    // Called directly so that the table and the overrun field return to the stored state without
    // depending on the observer.
    Show();
}

// Runs after each single cell edit and reads the whole table, so every edit must by itself leave a
// diagram that SetDiagram accepts; two cells cannot be changed as one step.
void TForceGivenBox::ReadDiagram() {
    // A cell still showing its value keeps it exactly (the table shows six digits).
    const TResistanceDiagram& shown = input_->Given().Diagram;
    TResistanceDiagram points = shown;
    // Sized to the table so that each row has a point to write to. A row beyond the stored points
    // has no earlier value to keep and is always read from its cells.
    points.resize(static_cast<std::size_t>(diagram_->rowCount()));
    for (int row = 0; row < diagram_->rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            const QTableWidgetItem* item = diagram_->item(row, column);
            double& value = column == 0 ? points[static_cast<std::size_t>(row)].Stroke
                                        : points[static_cast<std::size_t>(row)].Load;
            // A cell without an item reads as empty text. The text is copied because Show, on the
            // failure path below, replaces the items before the message is put together.
            const QString text = item ? item->text() : QString();
            if (row < static_cast<int>(shown.size()) &&
                text.toStdString() == PresentNumber(value, TUse::Cell, input_->Separator()))
                continue;
            const std::optional<double> typed = ReadTypedNumber(text.toStdString());
            if (!typed) {
                Show();
                throw Exception(
                    FillText(tr("Неверное значение в диаграмме сопротивления: «%1»").toStdString(),
                             {text.toStdString()}));
            }
            value = *typed;
        }
    SetDiagram(points);
}
