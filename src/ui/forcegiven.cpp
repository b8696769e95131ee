#include "ui/forcegiven.h"

#include "core/errors.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/numberbox.h"
#include "ui/tabletext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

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
    grid->addWidget(rpmField_, 0, 3);
    gravity_ = new QCheckBox(tr("Сила тяжести"));
    grid->addWidget(gravity_, 0, 4);
    working_ = new QComboBox;
    for (const TWorkingStrokeInfo& stroke : WorkingStrokes)
        working_->addItem(TableText("GivenValues", stroke.Caption),
                          static_cast<int>(stroke.Stroke));
    grid->addWidget(working_, 0, 5, 1, 2);
    auto* defaults = new QPushButton(tr("По умолчанию"));
    grid->addWidget(defaults, 0, 7, 1, 2);
    for (int i = 0; i < GivenValueCount; ++i) {
        const TGivenValueInfo& row = GivenValues[i];
        auto* label = new QLabel(TableText("GivenValues", row.Caption));
        label->setToolTip(tr("По умолчанию: %1").arg(TableText("GivenValues", row.DefaultRule)));
        fields_[i] = new QLineEdit;
        fields_[i]->setMaximumWidth(90);
        grid->addWidget(label, 1, i);
        grid->addWidget(fields_[i], 2, i);
        connect(fields_[i], &QLineEdit::editingFinished, this, [this] {
            Guarded([this] {
                if (!showing_)
                    ReadGiven();
            });
        });
    }
    grid->setColumnStretch(9, 1); // room to spare goes right of the fields, not between them
    Show();
    // The animation's steps move only the crank angle, which the box does not show.
    subscription_ = input_->Observe([this](unsigned changes) {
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
    connect(defaults, &QPushButton::clicked, this,
            [this] { Guarded([this] { input_->FillDefaultGiven(); }); });
}

void TForceGivenBox::Show() {
    showing_ = true;
    const TForceParams& params = input_->Given();
    const char separator = input_->Separator();
    for (int i = 0; i < GivenValueCount; ++i)
        ShowNumber(*fields_[i], GivenValue(params, i), separator);
    ShowNumber(*rpmField_, input_->Rpm(), separator);
    ShowLengthUnit(*unit_, input_->Unit());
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

void TForceGivenBox::ReadGiven() {
    // A field still showing its value keeps it exactly (the box shows six digits). Every field is
    // read before anything changes: a bad one leaves every value as it was.
    TForceParams params = input_->Given();
    bool typed = false;
    for (int i = 0; i < GivenValueCount; ++i) {
        const TGivenValueInfo& row = GivenValues[i];
        if (ShowsNumber(*fields_[i], GivenValue(params, i), input_->Separator()))
            continue;
        try {
            SetGivenValue(params, i,
                          ReadNumberBox(*fields_[i],
                                        TableText("GivenValues", row.Caption).toStdString(),
                                        GivenValueRange, input_->Separator()));
        } catch (...) {
            Show();
            throw;
        }
        typed = true;
    }
    if (typed)
        input_->SetGiven(params, true);
}
