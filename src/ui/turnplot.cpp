#include "ui/turnplot.h"

#include "core/present.h"
#include "picture/forcesheet.h"
#include "picture/imagefiles.h"
#include "ui/apperror.h"
#include "ui/saveas.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

TTurnPlot NewTurnPlot(const QString& title, const QString& angleTitle) {
    TTurnPlot plot;
    plot.Chart = new QChart;
    plot.Chart->setTitle(title);
    plot.Chart->setAnimationOptions(QChart::NoAnimation);
    plot.AxisX = new QValueAxis;
    PlainTickLabels(*plot.AxisX);
    if (!angleTitle.isEmpty()) {
        plot.AxisX->setRange(0, 360);
        plot.AxisX->setTickCount(9);
        PlainTickLabels(*plot.AxisX);
        plot.AxisX->setTitleText(angleTitle);
    }
    plot.AxisY = new QValueAxis;
    PlainTickLabels(*plot.AxisY);
    plot.Chart->addAxis(plot.AxisX, Qt::AlignBottom);
    plot.Chart->addAxis(plot.AxisY, Qt::AlignLeft);
    plot.View = new QChartView(plot.Chart);
    plot.View->setRenderHint(QPainter::Antialiasing);
    return plot;
}

int TickDecimals(double low, double high, int ticks) {
    const double step = (high - low) / std::max(ticks - 1, 1);
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    for (int decimals = 0; decimals < 8; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled)
            return decimals;
    }
    return 8;
}

void PlainTickLabels(QValueAxis& axis) {
    axis.setLabelFormat(
        QString("%.%1f").arg(TickDecimals(axis.min(), axis.max(), axis.tickCount())));
}

void ClearTurnPlot(TTurnPlot& plot) {
    plot.Chart->removeAllSeries();
    plot.Cursor = nullptr;
}

void TickSeparator(QChart& chart, char separator) {
    QLocale locale = separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocalizeNumbers(true);
    chart.setLocale(locale);
}

void FitTurnPlot(TTurnPlot& plot, double low, double high, char separator) {
    TickSeparator(*plot.Chart, separator);
    if (!(low <= high)) {
        low = -1;
        high = 1;
    }
    const double pad = high > low ? (high - low) * 0.08 : std::max(1e-6, std::fabs(high) * 0.1);
    plot.AxisY->setRange(low - pad, high + pad);
    plot.AxisY->applyNiceNumbers();
    PlainTickLabels(*plot.AxisY);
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
    double degrees = std::fmod(Degrees(radians), 360.0);
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

double TurnRadians(double degrees) {
    return Radians(degrees);
}

void AddCommandButton(QBoxLayout& row, QWidget& owner, const QString& caption,
                      std::function<void()> command) {
    auto* button = new QPushButton(caption);
    row.addWidget(button);
    QObject::connect(button, &QPushButton::clicked, &owner,
                     [command = std::move(command)] { Guarded(command); });
}

void RenderAsVectors(QWidget& widget, QPainter& painter) {
    // A widget rendered onto a printer goes through a picture of pixels at the printer's
    // resolution. The charts are drawn from their scenes instead and the labels' texts set
    // anew, each at its place in the widget, so that lines and text reach any device as such.
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&widget))
            continue;
        bool withinView = false;
        for (QWidget* up = child->parentWidget(); up && up != &widget; up = up->parentWidget())
            withinView = withinView || qobject_cast<QGraphicsView*>(up);
        if (withinView)
            continue;
        const QRectF where(child->mapTo(&widget, QPoint(0, 0)), child->size());
        if (auto* view = qobject_cast<QGraphicsView*>(child)) {
            view->render(&painter, where, view->viewport()->rect());
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            QTextDocument text;
            text.setDefaultFont(label->font());
            QTextOption option(label->alignment());
            option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
            text.setDefaultTextOption(option);
            if (Qt::mightBeRichText(label->text()))
                text.setHtml(label->text());
            else
                text.setPlainText(label->text());
            text.setDocumentMargin(0);
            text.setTextWidth(where.width());
            painter.save();
            painter.translate(where.left(),
                              where.top() + (where.height() - text.size().height()) / 2);
            text.drawContents(&painter);
            painter.restore();
        }
    }
}

TExportDrawing WidgetDrawing(QWidget& widget, const TTitleBlock& block, const std::string& stem) {
    TExportDrawing drawing;
    drawing.Title = block.Title;
    drawing.Stem = stem;
    drawing.Size = widget.size();
    drawing.Draw = [&widget](QPainter& painter, const QRectF&) { widget.render(&painter); };
    drawing.WhiteGround = false;
    drawing.Picture = [&widget] { return widget.grab().toImage(); };
    TPageDrawing page;
    page.Size = widget.size();
    page.Draw = [&widget](QPainter& painter, const QRectF&) { RenderAsVectors(widget, painter); };
    drawing.Page = page;
    drawing.Block = block;
    return drawing;
}
