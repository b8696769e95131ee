// "Динамика и маховик": the dynamics sheet for the window's dimensions. The given values (delta,
// n and the force sheet's), plots of M_r and M_d, the work of each, dT, J_r, the energy-mass
// diagram (dT against J_r) with its tangents, omega(phi) with and without the flywheel, and the
// results: J_fw exactly, the course's approximation, and a solid steel disc of a given diameter.
// Follows the window's fields and its animation (a cursor at the crank angle); saves the plots as
// PNG, SVG or PDF and the turn's table as CSV.
#pragma once

#include "analysis/dynamics.h"
#include "picture/sheetpage.h"
#include "ui/followedtexts.h"
#include "ui/follower.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QValueAxis;
class TForceGivenBox;

// The density of steel for the flywheel disc, kg/m^3.
constexpr double SteelDensity = 7850;

// A solid disc of diameter d (m) with the moment of inertia j (kg m^2): its width and mass.
struct TDisc {
    double Width = 0; // m
    double Mass = 0;  // kg
};
TDisc SteelDisc(double j, double diameter);

class TDynamicsWindow : public QWidget, public IFollower {
public:
    explicit TDynamicsWindow(QWidget* parent = nullptr);

    void SetTexts(const TRichagTexts& texts, char decimalSeparator) override;
    // The crank angle of the last solved step, radians: the cursors move there.
    void SetCrankAngle(double radians) override;

    const std::optional<TDynamics>& Dynamics() const { return dynamics_; }
    double Delta() const { return delta_; }
    double Diameter() const { return diameter_; }
    double CursorDegrees() const { return cursorDeg_; }
    QString Message() const;
    QString Results() const;
    TForceGivenBox* Given() const { return given_; }
    QLineEdit* DeltaField() const { return deltaField_; }
    QLineEdit* DiameterField() const { return diameterField_; }
    QWidget* Plots() const { return plots_; }

    QByteArray PlotsPng() const;
    QByteArray PlotsSvg() const;
    QByteArray PlotsPdf() const;
    // The page printed and saved as PDF: the plots fitted, with the title block.
    TPageDrawing PlotsPage() const;
    TTitleBlock TitleBlock() const;
    std::string TableCsv() const;

    void SavePlots(const std::string& extension);
    void SaveTable();
    void Print();

private:
    struct TPlot {
        QChart* Chart = nullptr;
        QValueAxis* AxisX = nullptr;
        QValueAxis* AxisY = nullptr;
        QLineSeries* Cursor = nullptr;
    };

    void ReadOwn();
    void Recompute();
    void Redraw();
    void ShowResults();
    void MoveCursor();

    TForceGivenBox* given_ = nullptr;
    QLineEdit* deltaField_ = nullptr;
    QLineEdit* diameterField_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* results_ = nullptr;
    QWidget* plots_ = nullptr;
    std::array<TPlot, 6> plot_;
    TFollowedTexts followed_;
    std::optional<TDynamics> dynamics_;
    double delta_ = 0.05;
    double diameter_ = 1;
    double cursorDeg_ = 0;
};
