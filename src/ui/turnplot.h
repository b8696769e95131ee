// What the force and dynamics windows build their plots, buttons and files from: a chart over
// the crank's turn with a cursor at the animation's angle, its value axis fitted to what it
// shows, a row of command buttons, and the plots as a drawing every export format takes.
#pragma once

#include "picture/exportformats.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QChart;
class QChartView;
class QGraphicsLineItem;
class QLineSeries;
class QPainter;
class QValueAxis;
class QWidget;

// The sampling of the plots over a turn, degrees.
constexpr double TurnPlotEvery = 1;

struct TTurnPlot {
    QChart* Chart = nullptr;
    QChartView* View = nullptr;
    QValueAxis* AxisX = nullptr;
    QValueAxis* AxisY = nullptr;
    QGraphicsLineItem* Cursor = nullptr; // hidden while the plot shows nothing
};

// A view of the chart that keeps the chart as drawn and draws the chart's cursors over it.
QChartView* NewChartView(QChart* chart);
// A chart with its view: the x axis the crank angle from 0 to 360 degrees titled `angleTitle`,
// or, with an empty `angleTitle`, a plain axis of numbers for the caller to title and range.
TTurnPlot NewTurnPlot(const QString& title, const QString& angleTitle);
// The decimals that show every tick of an axis from low to high in `ticks` steps exactly: a
// step of 0.25 needs two, of 50 none.
int TickDecimals(double low, double high, int ticks);
// The axis's labels in plain decimals ("%.2f"), never in exponent form, with the decimals its
// range and ticks need: called after every change of its range.
void PlainTickLabels(QValueAxis& axis);
// Every series gone, the cursor with them.
void ClearTurnPlot(TTurnPlot& plot);
// The chart prints its axes' ticks with the decimal separator given, with no grouping.
void TickSeparator(QChart& chart, char separator);
// The value axis from `low` to `high` with a margin, to round numbers; -1 to 1 when nothing
// was drawn. The ticks with the separator given.
void FitTurnPlot(TTurnPlot& plot, double low, double high, char separator);
// Each part of the chart as drawn kept as pixels until it changes, so that a moving cursor
// repaints the strip it crosses from them instead of drawing every line there again; called
// once the chart's series are made.
void KeepChartDrawn(QChart& chart);
// For as long as it lives, the charts within a widget draw every part anew: a picture, a page
// or a printer gets their lines and text as such, never the kept pixels.
class TChartsDrawnAnew {
public:
    explicit TChartsDrawnAnew(QWidget& widget);
    ~TChartsDrawnAnew();
    TChartsDrawnAnew(const TChartsDrawnAnew&) = delete;
    TChartsDrawnAnew& operator=(const TChartsDrawnAnew&) = delete;

private:
    std::vector<QChart*> charts_;
};
// The cursor: a line across the plot at an angle, out of the legend; MoveTurnCursor places it.
void AddTurnCursor(TTurnPlot& plot);
void MoveTurnCursor(const TTurnPlot& plot, double degrees);

// A line across a chart's plot area at a value of its x axis, an item of its own over the
// chart rather than a series, drawn by the chart's view (NewChartView) over the chart as kept:
// moving it repaints the thin strips it leaves and enters from the kept pixels, not the whole
// plot. It follows the plot area as the chart is laid out; hidden at first.
QGraphicsLineItem* NewChartCursor(QChart& chart, const QPen& pen);
void ShowChartCursor(QGraphicsLineItem& cursor, bool shown);
void PlaceChartCursor(QGraphicsLineItem& cursor, double x);

// An angle in radians as degrees from 0 up to 360; not finite when the angle is not.
double TurnDegrees(double radians);
double TurnRadians(double degrees);

// A button at the end of `row` that runs `command` under the program's guard.
void AddCommandButton(QBoxLayout& row, QWidget& owner, const QString& caption,
                      std::function<void()> command);

// Draws the widget's charts and labels on the painter where they stand in the widget, in lines,
// shapes and text on every device: a printer's painter would otherwise get the widget as one
// large picture of pixels.
void RenderAsVectors(QWidget& widget, QPainter& painter);

// The widget as every export format takes it: its picture as the screen shows it, a vector
// document of its size, and a page with the title block, fitted to the page's drawing area.
TExportDrawing WidgetDrawing(QWidget& widget, const TTitleBlock& block, const std::string& stem);
