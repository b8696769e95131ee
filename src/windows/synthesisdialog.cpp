#include "windows/synthesisdialog.h"

#include "core/convert.h"
#include "core/errors.h"
#include "core/numberread.h"
#include "picture/presenttext.h"
#include "ui/tabletext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The dimensions the synthesis may free, by the table of dimensions; an item's index is its
// place in FreeDimensions.
QComboBox* PairBox(QWidget* parent, TDimension chosen) {
    auto* box = new QComboBox(parent);
    for (const TDimension dim : FreeDimensions) {
        box->addItem(QString::fromUtf8(DimensionInfo(dim).Name));
        if (dim == chosen)
            box->setCurrentIndex(box->count() - 1);
    }
    return box;
}

} // namespace

TSynthesisDialog::TSynthesisDialog(QWidget* parent, char decimalSeparator)
    : QDialog(parent), DecimalSeparator(decimalSeparator) {
    setWindowTitle(tr("Синтез по K и H"));
    k_ = new QLineEdit(PresentText(1.5, TUse::Sheet, DecimalSeparator), this);
    h_ = new QLineEdit("1", this);
    const TSynthesisRequest defaults;
    first_ = PairBox(this, defaults.Free[0]);
    second_ = PairBox(this, defaults.Free[1]);
    auto* pair = new QHBoxLayout;
    pair->addWidget(first_);
    pair->addWidget(second_);
    auto* form = new QFormLayout;
    form->addRow(tr("Коэффициент изменения скорости K:"), k_);
    hCaption_ = new QLabel(this);
    form->addRow(hCaption_, h_);
    form->addRow(tr("Подбираемые размеры:"), pair);

    result_ = new QLabel(this);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result_->setMinimumWidth(420);

    auto* buttons = new QDialogButtonBox(this);
    find_ = buttons->addButton(tr("Найти"), QDialogButtonBox::ActionRole);
    apply_ = buttons->addButton(tr("Применить"), QDialogButtonBox::ApplyRole);
    buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    apply_->setEnabled(false);
    connect(find_, &QPushButton::clicked, this, [this] { Find(); });
    connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A new target or pair makes the found values stale.
    const auto stale = [this] {
        found_.reset();
        apply_->setEnabled(false);
    };
    connect(k_, &QLineEdit::textEdited, this, stale);
    connect(h_, &QLineEdit::textEdited, this, stale);
    connect(first_, &QComboBox::currentIndexChanged, this, stale);
    connect(second_, &QComboBox::currentIndexChanged, this, stale);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(result_, 1);
    layout->addWidget(buttons);
    SetLengthUnit(unit_);
}

// Changes the caption and the unit named in later results. The number typed in H stays as it is
// and is then read in the new unit.
void TSynthesisDialog::SetLengthUnit(TLengthUnit unit) {
    unit_ = unit;
    hCaption_->setText(
        tr("Ход ползуна H, %1:").arg(TableText("LengthUnits", LengthUnitRussian(unit))));
}

void TSynthesisDialog::ShowResult(const QString& text) {
    result_->setText(text);
    // A window's minimum size leaves out a wrapped text's height for its width: the dialog
    // takes the height the whole text needs at its width, growing for a long message and
    // shrinking again for a short one.
    layout()->activate();
    const int needed = std::max(layout()->totalHeightForWidth(width()), minimumSizeHint().height());
    if (needed != height())
        resize(width(), needed);
}

void TSynthesisDialog::Find() {
    found_.reset();
    apply_->setEnabled(false);
    const auto number = [&](QLineEdit* field, const char* name) -> std::optional<double> {
        // "," and "." both read as the decimal sign, as in every number box.
        const std::optional<double> value = ReadTypedNumber(field->text().toStdString());
        if (!value)
            ShowResult(tr("Неверное значение %1: «%2»").arg(name, field->text()));
        return value;
    };
    const auto k = number(k_, "K");
    const auto h = k ? number(h_, "H") : std::nullopt;
    if (!k || !h)
        return;
    TSynthesisRequest request;
    try {
        request.Dims = ReadLinkageDims(Texts(), DecimalSeparator);
    } catch (const Exception& e) {
        ShowResult(QString::fromStdString(e.Message()));
        return;
    }
    request.K = *k;
    request.H = *h;
    request.Free = {FreeDimensions[static_cast<std::size_t>(first_->currentIndex())],
                    FreeDimensions[static_cast<std::size_t>(second_->currentIndex())]};
    const TSynthesisResult result = SynthesizeFromKH(request);
    if (!result.Found) {
        ShowResult(QString::fromStdString(result.Message));
        return;
    }
    const TTurnFigures& f = result.Figures;
    const auto figure = [this](double value) {
        return PresentText(value, TUse::Sheet, DecimalSeparator);
    };
    QString text;
    for (int i = 0; i < 2; ++i)
        text += QString("%1 = %2\n")
                    .arg(QString::fromUtf8(DimensionInfo(request.Free[i]).Name),
                         QString::fromStdString(SingleText(result.Values[i], DecimalSeparator)));
    const QString unit = TableText("LengthUnits", LengthUnitRussian(unit_));
    text += tr("\nПо анализу оборота: K = %1, H = %2 %7, s min = %3 %7, s max = %4 %7, размах "
               "кулисы %5°, наибольший угол давления %6°.")
                .arg(figure(f.TimeRatio), figure(f.Stroke), figure(f.SMin), figure(f.SMax),
                     figure(f.LeverSwing), figure(f.MaxPressureAngle), unit);
    if (!result.Message.empty())
        text += "\n" + QString::fromStdString(result.Message);
    // A crank longer than the distance between the pivots turns the lever fully round: the
    // linkage found is one with a rotating slotted lever, which the student should know.
    if (f.LeverSwing >= 360 - 1e-9)
        text += "\n" + tr("Внимание: кулиса при этом поворачивается на полный оборот (размах "
                          "360°) — это механизм с вращающейся кулисой. Для качающейся кулисы "
                          "(размах %1° при этом K) выберите другую пару размеров или другие "
                          "начальные размеры.")
                           .arg(figure(LeverSwingForTimeRatio(*k)));
    ShowResult(text);
    found_ = result;
    record_ = {request.K, request.H, request.Free};
    apply_->setEnabled(true);
}

void TSynthesisDialog::Apply() {
    if (!found_ || !SetField)
        return;
    for (int i = 0; i < 2; ++i)
        SetField(DimensionInfo(record_.Free[i]).Field,
                 SingleText(found_->Values[i], DecimalSeparator));
    // Fields changed since "Найти" make another linkage, which the design did not give.
    if (!Applied)
        return;
    try {
        if (SameDesign(ReadLinkageDims(Texts(), DecimalSeparator), found_->Dims))
            Applied(record_);
    } catch (const Exception&) {
        // A field that does not read gives no linkage, and so no design either.
    }
}
