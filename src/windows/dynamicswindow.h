// "Динамика и маховик": the dynamics sheet for the window's dimensions. The given values (delta,
// n and the force sheet's), plots of M_r and M_d, the work of each, dT, J_r, the energy-mass
// diagram (dT against J_r) with its tangents, omega(phi) with and without the flywheel, and the
// results: J_fw exactly, the course's approximation, and a solid steel disc: of the width ratio
// psi by the course's rule, or of a diameter the user types (the width then follows from J_fw);
// the energy-mass diagram's tangent angles at the scales typed or offered.
// Follows the window's fields and its animation (a cursor at the crank angle); saves the plots as
// PNG, SVG or PDF and the turn's table as CSV.
#pragma once

#include "analysis/dynamics.h"
#include "analysis/scales.h"
#include "ui/turnplot.h"
#include "windows/forcegivenwindow.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

class TDynamicsWindow : public TForceGivenWindow {
    Q_DECLARE_TR_FUNCTIONS(TDynamicsWindow)

public:
    // The window shows and edits `input`, or a document of its own when it is null. The
    // cursors stand at the crank angle of the last solved step (Fi0 before the first).
    explicit TDynamicsWindow(std::shared_ptr<TUserInput> input = nullptr,
                             QWidget* parent = nullptr);

    const std::optional<TDynamics>& Dynamics() const { return dynamics_; }
    double Delta() const { return Followed().Delta(); }
    // The disc shown: of the width ratio, or of the user's diameter once one is typed; all zero
    // without a flywheel.
    TDisc Disc() const;
    double CursorDegrees() const { return cursorDeg_; }
    QString Results() const;
    QLineEdit* DeltaField() const { return deltaField_; }
    QLineEdit* RatioField() const { return ratioField_; }
    // Shows the offered diameter; a diameter typed there is the user's until the field is
    // emptied.
    QLineEdit* DiameterField() const { return diameterField_; }
    QWidget* Plots() const { return Drawn(plots_); }
    // The energy-mass diagram's scales a student draws it at, kg m^2/mm and J/mm: an empty box
    // takes the round value of the course's series for a square of 100 mm. A bad text is refused
    // with the box's range and both boxes show what they showed.
    void SetEnergyMassScales(const QString& muJ, const QString& muE);

    std::string TableCsv() const;

    // What the saved or printed plots say above them: the dimensions, the given values, the
    // crank angle, delta and the results.
    QStringList Notes() const;
    TExportDrawing PlotsDrawing() const override;
    void SaveTable() override;

private:
    void ReadOwn();
    // A linkage without a full turn has no flywheel: the message says so and the sheet is empty.
    void Recompute() override;
    void FollowCrankAngle() override;
    void Draw(unsigned parts) override;
    void Redraw();
    void ShowResults();
    QString EnergyMassLine() const;
    void ReadEnergyMassScales();
    void ShowEnergyMassScales();
    void ScalesChangedShown() override;
    // The boxes' scales, in their order.
    static constexpr TScaleKind EnergyMassScaleKinds[2] = {TScaleKind::Inertia, TScaleKind::Energy};
    void MoveCursor();
    void ShowOwn();

    QLineEdit* deltaField_ = nullptr;
    QLineEdit* ratioField_ = nullptr;
    QLineEdit* diameterField_ = nullptr;
    QLineEdit* scaleFields_[2] = {};
    QLabel* results_ = nullptr;
    QWidget* plots_ = nullptr;
    std::array<TTurnPlot, 6> plot_;
    std::optional<TDynamics> dynamics_;
    double cursorDeg_ = 0;
};
