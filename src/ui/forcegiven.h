// The given values of the force and dynamics sheets as editable fields with their units: the
// length unit, the crank speed, the masses, the moments of inertia, the resistance, gravity and
// the working stroke. Filled with the defaults for the dimensions until the user edits a value;
// "По умолчанию" fills them again.
#pragma once

#include "analysis/forces.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TForceGivenBox : public QWidget {
public:
    explicit TForceGivenBox(QWidget* parent = nullptr);

    // Called after the user changes a value (the box has read it well).
    std::function<void()> Changed;

    // The dimensions the defaults are made for: while the user has not edited a value, the
    // fields show the defaults for them.
    void SetDims(const TLinkageDims& dims);
    void FillDefaults();

    TLengthUnit Unit() const;
    double Rpm() const { return rpm_; }
    const TForceParams& Params() const { return params_; }

    // The fields, for the program's tests.
    QLineEdit* Field(int index) const { return fields_[index]; }
    QLineEdit* RpmField() const { return rpmField_; }
    QCheckBox* GravityBox() const { return gravity_; }
    QComboBox* UnitBox() const { return unit_; }
    QComboBox* WorkingBox() const { return working_; }

private:
    void Read();
    void Show();

    // m1..m5, J1, J3, J4, F.
    std::array<QLineEdit*, 9> fields_{};
    QLineEdit* rpmField_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* working_ = nullptr;
    QCheckBox* gravity_ = nullptr;
    TForceParams params_;
    double rpm_ = 60;
    std::optional<TLinkageDims> dims_;
    bool edited_ = false;
    bool showing_ = false;
};
