// "Графики движения": the slider's position, velocity and acceleration over a crank turn, three
// aligned plots against the crank angle, with the gaps where the linkage cannot be assembled
// shaded, the extreme positions marked and a cursor at the crank angle of the last step.
#pragma once

#include "analysis/turn.h"
#include "picture/sheetpage.h"
#include "ui/drawingwindow.h"
#include "ui/frameupdates.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QChart;
class QComboBox;
class QChartView;
class QLabel;
class QGraphicsLineItem;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QValueAxis;

class TMotionPlotsWindow : public QWidget, public TInputView, public IDrawingWindow {
    Q_DECLARE_TR_FUNCTIONS(TMotionPlotsWindow)

public:
    explicit TMotionPlotsWindow(std::shared_ptr<TUserInput> input = nullptr,
                                QWidget* parent = nullptr);
    ~TMotionPlotsWindow() override;

    // The plots are made again when the texts or n change; a bad field shows its message and
    // clears the plots. They show metres for the chosen length unit; the cursor stands at the
    // crank angle of the last solved step (Fi0 before the first).

    // What the window shows, for the program and its tests.
    const std::optional<TTurnAnalysis>& Analysis() const { return analysis_; }
    double Rpm() const { return Followed().Rpm(); }
    double CursorDegrees() const { return cursorDeg_; }
    QString Message() const override;
    QString HoverText() const;
    QLineEdit* RpmField() const { return rpmField_; }
    QWidget* Plots() const {
        frames_->Flush();
        return plots_;
    }
    QRectF PlotArea(int plot) const;
    // The value line under the mouse at a crank angle in degrees, and the line at that angle
    // in the three plots; HideValues takes both away (the mouse has left the plots).
    void ShowValuesAt(double degrees);
    void HideValues();
    // The tick labels of a plot's value axis as shown, and the line above the plots.
    QStringList TickLabels(int plot) const;
    QString DimensionsText() const;
    // The angle of the line under the mouse in each plot, or nothing where it is hidden.
    std::optional<double> HoverDegrees(int plot) const;

    // The table as CSV (a row every degree, the values in the plots' units; "." in the numbers
    // in every locale), its header in the run's language with the units and richag-table's
    // column names.
    std::string TableCsv() const;

    // The three plots as the window shows them; on paper, a page with the title block. The
    // buttons' commands save it, the table and its copy.
    TExportDrawing Drawing() const override;
    TTitleBlock TitleBlock() const;
    void CopyTable();
    bool HasTable() const override { return true; }
    void SaveTable() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TPlot {
        QChart* Chart = nullptr;
        QChartView* View = nullptr;
        QValueAxis* AxisX = nullptr;
        QValueAxis* AxisY = nullptr;
        QGraphicsLineItem* Cursor = nullptr; // hidden while the plot shows nothing
        QLineSeries* Hover = nullptr;        // at the angle under the mouse, in all three at once
    };

    void Recompute();
    // The parts of the plots asked for (TFramePart), drawn in the loop's own time.
    void Draw(unsigned parts);
    void Redraw();
    void MoveCursor();
    void AlignPlotAreas();
    void ReadRpm();
    void Changed(unsigned changes);
    void FollowCrankAngle();

    std::array<TPlot, 3> plot_;
    QLineEdit* rpmField_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* hover_ = nullptr;
    QLabel* dimensions_ = nullptr;
    QWidget* plots_ = nullptr;
    std::optional<TTurnAnalysis> analysis_;
    double cursorDeg_ = 0;
    bool aligning_ = false;
    QComboBox* unitBox_ = nullptr;
    TFrameUpdates* frames_ = nullptr;
};
