/*
 * Draws a curve of ΔT against Jпр with two tangent lines on a gridded plot, scaled to fit a given
 * rectangle. The data is scanned for its extremes first, these are rounded outward to whole tick
 * steps, and the resulting axes fix the one mapping from values to painter units that grid, labels
 * and curves share. The curves are stroked clipped to the plot, and the legend comes last, reusing
 * their pens so that its samples match.
 */
#include "picture/energymass.h"

#include "core/language.h"
#include "core/present.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

class TEnergyMass {
    Q_DECLARE_TR_FUNCTIONS(TEnergyMass)
};

// Stepping along an axis by repeated addition can leave a tiny residue where zero is meant;
// anything under a millionth of a step is printed as plain 0.
QString Tick(double value, double step) {
    return QString::fromStdString(PresentNumber(std::abs(value) < step * 1e-6 ? 0.0 : value,
                                                TUse::Sheet, RunDecimalSeparator()));
}

// Round ticks covering low..high: a step of 1, 2 or 5 times a power of ten, about five of them.
struct TTicks {
    double Low = 0, High = 1, Step = 1;
};
// Takes the smallest round step not below a fifth of the range, then moves both ends outward to
// multiples of it. For 0.12..0.31, raw is 0.038 and power 0.01, so the step is 0.05 and the axis
// runs 0.1..0.35.
TTicks NiceTicks(double low, double high) {
    // A flat range would give a zero step and a division by zero in the caller's mapping, so it is
    // widened by one on each side.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double raw = (high - low) / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    double step = power;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

} // namespace

void DrawEnergyMass(QPainter& painter, const QRectF& area, const TEnergyMassDiagram& diagram) {
    double jLow = INFINITY, jHigh = -INFINITY, tLow = INFINITY, tHigh = -INFINITY;
    for (const TEnergyMassPoint& p : diagram.Curve) {
        jLow = std::min(jLow, p.Jr);
        jHigh = std::max(jHigh, p.Jr);
        tLow = std::min(tLow, p.DT);
        tHigh = std::max(tHigh, p.DT);
    }
    // Tangents stretch only the vertical range; the horizontal one comes from the curve alone, and
    // whatever runs past it is clipped.
    for (const auto& line : diagram.Tangents)
        for (const TEnergyMassPoint& p : line) {
            tLow = std::min(tLow, p.DT);
            tHigh = std::max(tHigh, p.DT);
        }
    // Without a curve the horizontal limits are still infinite, so this must come before the ticks
    // are computed.
    if (diagram.Curve.empty())
        return;
    // The diagram's limits can only narrow the range, which keeps a steep tangent from flattening
    // the curve.
    tLow = std::max(tLow, diagram.DTLow);
    tHigh = std::min(tHigh, diagram.DTHigh);
    const TTicks x = NiceTicks(jLow, jHigh), y = NiceTicks(tLow, tHigh);

    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(10, static_cast<int>(area.height() / 40)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    const QRectF plot =
        area.adjusted(metrics.horizontalAdvance("-0000,000") + line, 2 * line, -line, -3 * line);
    // Maps values to painter units; y is subtracted from the bottom because the painter's y grows
    // downwards.
    const auto at = [&](double j, double dT) {
        return QPointF(plot.left() + (j - x.Low) / (x.High - x.Low) * plot.width(),
                       plot.bottom() - (dT - y.Low) / (y.High - y.Low) * plot.height());
    };

    painter.setPen(QPen(QColor(200, 200, 200), 1));
    // The half step of slack keeps the last line when rounding carries the sum slightly past High.
    for (double j = x.Low; j <= x.High + x.Step / 2; j += x.Step)
        painter.drawLine(at(j, y.Low), at(j, y.High));
    for (double t = y.Low; t <= y.High + y.Step / 2; t += y.Step)
        painter.drawLine(at(x.Low, t), at(x.High, t));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(plot);
    for (double j = x.Low; j <= x.High + x.Step / 2; j += x.Step) {
        const QPointF p = at(j, y.Low);
        painter.drawText(QRectF(p.x() - 4 * line, p.y() + line / 4, 8 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, Tick(j, x.Step));
    }
    for (double t = y.Low; t <= y.High + y.Step / 2; t += y.Step) {
        const QPointF p = at(x.Low, t);
        painter.drawText(
            QRectF(area.left(), p.y() - line / 2, p.x() - area.left() - line / 3, line),
            Qt::AlignRight | Qt::AlignVCenter, Tick(t, y.Step));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.4 * line, plot.width(), line),
                     Qt::AlignHCenter, TEnergyMass::tr("Jпр, кг·м²"));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft,
                     TEnergyMass::tr("ΔT, Дж"));

    // The clip must be undone by the restore below, since the legend lies outside the plot.
    painter.save();
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto stroke = [&](const std::vector<TEnergyMassPoint>& points, const QPen& pen) {
        QPainterPath path;
        for (std::size_t i = 0; i < points.size(); ++i)
            i == 0 ? path.moveTo(at(points[i].Jr, points[i].DT))
                   : path.lineTo(at(points[i].Jr, points[i].DT));
        painter.strokePath(path, pen);
    };
    const QPen curve(QColor(0, 70, 160), 2.5);
    const QPen fastest(QColor(200, 0, 0), 2, Qt::DashLine);
    const QPen slowest(QColor(130, 0, 170), 2, Qt::DashDotLine);
    stroke(diagram.Curve, curve);
    // The order matters: the legend names the first tangent as the one at ωmax and the second at
    // ωmin.
    stroke(diagram.Tangents[0], fastest);
    stroke(diagram.Tangents[1], slowest);
    painter.restore();

    // The legend along the top, above the plot.
    double left = plot.left() + 4 * line;
    for (const auto& [pen, name] : {std::pair{curve, QString("ΔT(Jпр)")},
                                    std::pair{fastest, TEnergyMass::tr("касательная при ωmax")},
                                    std::pair{slowest, TEnergyMass::tr("касательная при ωmin")}}) {
        const double y0 = area.top() + line / 2;
        painter.setPen(pen);
        painter.drawLine(QPointF(left, y0), QPointF(left + 2 * line, y0));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left + 2.4 * line, y0 + metrics.ascent() / 2 - 1), name);
        // An entry takes four line heights plus its name's width; the name starts 2.4 in, leaving
        // 1.6 before the next sample.
        left += 3 * line + metrics.horizontalAdvance(name) + line;
    }
}
