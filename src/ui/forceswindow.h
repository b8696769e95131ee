// "Силовой расчёт": the force sheet for the window's dimensions. The given values (editable, with
// units); for the chosen position (following the animation's crank angle, or typed) the groups
// and the crank drawn apart with every force, the force polygons, the Zhukovsky lever and the
// table of results; over a turn the plots of M_b (the Zhukovsky values overlaid) and of the
// reactions, with a cursor at the position. Saves the drawing and the plots as PNG, SVG or PDF
// and the turn's table as CSV.
#pragma once

#include "analysis/forces.h"
#include "picture/sheetpage.h"
#include "ui/followedtexts.h"
#include "ui/follower.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QTableWidget;
class QTabWidget;
class QValueAxis;
class TForceGivenBox;

class TForcesWindow : public QWidget, public IFollower {
public:
    explicit TForcesWindow(QWidget* parent = nullptr);

    // The window's field texts; a bad field shows its message and clears the sheet.
    void SetTexts(const TRichagTexts& texts, char decimalSeparator) override;
    // The crank angle of the last solved step, radians: the position moves there.
    void SetCrankAngle(double radians) override;
    void SetPositionDegrees(double degrees);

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

    QByteArray SheetPng() const;
    QByteArray SheetSvg() const;
    QByteArray SheetPdf() const;
    QByteArray PlotsPng() const;
    QByteArray PlotsSvg() const;
    QByteArray PlotsPdf() const;
    // The pages printed and saved as PDF: the sheet filling the page (its scales true on paper)
    // and the plots fitted to it, each with the title block.
    TPageDrawing SheetPage() const;
    TPageDrawing PlotsPage() const;
    TTitleBlock TitleBlock(const QString& title) const;
    // The turn's table, a row every degree, as richag-table --forces writes it.
    std::string TableCsv() const;

    // The buttons' commands: a name asked through the program's dialogs, a safe write.
    void SaveSheet(const std::string& extension);
    void SavePlots(const std::string& extension);
    void SaveTable();
    // Prints what the tab shows: the plots on their tab, the sheet otherwise.
    void Print();

private:
    struct TPlot {
        QChart* Chart = nullptr;
        QChartView* View = nullptr;
        QValueAxis* AxisX = nullptr;
        QValueAxis* AxisY = nullptr;
        QLineSeries* Cursor = nullptr;
    };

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
    std::array<TPlot, 2> plot_;
    TFollowedTexts followed_;
    std::optional<TForceAnalysis> analysis_;
    double positionDeg_ = 0;
};
