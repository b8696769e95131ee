#include "picture/scenesvg.h"

#include "picture/imagefiles.h"

#include <QPainter>

#include <algorithm>

namespace {

QPen RoundPen(const QColor& colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPointF At(TScreenPoint p) {
    return QPointF(p.x, p.y);
}

// The circle inscribed in the square from (x - r, y - r) to (x + r, y + r), filled white.
void Circle(QPainter& painter, const QColor& outline, TScreenPoint centre, int radius) {
    painter.setPen(RoundPen(outline, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(centre.x - radius, centre.y - radius, 2.0 * radius, 2.0 * radius));
}

} // namespace

QByteArray SceneSvg(const TRichagScene& scene, int width, int height) {
    return SvgBytes(QSize(width, height), "richag", [&](QPainter& painter) {
        painter.setClipRect(QRect(0, 0, width, height));
        painter.fillRect(QRect(0, 0, width, height), Qt::white);

        const TScreenPoint o = scene.O;
        painter.setPen(RoundPen(Qt::black, 4));
        painter.drawLine(QPointF(o.x - 30.0, o.y), QPointF(o.x + 30.0, o.y));

        // The ground block's hatch: the lines x + y = 8k + 7 across the block from O.x - 30 to
        // O.x + 28 and from O.y to O.y + 18, one pixel wide, as the picture has them.
        {
            const double left = o.x - 30.0;
            const double right = o.x + 29.0;
            const double top = o.y;
            const double bottom = o.y + 19.0;
            painter.save();
            painter.setClipRect(QRectF(left, top, right - left, bottom - top), Qt::IntersectClip);
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
            const long long first = static_cast<long long>(left + top) - 16;
            const long long last = static_cast<long long>(right + bottom) + 16;
            for (long long sum = first - ((first % 8) + 8) % 8 + 7; sum <= last; sum += 8)
                painter.drawLine(QPointF(sum - top + 0.5, top),
                                 QPointF(sum - bottom + 0.5, bottom));
            painter.restore();
        }

        painter.setPen(RoundPen(QColor(255, 0, 0), 2));
        painter.drawLine(At(scene.O), At(scene.P));
        painter.setPen(RoundPen(QColor(0, 128, 0), 2));
        painter.drawLine(At(scene.A), At(scene.S));
        painter.setPen(RoundPen(Qt::black, 2));
        painter.drawLine(At(scene.B), At(scene.C));
        Circle(painter, Qt::black, scene.P, 6);
        Circle(painter, Qt::black, scene.O, 6);
        Circle(painter, Qt::black, scene.A, 6);
        Circle(painter, Qt::black, scene.B, 6);
        Circle(painter, QColor(0, 0, 255), scene.C, 4);
    });
}
