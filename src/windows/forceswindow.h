// "Силовой расчёт": the force sheet for the window's dimensions. The given values (editable, with
// units); for the chosen position (following the animation's crank angle, or typed) the groups
// and the crank drawn apart with every force, the force polygons, the Zhukovsky lever and the
// table of results; over a turn the plots of M_b (the Zhukovsky values overlaid) and of the
// reactions, with a cursor at the position. Saves the drawing and the plots as PNG, SVG or PDF
// (a page with the title block, as printed), the turn's table as CSV, and prints.
#pragma once

#include "analysis/forces.h"
#include "ui/turnplot.h"
#include "windows/forcegivenwindow.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class TScaleBox;

class TForcesWindow : public TForceGivenWindow {
    Q_DECLARE_TR_FUNCTIONS(TForcesWindow)

public:
    // The window shows and edits `input`, or a document of its own when it is null.
    explicit TForcesWindow(std::shared_ptr<TUserInput> input = nullptr, QWidget* parent = nullptr);

    // The position follows the crank angle of the last solved step (Fi0 before the first), or
    // the angle typed here.
    void SetPositionDegrees(double degrees);

    // What the window shows, for the program and its tests.
    const std::optional<TForceAnalysis>& Analysis() const { return analysis_; }
    double PositionDegrees() const { return positionDeg_; }
    char Separator() const { return Followed().Separator(); } // the window's decimal sign
    QLineEdit* PositionField() const { return positionField_; }
    // The course's positions beside φ: the box of their names ("—" first, for φ between them)
    // and the count of steps; a position chosen by its name sets φ.
    QComboBox* PositionBox() const { return positionBox_; }
    // The box of mu_F, the force polygons' scale, and the scale as the document holds it.
    TScaleBox* ScaleBox() const { return scaleBox_; }
    std::optional<double> Scale() const { return Followed().Scales()[TScaleKind::Force]; }
    void SetPosition(const QString& name);
    int PositionCount() const;
    void SetPositionCount(int count);
    std::optional<TForceResult> Result() const;
    QWidget* Canvas() const { return Drawn(canvas_); }
    QWidget* Plots() const { return Drawn(plots_); }
    QTableWidget* Table() const { return Drawn(table_); }
    QTabWidget* Tabs() const { return tabs_; }

    // The force sheet of the position as every format takes it; on paper, a page with the title
    // block; its notes above it.
    TExportDrawing SheetDrawing() const;
    // The sheet as a page takes it: filling the page's drawing area, its scales true on paper.
    TPageDrawing SheetPage() const;
    // What every saved or printed sheet and plot of the window says above its drawing: the
    // dimensions, the given values, the position and the results there.
    QStringList Notes() const;
    // The turn's table, a row every degree, as richag-table --forces writes it.
    std::string TableCsv() const;

    TExportDrawing PlotsDrawing() const override;
    // What the tab shows, as printed: the plots on their tab, the sheet otherwise.
    TExportDrawing Drawing() const override;
    void SaveTable() override;

private:
    // A bad field of the texts shows its message and clears the sheet.
    void Recompute() override;
    void FollowCrankAngle() override;
    void ScalesChangedShown() override;
    void Draw(unsigned parts) override;
    void Redraw();
    void ShowPosition();
    void MoveCursor();
    void FillPositions();
    void SelectPosition();

    QLineEdit* positionField_ = nullptr;
    QComboBox* positionBox_ = nullptr;
    QComboBox* positionCount_ = nullptr;
    TScaleBox* scaleBox_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* canvas_ = nullptr;
    QWidget* plots_ = nullptr;
    QWidget* plotsTab_ = nullptr; // the plots' tab: the plots in a scrolling area
    QTableWidget* table_ = nullptr;
    std::array<TTurnPlot, 2> plot_;
    std::optional<TForceAnalysis> analysis_;
    double positionDeg_ = 0;
    bool following_ = false; // the position comes from the animation's step
};
