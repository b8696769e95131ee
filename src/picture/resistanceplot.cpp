#include "picture/resistanceplot.h"

#include "core/translate.h"
#include "picture/presenttext.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ResistancePlot", text);
}

} // namespace

void DrawResistanceDiagram(QPainter& painter, const QRectF& area, const TResistanceDiagram& diagram,
                           double force, char separator, double textSize) {
    painter.save();
    QFont font("Liberation Sans");
    font.setPointSizeF(textSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double line = metrics.height();
    const QString forceText = QString("F = %1 %2")
                                  .arg(PresentText(force, TUse::Sheet, separator),
                                       QString::fromStdString(QuantityUnit(TQuantity::Force)));
    const QString title = Tr(MarkText("ResistancePlot", "Диаграмма сил полезного сопротивления"));
    // The plot's frame: room for the title above, F's value at the left, the shares below.
    const double left = area.left() + metrics.horizontalAdvance(forceText) + 6;
    const double right = area.right() - metrics.horizontalAdvance("s/H") - line;
    const QRectF plot(left, area.top() + 1.6 * line, right - left, area.height() - 2.8 * line);
    const auto at = [&](double stroke, double load) {
        return QPointF(plot.left() + stroke * plot.width(), plot.bottom() - load * plot.height());
    };
    const QColor black(0, 0, 0);
    painter.setPen(black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignHCenter, title);

    TResistanceDiagram points = diagram;
    if (points.empty())
        points = {{0, 1}, {1, 1}};
    // The work of the resistance: the area under the line, hatched.
    QPainterPath under;
    under.moveTo(at(0, 0));
    for (const TResistancePoint& p : points)
        under.lineTo(at(p.Stroke, p.Load));
    under.lineTo(at(1, 0));
    under.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
    painter.drawPath(under);
    painter.setBrush(Qt::NoBrush);

    // The axes: s/H along the bottom with its arrow, F up the left.
    painter.setPen(QPen(black, 0.7));
    const double arrow = 0.5 * line;
    const QPointF origin = at(0, 0);
    const QPointF sEnd(plot.right() + line * 0.8, origin.y());
    const QPointF fEnd(origin.x(), plot.top() - line * 0.6);
    painter.drawLine(origin, sEnd);
    painter.drawLine(origin, fEnd);
    painter.drawLine(sEnd, sEnd + QPointF(-arrow, -arrow / 3));
    painter.drawLine(sEnd, sEnd + QPointF(-arrow, arrow / 3));
    painter.drawLine(fEnd, fEnd + QPointF(-arrow / 3, arrow));
    painter.drawLine(fEnd, fEnd + QPointF(arrow / 3, arrow));
    painter.drawText(QRectF(sEnd.x() + 2, origin.y() - 0.5 * line, 3 * line, line),
                     Qt::AlignLeft | Qt::AlignVCenter, "s/H");

    // F at full load, dotted across, its value at the left.
    painter.setPen(QPen(black, 0.5, Qt::DotLine));
    painter.drawLine(at(0, 1), at(1, 1));
    painter.setPen(black);
    painter.drawText(QRectF(area.left(), at(0, 1).y() - 0.5 * line, left - area.left() - 4, line),
                     Qt::AlignRight | Qt::AlignVCenter, forceText);

    // The shares where the load turns, dashed down to the axis and written under it; the
    // stroke's ends too where they leave those room.
    const std::vector<double> breaks = DiagramBreaks(points);
    for (const double share : breaks) {
        painter.setPen(QPen(black, 0.5, Qt::DashLine));
        painter.drawLine(at(share, 0), at(share, DiagramLoad(points, share)));
    }
    painter.setPen(black);
    std::vector<double> written = breaks;
    written.push_back(0);
    written.push_back(1);
    std::vector<QRectF> placed;
    for (const double share : written) {
        const QString text = PresentText(share, TUse::Sheet, separator);
        const double width = metrics.horizontalAdvance(text) + 2;
        const QRectF box(at(share, 0).x() - width / 2, origin.y() + 0.15 * line, width, line);
        bool clear = true;
        for (const QRectF& other : placed)
            clear = clear && !other.adjusted(-2, 0, 2, 0).intersects(box);
        if (!clear)
            continue;
        painter.drawText(box, Qt::AlignCenter, text);
        placed.push_back(box);
    }

    // The line of the diagram itself, over everything.
    QPolygonF polyline;
    for (const TResistancePoint& p : points)
        polyline << at(p.Stroke, p.Load);
    painter.setPen(QPen(black, 1.4));
    painter.drawPolyline(polyline);
    painter.restore();
}
