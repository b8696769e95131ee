#include "ui/forcegiven.h"

#include "core/errors.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

const char* const Captions[9] = {"m1, кг",     "m2, кг",     "m3, кг",     "m4, кг", "m5, кг",
                                 "JS1, кг·м²", "JS3, кг·м²", "JS4, кг·м²", "F, Н"};

QString Number(double value) {
    return QString::number(value, 'g', 6);
}

double ReadNumber(const QLineEdit* field, const char* caption, bool positive) {
    QString text = field->text().trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= 0) || !(value <= MaxForceGiven) || (positive && !(value > 0)))
        throw Exception(std::string("Неверное значение «") + caption + "»: «" +
                        field->text().toStdString() + "» (нужно число" +
                        (positive ? " больше 0 и не больше 1e9)" : " от 0 до 1e9)"));
    return value;
}

} // namespace

void TForceGiven::OnChanged(QObject* context, std::function<void()> changed) {
    listeners_.push_back({context, std::move(changed)});
}

void TForceGiven::Notify() {
    // A copy: a listener may add another, and those gone are dropped.
    std::erase_if(listeners_, [](const TListener& listener) { return !listener.Context; });
    const std::vector<TListener> listeners = listeners_;
    for (const TListener& listener : listeners)
        if (listener.Context)
            listener.Changed();
}

void TForceGiven::TakeDefaults() {
    if (!dims_)
        return;
    const TForceParams defaults = DefaultForceParams(*dims_, unit_);
    params_.Mass = defaults.Mass;
    params_.J1 = defaults.J1;
    params_.J3 = defaults.J3;
    params_.J4 = defaults.J4;
    params_.Resistance = defaults.Resistance;
}

bool TForceGiven::SetDims(const TLinkageDims& dims) {
    dims_ = dims;
    if (given_)
        return false;
    const TForceParams before = params_;
    TakeDefaults();
    if (params_ == before)
        return false;
    Notify();
    return true;
}

void TForceGiven::SetUnit(TLengthUnit unit) {
    if (unit == unit_)
        return;
    unit_ = unit;
    if (!given_)
        TakeDefaults();
    Notify();
}

void TForceGiven::Set(const TForceParams& params, double rpm, bool give) {
    const bool same = params == params_ && rpm == rpm_ && (given_ || !give);
    params_ = params;
    rpm_ = rpm;
    given_ = given_ || give;
    if (!same)
        Notify();
}

void TForceGiven::FillDefaults() {
    given_ = false;
    TakeDefaults();
    Notify();
}

void TForceGiven::Load(const std::optional<TForceParams>& params) {
    given_ = params.has_value();
    params_ = params.value_or(TForceParams{});
    if (!given_)
        TakeDefaults();
    Notify();
}

std::optional<TForceParams> TForceGiven::Kept() const {
    const TForceParams plain;
    if (given_ || params_.Gravity != plain.Gravity || params_.Working != plain.Working)
        return params_;
    return std::nullopt;
}

TForceGivenBox::TForceGivenBox(std::shared_ptr<TForceGiven> given, QWidget* parent)
    : QWidget(parent), given_(std::move(given)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Единица длины:"), 0, 0);
    unit_ = NewLengthUnitBox();
    grid->addWidget(unit_, 0, 1);
    grid->addWidget(new QLabel("n, об/мин:"), 0, 2);
    rpmField_ = new QLineEdit;
    grid->addWidget(rpmField_, 0, 3);
    gravity_ = new QCheckBox("Сила тяжести");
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
                if (!showing_)
                    Read(true);
            });
        });
    }
    grid->setColumnStretch(9, 1); // room to spare goes right of the fields, not between them
    Show();
    given_->OnChanged(this, [this] { Show(); });
    connect(rpmField_, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { Read(false); }); });
    connect(gravity_, &QCheckBox::toggled, this, [this] { Guarded([this] { Read(false); }); });
    connect(working_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { Read(false); }); });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            const TLengthUnit unit = LengthUnitOf(*unit_);
            given_->SetUnit(unit);
            if (UnitChosen)
                UnitChosen(unit);
        });
    });
    connect(defaults, &QPushButton::clicked, this,
            [this] { Guarded([this] { given_->FillDefaults(); }); });
}

void TForceGivenBox::Show() {
    showing_ = true;
    const TForceParams& params = given_->Params();
    for (int i = 0; i < 5; ++i)
        fields_[i]->setText(Number(params.Mass[i]));
    fields_[5]->setText(Number(params.J1));
    fields_[6]->setText(Number(params.J3));
    fields_[7]->setText(Number(params.J4));
    fields_[8]->setText(Number(params.Resistance));
    rpmField_->setText(Number(given_->Rpm()));
    ShowLengthUnit(*unit_, given_->Unit());
    {
        const QSignalBlocker quiet(gravity_);
        gravity_->setChecked(params.Gravity);
    }
    {
        const QSignalBlocker quiet(working_);
        working_->setCurrentIndex(working_->findData(static_cast<int>(params.Working)));
    }
    showing_ = false;
}

void TForceGivenBox::Read(bool give) {
    // A field still showing its value keeps it exactly (the box shows six digits).
    const auto read = [this](int index, double value) {
        return fields_[index]->text() == Number(value)
                   ? value
                   : ReadNumber(fields_[index], Captions[index], false);
    };
    TForceParams params = given_->Params();
    for (int i = 0; i < 5; ++i)
        params.Mass[i] = read(i, params.Mass[i]);
    params.J1 = read(5, params.J1);
    params.J3 = read(6, params.J3);
    params.J4 = read(7, params.J4);
    params.Resistance = read(8, params.Resistance);
    params.Gravity = gravity_->isChecked();
    params.Working = static_cast<TWorkingStroke>(working_->currentData().toInt());
    const double rpm = rpmField_->text() == Number(given_->Rpm())
                           ? given_->Rpm()
                           : ReadNumber(rpmField_, "n, об/мин", true);
    given_->Set(params, rpm, give);
}
