// The given values of the force and dynamics sheets: the length unit, the crank speed, the
// masses, the moments of inertia, the resistance, gravity and the working stroke. They are held
// once (TForceGiven), shown and edited by a box in each sheet's window (TForceGivenBox), and kept
// in a dimension set's section "forces". Until the user gives the masses, inertias and
// resistance (typed in a box, or opened from a set) they are the defaults for the dimensions;
// "По умолчанию" makes them the defaults again.
#pragma once

#include "analysis/forces.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TForceGiven {
public:
    // Calls `changed` after every change of the values, for as long as `context` lives.
    void OnChanged(QObject* context, std::function<void()> changed);

    // The dimensions the defaults are made for. True when the values changed with them (and
    // every listener has been told).
    bool SetDims(const TLinkageDims& dims);
    // What one model unit is; the defaults follow it while the values are not given.
    void SetUnit(TLengthUnit unit);
    // Values read from a box; `give` when the masses, inertias or resistance were typed, so that
    // they stay as typed whatever the dimensions.
    void Set(const TForceParams& params, double rpm, bool give);
    // The defaults for the dimensions again; gravity and the working stroke stay as they are.
    void FillDefaults();
    // A dimension set's section "forces"; a set without it gives the defaults of every value
    // (gravity on, the slow stroke working). The crank speed is not the set's and stays.
    void Load(const std::optional<TForceParams>& params);
    // What a set keeps: the values when the user has given any of them (the stroke and gravity
    // included), or nothing while they are the defaults, which the set's dimensions give again.
    std::optional<TForceParams> Kept() const;

    TLengthUnit Unit() const { return unit_; }
    double Rpm() const { return rpm_; }
    const TForceParams& Params() const { return params_; }

private:
    struct TListener {
        QPointer<QObject> Context;
        std::function<void()> Changed;
    };

    void TakeDefaults();
    void Notify();

    TForceParams params_;
    double rpm_ = 60;
    TLengthUnit unit_ = TLengthUnit::Metre;
    std::optional<TLinkageDims> dims_;
    bool given_ = false;
    std::vector<TListener> listeners_;
};

class TForceGivenBox : public QWidget {
public:
    // Shows and edits `given`, shared with whatever else holds it.
    explicit TForceGivenBox(std::shared_ptr<TForceGiven> given, QWidget* parent = nullptr);

    // Called with the unit the user picks in the box, so that every window takes it.
    std::function<void(TLengthUnit)> UnitChosen;

    TForceGiven& Given() const { return *given_; }
    TLengthUnit Unit() const { return given_->Unit(); }
    double Rpm() const { return given_->Rpm(); }
    const TForceParams& Params() const { return given_->Params(); }

    // The fields, for the program's tests.
    QLineEdit* Field(int index) const { return fields_[index]; }
    QLineEdit* RpmField() const { return rpmField_; }
    QCheckBox* GravityBox() const { return gravity_; }
    QComboBox* UnitBox() const { return unit_; }
    QComboBox* WorkingBox() const { return working_; }

private:
    void Read(bool give);
    void Show();

    std::shared_ptr<TForceGiven> given_;
    // m1..m5, J1, J3, J4, F.
    std::array<QLineEdit*, 9> fields_{};
    QLineEdit* rpmField_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* working_ = nullptr;
    QCheckBox* gravity_ = nullptr;
    bool showing_ = false;
};
