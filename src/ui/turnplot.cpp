#include "ui/turnplot.h"

#include "picture/forcesheet.h"
#include "picture/imagefiles.h"
#include "ui/apperror.h"
#include "ui/saveas.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <numbers>

TTurnPlot NewTurnPlot(const QString& title, const QString& angleTitle) {
    TTurnPlot plot;
    plot.Chart = new QChart;
    plot.Chart->setTitle(title);
    plot.Chart->setAnimationOptions(QChart::NoAnimation);
    plot.AxisX = new QValueAxis;
    plot.AxisX->setLabelFormat("%.4g");
    if (!angleTitle.isEmpty()) {
        plot.AxisX->setRange(0, 360);
        plot.AxisX->setTickCount(9);
        plot.AxisX->setLabelFormat("%d");
        plot.AxisX->setTitleText(angleTitle);
    }
    plot.AxisY = new QValueAxis;
    plot.AxisY->setLabelFormat("%.4g");
    plot.Chart->addAxis(plot.AxisX, Qt::AlignBottom);
    plot.Chart->addAxis(plot.AxisY, Qt::AlignLeft);
    plot.View = new QChartView(plot.Chart);
    plot.View->setRenderHint(QPainter::Antialiasing);
    return plot;
}

void ClearTurnPlot(TTurnPlot& plot) {
    plot.Chart->removeAllSeries();
    plot.Cursor = nullptr;
}

void FitTurnPlot(TTurnPlot& plot, double low, double high) {
    if (!(low <= high)) {
        low = -1;
        high = 1;
    }
    const double pad = high > low ? (high - low) * 0.08 : std::max(1e-6, std::fabs(high) * 0.1);
    plot.AxisY->setRange(low - pad, high + pad);
    plot.AxisY->applyNiceNumbers();
}

void AddTurnCursor(TTurnPlot& plot) {
    plot.Cursor = new QLineSeries;
    plot.Cursor->setPen(QPen(QColor(220, 120, 0), 1));
    plot.Chart->addSeries(plot.Cursor);
    plot.Cursor->attachAxis(plot.AxisX);
    plot.Cursor->attachAxis(plot.AxisY);
    plot.Chart->legend()->markers(plot.Cursor).front()->setVisible(false);
}

void MoveTurnCursor(const TTurnPlot& plot, double degrees) {
    if (plot.Cursor)
        plot.Cursor->replace(
            QList<QPointF>{{degrees, plot.AxisY->min()}, {degrees, plot.AxisY->max()}});
}

double TurnDegrees(double radians) {
    double degrees = std::fmod(radians * 180 / std::numbers::pi, 360.0);
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

double TurnRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

void AddCommandButton(QBoxLayout& row, QWidget& owner, const char* caption,
                      std::function<void()> command) {
    auto* button = new QPushButton(caption);
    row.addWidget(button);
    QObject::connect(button, &QPushButton::clicked, &owner,
                     [command = std::move(command)] { Guarded(command); });
}

QByteArray WidgetDrawing(QWidget& widget, const std::string& extension, const TTitleBlock& block) {
    if (extension == ".png")
        return PngBytes(widget.grab().toImage());
    if (extension == ".pdf")
        return SheetPdf(WidgetPage(widget), block);
    return DrawingSvg(widget.size(), block.Title.toStdString(),
                      [&widget](QPainter& painter) { widget.render(&painter); });
}

TPageDrawing WidgetPage(QWidget& widget) {
    TPageDrawing page;
    page.Size = widget.size();
    page.Draw = [&widget](QPainter& painter, const QRectF&) { widget.render(&painter); };
    return page;
}

void SaveDrawingAs(const std::string& extension, const std::string& stem,
                   const std::function<QByteArray()>& make) {
    const char* const caption = extension == ".png"   ? "Рисунок PNG"
                                : extension == ".svg" ? "Рисунок SVG"
                                                      : "Документ PDF";
    SaveAs(caption, extension, stem + extension, [&make] { return make(); });
}
