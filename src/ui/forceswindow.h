// "Силовой расчёт": the force sheet for the window's dimensions. The given values (editable, with
// units); for the chosen position (following the animation's crank angle, or typed) the groups
// and the crank drawn apart with every force, the force polygons, the Zhukovsky lever and the
// table of results; over a turn the plots of M_b (the Zhukovsky values overlaid) and of the
// reactions, with a cursor at the position. Saves the drawing and the plots as PNG, SVG or PDF
// and the turn's table as CSV.
#pragma once

#include "analysis/forces.h"
#include "ui/followedtexts.h"
#include "ui/follower.h"

#include "ui/turnplot.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class TForceGiven;
class TForceGivenBox;

class TForcesWindow : public QWidget, public IFollower {
public:
    // The window shows and edits `given`, or given values of its own when it is null.
    explicit TForcesWindow(std::shared_ptr<TForceGiven> given = nullptr, QWidget* parent = nullptr);

    // The window's field texts; a bad field shows its message and clears the sheet.
    void SetTexts(const TRichagTexts& texts, char decimalSeparator) override;
    // The crank angle of the last solved step, radians: the position moves there.
    void SetCrankAngle(double radians) override;
    void SetPositionDegrees(double degrees);
    void SetLengthUnit(TLengthUnit unit) override;
    void OnLengthUnitChosen(std::function<void(TLengthUnit)> chosen) override;

    // What the window shows, for the program and its tests.
    const std::optional<TForceAnalysis>& Analysis() const { return analysis_; }
    double PositionDegrees() const { return positionDeg_; }
    std::optional<TForceResult> Result() const;
    QString Message() const;
    TForceGivenBox* Given() const { return given_; }
    QWidget* Canvas() const { return canvas_; }
    QWidget* Plots() const { return plots_; }
    QTableWidget* Table() const { return table_; }
    QTabWidget* Tabs() const { return tabs_; }

    // The drawing of the position as a PNG picture, an SVG or a PDF document, by the extension.
    QByteArray SheetDrawing(const std::string& extension) const;
    // The turn's table, a row every degree, as richag-table --forces writes it.
    std::string TableCsv() const;

    // The buttons' commands: a name asked through the program's dialogs, a safe write. The
    // extension is ".png", ".svg" or ".pdf".
    void SaveSheet(const std::string& extension);
    void SavePlots(const std::string& extension);
    void SaveTable();

private:
    void Recompute();
    void Redraw();
    void ShowPosition();
    void MoveCursor();

    TForceGivenBox* given_ = nullptr;
    QLineEdit* positionField_ = nullptr;
    QLabel* message_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* canvas_ = nullptr;
    QWidget* plots_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::array<TTurnPlot, 2> plot_;
    TFollowedTexts followed_;
    std::optional<TForceAnalysis> analysis_;
    double positionDeg_ = 0;
};
