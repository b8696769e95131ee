// The box of the force sheet's given values at the top of the force and dynamics windows: the
// length unit, the crank speed n, gravity, the working stroke and one field for each row of the
// given values' table (analysis/givenvalues.h). It shows and edits the shared document of the
// user's entries (analysis/userinput.h) and keeps nothing of its own: until the user gives the
// masses, inertias and resistance (typed here, or opened from a set) they are the defaults for
// the dimensions; "По умолчанию" makes them the defaults again. Below them, the diagram of useful
// resistance: a table of its points with its plot, and the overrun that fills it at once.
#pragma once

#include "analysis/givenvalues.h"
#include "analysis/userinput.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

// What a saved or printed sheet says of the given values, in two lines: n, the unit, the working
// stroke and gravity; then every given value with its unit.
QStringList GivenNotes(const TUserInput& input);

class TForceGivenBox : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TForceGivenBox)

public:
    explicit TForceGivenBox(std::shared_ptr<TUserInput> input, QWidget* parent = nullptr);

    TUserInput& Input() const { return *input_; }
    TLengthUnit Unit() const { return input_->Unit(); }
    double Rpm() const { return input_->Rpm(); }
    const TForceParams& Params() const { return input_->Given(); }

    // The fields, for the program's tests: Field(row) is the row of GivenValues.
    QLineEdit* Field(int row) const { return fields_[row]; }
    QLineEdit* RpmField() const { return rpmField_; }
    QCheckBox* GravityBox() const { return gravity_; }
    QComboBox* UnitBox() const { return unit_; }
    QComboBox* WorkingBox() const { return working_; }
    QTableWidget* DiagramTable() const { return diagram_; }
    QLineEdit* OverrunField() const { return overrun_; }
    QWidget* DiagramPlot() const { return plot_; }

private:
    void ReadGiven();
    void ReadDiagram();
    void SetDiagram(const TResistanceDiagram& diagram);
    void Show();

    std::shared_ptr<TUserInput> input_;
    TUserInput::TSubscription subscription_;
    std::array<QLineEdit*, GivenValueCount> fields_{};
    QLineEdit* rpmField_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* working_ = nullptr;
    QCheckBox* gravity_ = nullptr;
    QTableWidget* diagram_ = nullptr;
    QLineEdit* overrun_ = nullptr;
    QWidget* plot_ = nullptr;
    bool showing_ = false;
};
