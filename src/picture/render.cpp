// Drawing a solved linkage into the off-screen picture.
#include "picture/picture.h"

#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

// How far beyond the picture a clipped line still runs, so that its round cap and its width
// stay out of sight; well above the widest pen.
constexpr double kClipMargin = 16;

// The ground block: one-pixel hatch lines rising from left to right every 8 pixels. A pixel
// belongs to a line when (x + y) % 8 == 7, counted from the picture's top-left corner, so the
// pattern stays put wherever O lies.
constexpr int kHatchPeriod = 8;
constexpr int kHatchPhase = 7;

QPen RoundPen(const QColor& colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The part of the segment inside the box around the picture (Liang-Barsky), or nothing when the
// segment misses it. Scene points can lie anywhere in 32 bits; cutting the segment to a box of
// modest size keeps its direction and keeps the painter away from coordinates it cannot handle.
std::optional<QLineF> ClipToPicture(const QImage& image, double x1, double y1, double x2,
                                    double y2) {
    const double left = -kClipMargin;
    const double top = -kClipMargin;
    const double right = image.width() + kClipMargin;
    const double bottom = image.height() + kClipMargin;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    // Each edge as p * t <= q for the points x1 + t * dx, y1 + t * dy inside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    // An end point inside the box keeps its exact value.
    const QPointF from = t0 == 0 ? QPointF(x1, y1) : QPointF(x1 + t0 * dx, y1 + t0 * dy);
    const QPointF to = t1 == 1 ? QPointF(x2, y2) : QPointF(x1 + t1 * dx, y1 + t1 * dy);
    return QLineF(from, to);
}

void DrawLine(QPainter& painter, const QImage& image, const QPen& pen, double x1, double y1,
              double x2, double y2) {
    const auto line = ClipToPicture(image, x1, y1, x2, y2);
    if (!line)
        return;
    painter.setPen(pen);
    painter.drawLine(*line);
}

void DrawLine(QPainter& painter, const QImage& image, const QPen& pen, TScreenPoint from,
              TScreenPoint to) {
    DrawLine(painter, image, pen, from.x, from.y, to.x, to.y);
}

// Room around a circle's square in its kept picture: its pen reaches one pixel beyond.
constexpr int kCircleMargin = 3;

// The circle as DrawCircle paints it, centred kCircleMargin + radius pixels in, the pixels it
// leaves alone transparent. The picture is drawn without antialiasing, so each pixel is the
// circle's or untouched, and the same circle at any whole-pixel centre covers the same pixels
// moved: it is painted once and then copied wherever it stands.
const QImage& CirclePicture(const QColor& outline, int radius) {
    thread_local std::map<std::pair<QRgb, int>, QImage> circles;
    QImage& circle = circles[{outline.rgb(), radius}];
    if (circle.isNull()) {
        const int middle = radius + kCircleMargin;
        circle = QImage(2 * middle + 1, 2 * middle + 1, QImage::Format_ARGB32_Premultiplied);
        circle.fill(Qt::transparent);
        QPainter painter(&circle);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(RoundPen(outline, 2));
        painter.setBrush(kWhite);
        painter.drawEllipse(QRectF(middle - radius, middle - radius, 2.0 * radius, 2.0 * radius));
    }
    return circle;
}

// The circle inscribed in the square from (x - r, y - r) to (x + r, y + r), right and bottom
// edges excluded: 2r pixels across starting at x - r, outlined and filled white. A circle wholly
// outside the picture is skipped, which also keeps far coordinates from the painter.
void DrawCircle(QPainter& painter, const QImage& image, const QColor& outline, TScreenPoint centre,
                int radius) {
    const double x = centre.x;
    const double y = centre.y;
    const double reach = radius + kClipMargin;
    if (x + reach < 0 || y + reach < 0 || x - reach > image.width() || y - reach > image.height())
        return;
    const int middle = radius + kCircleMargin;
    painter.drawImage(QPoint(centre.x - middle, centre.y - middle), CirclePicture(outline, radius));
}

// The ground block under O: x from O.x - 30 to O.x + 28 and y from O.y to O.y + 18, without
// outline; only the hatch lines are painted and the pixels between them keep what was there.
void DrawGroundBlock(QImage& image, TScreenPoint o) {
    const auto left = std::max<std::int64_t>(std::int64_t(o.x) - 30, 0);
    const auto right = std::min<std::int64_t>(std::int64_t(o.x) + 28, image.width() - 1);
    const auto top = std::max<std::int64_t>(o.y, 0);
    const auto bottom = std::min<std::int64_t>(std::int64_t(o.y) + 18, image.height() - 1);
    const QRgb black = kBlack.rgb();
    for (auto y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (auto x = left; x <= right; ++x)
            if ((x + y) % kHatchPeriod == kHatchPhase)
                row[x] = black;
    }
}

} // namespace

void RenderScene(TOffscreenPicture& picture, const TRichagScene& scene, bool clear) {
    QImage& image = picture.Image();
    if (image.isNull())
        return;
    if (clear)
        image.fill(kWhite);
    picture.NoteDrawn(scene, clear);

    const double ox = scene.O.x;
    const double oy = scene.O.y;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        DrawLine(painter, image, RoundPen(kBlack, 4), ox - 30, oy, ox + 30, oy);
    }

    DrawGroundBlock(image, scene.O);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawLine(painter, image, RoundPen(kRed, 2), scene.O, scene.P);
    DrawLine(painter, image, RoundPen(kGreen, 2), scene.A, scene.S);
    DrawLine(painter, image, RoundPen(kBlack, 2), scene.B, scene.C);
    DrawCircle(painter, image, kBlack, scene.P, 6);
    DrawCircle(painter, image, kBlack, scene.O, 6);
    DrawCircle(painter, image, kBlack, scene.A, 6);
    DrawCircle(painter, image, kBlack, scene.B, 6);
    DrawCircle(painter, image, kBlue, scene.C, 4);
}

QRect SceneExtent(const TRichagScene& scene, bool withLever, bool withRod) {
    QRect extent;
    // The square a point covers at the given reach; QRect's sides are inclusive.
    const auto add = [&extent](TScreenPoint at, int left, int top, int right, int bottom) {
        extent |= QRect(QPoint(at.x - left, at.y - top), QPoint(at.x + right, at.y + bottom));
    };
    // The ground line, 60 pixels with a pen of 4 and round caps, and the hatched block below.
    add(scene.O, 32, 2, 32, 18);
    // The circles: radius 6 (4 at the slider) with a pen of 2. The lines between them end at
    // their centres, within the circles; the lever's drawn end has only its pen's cap.
    add(scene.O, 7, 7, 7, 7);
    add(scene.A, 7, 7, 7, 7);
    add(scene.P, 7, 7, 7, 7);
    if (withLever) {
        add(scene.B, 7, 7, 7, 7);
        add(scene.S, 1, 1, 1, 1);
        if (withRod)
            add(scene.C, 5, 5, 5, 5);
    }
    return extent;
}
