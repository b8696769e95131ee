#include "ui/forcegiven.h"

#include "core/errors.h"
#include "ui/apperror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

const char* const Captions[9] = {"m1, кг",    "m2, кг",    "m3, кг",    "m4, кг", "m5, кг",
                                 "J1, кг·м²", "J3, кг·м²", "J4, кг·м²", "F, Н"};

QString Number(double value) {
    return QString::number(value, 'g', 6);
}

double ReadNumber(const QLineEdit* field, const char* caption, bool positive) {
    QString text = field->text().trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || (positive && !(value > 0)))
        throw Exception(std::string("Неверное значение «") + caption + "»: «" +
                        field->text().toStdString() + "» (нужно число" +
                        (positive ? " больше 0)" : " не меньше 0)"));
    return value;
}

} // namespace

TForceGivenBox::TForceGivenBox(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Единица длины:"), 0, 0);
    unit_ = new QComboBox;
    for (const TLengthUnit unit : {TLengthUnit::Metre, TLengthUnit::Decimetre,
                                   TLengthUnit::Centimetre, TLengthUnit::Millimetre})
        unit_->addItem(QString("1 ед. = 1 ") + LengthUnitRussian(unit), static_cast<int>(unit));
    grid->addWidget(unit_, 0, 1);
    grid->addWidget(new QLabel("n, об/мин:"), 0, 2);
    rpmField_ = new QLineEdit("60");
    grid->addWidget(rpmField_, 0, 3);
    gravity_ = new QCheckBox("Сила тяжести");
    gravity_->setChecked(true);
    grid->addWidget(gravity_, 0, 4);
    working_ = new QComboBox;
    working_->addItem("Рабочий ход: медленный", static_cast<int>(TWorkingStroke::Slow));
    working_->addItem("Рабочий ход: s растёт", static_cast<int>(TWorkingStroke::Increasing));
    working_->addItem("Рабочий ход: s убывает", static_cast<int>(TWorkingStroke::Decreasing));
    grid->addWidget(working_, 0, 5, 1, 2);
    auto* defaults = new QPushButton("По умолчанию");
    grid->addWidget(defaults, 0, 7, 1, 2);
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(Captions[i]);
        fields_[i] = new QLineEdit;
        fields_[i]->setMaximumWidth(90);
        grid->addWidget(label, 1, i);
        grid->addWidget(fields_[i], 2, i);
        connect(fields_[i], &QLineEdit::editingFinished, this, [this] {
            Guarded([this] {
                if (showing_)
                    return;
                edited_ = true;
                Read();
            });
        });
    }
    connect(rpmField_, &QLineEdit::editingFinished, this, [this] { Guarded([this] { Read(); }); });
    connect(gravity_, &QCheckBox::toggled, this, [this] { Guarded([this] { Read(); }); });
    connect(working_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { Read(); }); });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            // New defaults for the new unit unless the user has given the values.
            if (!edited_ && dims_)
                params_ = DefaultForceParams(*dims_, Unit());
            Show();
            Read();
        });
    });
    connect(defaults, &QPushButton::clicked, this, [this] { Guarded([this] { FillDefaults(); }); });
}

TLengthUnit TForceGivenBox::Unit() const {
    return static_cast<TLengthUnit>(unit_->currentData().toInt());
}

void TForceGivenBox::SetDims(const TLinkageDims& dims) {
    dims_ = dims;
    if (edited_)
        return;
    const TForceParams defaults = DefaultForceParams(dims, Unit());
    params_.Mass = defaults.Mass;
    params_.J1 = defaults.J1;
    params_.J3 = defaults.J3;
    params_.J4 = defaults.J4;
    params_.Resistance = defaults.Resistance;
    Show();
}

void TForceGivenBox::FillDefaults() {
    edited_ = false;
    if (dims_)
        SetDims(*dims_);
    if (Changed)
        Changed();
}

void TForceGivenBox::Show() {
    showing_ = true;
    for (int i = 0; i < 5; ++i)
        fields_[i]->setText(Number(params_.Mass[i]));
    fields_[5]->setText(Number(params_.J1));
    fields_[6]->setText(Number(params_.J3));
    fields_[7]->setText(Number(params_.J4));
    fields_[8]->setText(Number(params_.Resistance));
    showing_ = false;
}

void TForceGivenBox::Read() {
    TForceParams params = params_;
    for (int i = 0; i < 5; ++i)
        params.Mass[i] = ReadNumber(fields_[i], Captions[i], false);
    params.J1 = ReadNumber(fields_[5], Captions[5], false);
    params.J3 = ReadNumber(fields_[6], Captions[6], false);
    params.J4 = ReadNumber(fields_[7], Captions[7], false);
    params.Resistance = ReadNumber(fields_[8], Captions[8], false);
    params.Gravity = gravity_->isChecked();
    params.Working = static_cast<TWorkingStroke>(working_->currentData().toInt());
    const double rpm = ReadNumber(rpmField_, "n, об/мин", true);
    params_ = params;
    rpm_ = rpm;
    if (Changed)
        Changed();
}
