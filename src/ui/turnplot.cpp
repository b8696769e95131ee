#include "ui/turnplot.h"

#include "core/present.h"
#include "picture/dxf.h"
#include "picture/forcesheet.h"
#include "picture/imagefiles.h"
#include "ui/apperror.h"
#include "ui/saveas.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int CursorValueKey = 0;
constexpr int CursorMarkKey = 1;
constexpr int CursorShownKey = 2;
const char* const KeptProperty = "richagKeptDrawn";
constexpr int KeepAfterMs = 50;

// A chart's cursors, lines in the chart's coordinates kept out of its scene: the chart's view
// draws them over the chart, so that moving one changes nothing the scene draws.
class TChartCursors : public QObject {
public:
    explicit TChartCursors(QChart& chart) : QObject(&chart) {}
    std::vector<std::unique_ptr<QGraphicsLineItem>> Lines;
};

const char* const CursorsProperty = "richagCursors";

TChartCursors* CursorsOf(const QChart& chart) {
    return dynamic_cast<TChartCursors*>(chart.property(CursorsProperty).value<QObject*>());
}

QChart& ChartOf(const QGraphicsLineItem& cursor) {
    return *static_cast<QChart*>(cursor.data(CursorMarkKey).value<QObject*>());
}

bool CursorShown(const QGraphicsItem& cursor) {
    return cursor.data(CursorShownKey).toBool();
}

// The kept pixels where the region lies: the strips alone where a pixel is a pixel.
void CopyKept(QPainter& painter, const QImage& kept, const QRegion& region) {
    if (kept.devicePixelRatio() != 1) {
        painter.drawImage(QPoint(0, 0), kept);
        return;
    }
    for (const QRect& strip : region)
        painter.drawImage(strip.topLeft(), kept, strip);
}

// The chart as last drawn kept in pixels and the cursors drawn over them: a moving cursor
// repaints the strips it leaves and enters by copying the kept pixels there and drawing its
// line anew. Any change of the chart's scene draws the whole chart again into the kept pixels.
class TKeptChartView : public QChartView {
public:
    explicit TKeptChartView(QChart* chart) : QChartView(chart) {
        keep_.setSingleShot(true);
        connect(&keep_, &QTimer::timeout, this, [this] { Keep(); });
        connect(scene(), &QGraphicsScene::changed, this, [this] {
            stale_ = true;
            viewport()->update();
        });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (drawingKept_ || !chart()->property(KeptProperty).toBool()) {
            QChartView::paintEvent(event);
            return;
        }
        if (!Fresh()) {
            // Drawn as the scene draws it; the pixels kept a little later, once the chart has
            // stopped changing for a moment (the mouse over it changes its hover line), and
            // never within a paint (a picture of the window may be in the making).
            QChartView::paintEvent(event);
            if (!keep_.isActive())
                keep_.start(KeepAfterMs);
            return;
        }
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        CopyKept(painter, kept_, event->region());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHints(renderHints());
        painter.setWorldTransform(viewportTransform());
        drawForeground(&painter, QRectF());
    }

    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        if (drawingKept_)
            return;
        // Each cursor as the scene would draw a line of the chart's: in the chart's coordinates,
        // with its pen.
        const TChartCursors* cursors = CursorsOf(*chart());
        if (!cursors)
            return;
        painter->save();
        painter->setWorldTransform(chart()->deviceTransform(painter->worldTransform()));
        for (const auto& cursor : cursors->Lines) {
            if (!CursorShown(*cursor))
                continue;
            painter->setPen(cursor->pen());
            painter->drawLine(cursor->line());
        }
        painter->restore();
    }

private:
    bool Fresh() const {
        const qreal ratio = viewport()->devicePixelRatio();
        return !stale_ && kept_.size() == viewport()->size() * ratio &&
               kept_.devicePixelRatio() == ratio;
    }

    void Keep() {
        if (Fresh() || !isVisible() || !chart()->property(KeptProperty).toBool())
            return;
        const qreal ratio = viewport()->devicePixelRatio();
        kept_ = QImage(viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        kept_.setDevicePixelRatio(ratio);
        kept_.fill(Qt::transparent);
        drawingKept_ = true;
        viewport()->render(&kept_, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        drawingKept_ = false;
        stale_ = false;
        // What was drawn meanwhile shown as kept.
        viewport()->update();
    }

    QImage kept_;
    QTimer keep_;
    bool stale_ = true;
    bool drawingKept_ = false;
};

// The strip a cursor covers in each view of its chart repainted.
void UpdateCursorStrip(const QGraphicsLineItem& cursor) {
    const QChart& chart = ChartOf(cursor);
    if (!chart.scene() || !CursorShown(cursor))
        return;
    const QRectF area = chart.mapRectToScene(cursor.boundingRect());
    for (QGraphicsView* view : chart.scene()->views())
        view->viewport()->update(view->mapFromScene(area).boundingRect().adjusted(-2, -2, 2, 2));
}

} // namespace

QChartView* NewChartView(QChart* chart) {
    return new TKeptChartView(chart);
}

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
    plot.View = NewChartView(plot.Chart);
    plot.View->setRenderHint(QPainter::Antialiasing);
    plot.Cursor = NewChartCursor(*plot.Chart, QPen(QColor(220, 120, 0), 1));
    return plot;
}

int TickDecimals(double low, double high, int ticks) {
    const double step = (high - low) / std::max(ticks - 1, 1);
    // Written as a negation so that a NaN step is caught too; an empty or reversed range also gets
    // no decimals.
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    // Tries ever finer powers of ten until the step is whole. From 0 to 2 in 5 ticks the step is
    // 0.5: scaled by 1 it is not whole, by 10 it is 5, so one decimal is enough.
    for (int decimals = 0; decimals < 8; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // The tolerance is relative to the scaled step, as steps such as 0.1 have no exact binary
        // form.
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
    ShowChartCursor(*plot.Cursor, false);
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

namespace {

void SetChartCache(QChart& chart, QGraphicsItem::CacheMode mode) {
    const QList<QGraphicsItem*> children = chart.childItems();
    std::vector<QGraphicsItem*> items(children.begin(), children.end());
    while (!items.empty()) {
        QGraphicsItem* item = items.back();
        items.pop_back();
        // The grid's and the axes' lines and the labels come out the same from the kept
        // pixels; the curves, drawn between pixels, are drawn anew each time.
        const bool kept = item->type() == QGraphicsLineItem::Type ||
                          item->type() == QGraphicsTextItem::Type ||
                          item->type() == QGraphicsSimpleTextItem::Type;
        if (kept && item->cacheMode() != mode)
            item->setCacheMode(mode);
        for (QGraphicsItem* child : item->childItems())
            items.push_back(child);
    }
}

} // namespace

void KeepChartDrawn(QChart& chart) {
    SetChartCache(chart, QGraphicsItem::DeviceCoordinateCache);
    // The axes make their grid and labels anew as the chart is laid out.
    if (!chart.property(KeptProperty).toBool()) {
        chart.setProperty(KeptProperty, true);
        QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [&chart] {
            if (chart.property(KeptProperty).toBool())
                SetChartCache(chart, QGraphicsItem::DeviceCoordinateCache);
        });
    }
}

TChartsDrawnAnew::TChartsDrawnAnew(QWidget& widget) {
    for (QChartView* view : widget.findChildren<QChartView*>())
        charts_.push_back(view->chart());
    if (auto* view = qobject_cast<QChartView*>(&widget))
        charts_.push_back(view->chart());
    for (QChart* chart : charts_) {
        chart->setProperty(KeptProperty, false);
        SetChartCache(*chart, QGraphicsItem::NoCache);
    }
}

TChartsDrawnAnew::~TChartsDrawnAnew() {
    for (QChart* chart : charts_) {
        chart->setProperty(KeptProperty, true);
        SetChartCache(*chart, QGraphicsItem::DeviceCoordinateCache);
    }
}

void AddTurnCursor(TTurnPlot& plot) {
    ShowChartCursor(*plot.Cursor, true);
}

void MoveTurnCursor(const TTurnPlot& plot, double degrees) {
    PlaceChartCursor(*plot.Cursor, degrees);
}

namespace {

// The cursor where its value falls in the plot area as the chart now lies.
void LayCursor(QGraphicsLineItem& cursor) {
    QChart* chart = &ChartOf(cursor);
    if (!CursorShown(cursor) || chart->series().isEmpty())
        return;
    // Mapped through a series like the curves' own points, so that it falls on the same pixels
    // as a line series at that value would.
    QAbstractSeries* series = chart->series().front();
    const auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical, series).value(0));
    if (!axis)
        return;
    const double x = cursor.data(CursorValueKey).toDouble();
    const QPointF low = chart->mapToPosition(QPointF(x, axis->min()), series);
    const QPointF high = chart->mapToPosition(QPointF(x, axis->max()), series);
    if (cursor.line() == QLineF(low, high))
        return;
    UpdateCursorStrip(cursor);
    cursor.setLine(QLineF(low, high));
    UpdateCursorStrip(cursor);
}

} // namespace

QGraphicsLineItem* NewChartCursor(QChart& chart, const QPen& pen) {
    TChartCursors* cursors = CursorsOf(chart);
    if (!cursors) {
        cursors = new TChartCursors(chart);
        chart.setProperty(CursorsProperty, QVariant::fromValue(static_cast<QObject*>(cursors)));
    }
    auto* cursor = cursors->Lines.emplace_back(std::make_unique<QGraphicsLineItem>()).get();
    cursor->setPen(pen);
    cursor->setData(CursorMarkKey, QVariant::fromValue(static_cast<QObject*>(&chart)));
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [cursor] { LayCursor(*cursor); });
    return cursor;
}

void ShowChartCursor(QGraphicsLineItem& cursor, bool shown) {
    if (CursorShown(cursor) == shown)
        return;
    UpdateCursorStrip(cursor);
    cursor.setData(CursorShownKey, shown);
    LayCursor(cursor);
    UpdateCursorStrip(cursor);
}

void PlaceChartCursor(QGraphicsLineItem& cursor, double x) {
    cursor.setData(CursorValueKey, x);
    LayCursor(cursor);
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
    // With `owner` as the context the connection ends when the owner is destroyed, so the command
    // may refer to it.
    QObject::connect(button, &QPushButton::clicked, &owner,
                     [command = std::move(command)] { Guarded(command); });
}

void RenderAsVectors(QWidget& widget, QPainter& painter) {
    // A widget rendered onto a printer goes through a picture of pixels at the printer's
    // resolution. The charts are drawn from their scenes instead and the labels' texts set
    // anew, each at its place in the widget, so that lines and text reach any device as such.
    const TChartsDrawnAnew anew(widget);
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
            const TDrawnAs plots(painter, EDrawn::Plots);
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
    drawing.Draw = [&widget](QPainter& painter, const QRectF&) {
        const TChartsDrawnAnew anew(widget);
        widget.render(&painter);
    };
    drawing.WhiteGround = false;
    drawing.Picture = [&widget] {
        const TChartsDrawnAnew anew(widget);
        return widget.grab().toImage();
    };
    TPageDrawing page;
    page.Size = widget.size();
    page.Draw = [&widget](QPainter& painter, const QRectF&) { RenderAsVectors(widget, painter); };
    drawing.Page = page;
    drawing.Block = block;
    return drawing;
}
