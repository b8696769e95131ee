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

// One scene as the step draws it. The hatch lines are cut at the block's edges here rather than
// by a clip, which not every reader of SVG files honours.
void DrawScene(QPainter& painter, const TRichagScene& scene, int width, int height) {
    const TScreenPoint o = scene.O;
    painter.setPen(RoundPen(Qt::black, 4));
    painter.drawLine(QPointF(o.x - 30.0, o.y), QPointF(o.x + 30.0, o.y));

    // The ground block's hatch: the pixels with x + y = 8k + 7 across the block from O.x - 30
    // to O.x + 28 and from O.y to O.y + 18 (within the picture), as one-pixel lines through
    // their centres.
    const double left = std::max(o.x - 30.0, 0.0);
    const double right = std::min(o.x + 29.0, double(width));
    const double top = std::max(double(o.y), 0.0);
    const double bottom = std::min(o.y + 19.0, double(height));
    if (left < right && top < bottom) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
        const long long first = static_cast<long long>(left + top) - 1;
        const long long last = static_cast<long long>(right + bottom) + 1;
        for (long long sum = first - ((first % 8) + 8) % 8 + 7; sum <= last; sum += 8) {
            // The line x = sum + 1 - y, cut to the block.
            const double from = std::max(top, sum + 1 - right);
            const double to = std::min(bottom, sum + 1 - left);
            if (from < to)
                painter.drawLine(QPointF(sum + 1 - from, from), QPointF(sum + 1 - to, to));
        }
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
}

} // namespace

QByteArray SceneSvg(const std::vector<TRichagScene>& scenes, int width, int height) {
    return SvgBytes(QSize(width, height), "richag", [&](QPainter& painter) {
        painter.setClipRect(QRect(0, 0, width, height));
        painter.fillRect(QRect(0, 0, width, height), Qt::white);
        for (const TRichagScene& scene : scenes)
            DrawScene(painter, scene, width, height);
    });
}
