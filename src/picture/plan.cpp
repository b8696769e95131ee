#include "picture/plan.h"

#include "picture/imagefiles.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Grey(120, 120, 120);

// Where model points land in the target: one scale for both axes, y upward.
struct TMapping {
    double Scale = 1;
    double Left = 0;
    double Top = 0;
    double MinX = 0;
    double MaxY = 0;
    QPointF operator()(double x, double y) const {
        return {Left + (x - MinX) * Scale, Top + (MaxY - y) * Scale};
    }
    QPointF operator()(TPoint2 p) const { return (*this)(p.x, p.y); }
};

struct TBox {
    double MinX = INFINITY, MinY = INFINITY, MaxX = -INFINITY, MaxY = -INFINITY;
    void Add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        MinX = std::min(MinX, x);
        MaxX = std::max(MaxX, x);
        MinY = std::min(MinY, y);
        MaxY = std::max(MaxY, y);
    }
    void Add(TPoint2 p) { Add(p.x, p.y); }
    bool Empty() const { return !(MinX <= MaxX); }
};

// The far end of the drawn lever: through B, and on to the crank pin when it lies farther out.
TPoint2 LeverEnd(const TLinkageDims& dims, const TPose& pose) {
    const double reach = std::max(dims.L2, std::hypot(pose.P.x - dims.a, pose.P.y - dims.b));
    return {dims.a + reach * std::cos(pose.Theta), dims.b + reach * std::sin(pose.Theta)};
}

// The pose at a crank angle in degrees. An extreme may lie exactly where the linkage comes apart
// (the rod across the guide) or where the pin passes through A; there the pose a hair to either
// side is drawn, the one whose slider comes nearest the wanted position when one is given.
TPose PoseNear(const TLinkageDims& dims, double phiDeg, double wantedS = NAN) {
    const double phi = phiDeg * std::numbers::pi / 180;
    const TPose at = PoseAt(dims, phi);
    if (at.Assembled)
        return at;
    const double hair = 1e-9;
    TPose best = at;
    for (const double side : {-hair, hair}) {
        const TPose near = PoseAt(dims, phi + side);
        if (!near.Assembled)
            continue;
        if (!best.Assembled || std::fabs(near.S - wantedS) < std::fabs(best.S - wantedS))
            best = near;
    }
    return best;
}

// A length of 1, 2 or 5 times a power of ten, near a fifth of the given width.
double ScaleBarLength(double width) {
    const double target = width / 5;
    if (!(target > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= target)
            return step * power;
    return power;
}

QString Number(double value) {
    return QString::number(value, 'g', 6);
}

// A fixed support: a short ground line under the point with hatching below it.
void DrawGround(QPainter& painter, QPointF at, double size, double pen) {
    painter.setPen(QPen(Black, pen * 2, Qt::SolidLine, Qt::FlatCap));
    const double y = at.y() + size * 0.9;
    painter.drawLine(QPointF(at.x() - size, y), QPointF(at.x() + size, y));
    painter.drawLine(at, QPointF(at.x(), y));
    painter.setPen(QPen(Black, pen));
    for (double x = at.x() - size; x < at.x() + size; x += size / 3)
        painter.drawLine(QPointF(x + size / 3, y), QPointF(x, y + size / 2));
}

void DrawJoint(QPainter& painter, QPointF at, double radius, double pen, const QColor& colour) {
    painter.setPen(QPen(colour, pen));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

TPlanLayout PlanPositions(const TLinkageDims& dims, int positions) {
    TPlanLayout layout;
    const TTurnFigures figures = TurnFigures(dims);
    const double start = figures.HasMotion ? figures.PhiSMin : 0;
    for (int i = 0; i < positions; ++i) {
        const double phi = std::fmod(start + 360.0 * i / positions, 360.0);
        layout.PhiDeg.push_back(phi);
        if (!PoseNear(dims, phi).Assembled)
            layout.Skipped.push_back(i);
    }
    return layout;
}

TPlanLayout DrawPositionPlan(QPainter& painter, const QRectF& target, const TLinkageDims& dims,
                             int positions) {
    const TPlanLayout layout = PlanPositions(dims, positions);
    const TTurnFigures figures = TurnFigures(dims);

    // The poses: the numbered ones, the extremes, and the paths over the whole turn.
    std::vector<TPose> poses;
    for (const double phi : layout.PhiDeg)
        poses.push_back(PoseNear(dims, phi));
    std::vector<TPose> path;
    for (int i = 0; i <= 720; ++i)
        path.push_back(PoseAt(dims, 2 * std::numbers::pi * i / 720));

    TBox box;
    box.Add(0, 0);
    box.Add(dims.a, dims.b);
    box.Add(-dims.L1, -dims.L1);
    box.Add(dims.L1, dims.L1);
    for (const TPose& pose : path) {
        if (!pose.LeverDefined)
            continue;
        box.Add(pose.B);
        box.Add(LeverEnd(dims, pose));
        if (pose.Assembled)
            box.Add(pose.C);
    }
    if (box.Empty() || box.MaxX - box.MinX < 1e-9) {
        box.Add(box.MinX - 1, box.MinY - 1);
        box.Add(box.MaxX + 1, box.MaxY + 1);
    }

    // Sizes follow the target, so that a plan looks the same at any size.
    const double unit = std::max(1.0, std::min(target.width(), target.height()) / 600);
    const double thin = unit;
    const double bold = 2.5 * unit;
    QFont font("Liberation Sans");
    font.setPixelSize(int(std::lround(11 * unit)));
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double line = metrics.height();
    const double margin = 4 * line;
    const double footer = 3 * line;

    const double width = std::max(1.0, target.width() - 2 * margin);
    const double height = std::max(1.0, target.height() - 2 * margin - footer);
    TMapping map;
    map.Scale =
        std::min(width / (box.MaxX - box.MinX), height / std::max(box.MaxY - box.MinY, 1e-9));
    map.MinX = box.MinX;
    map.MaxY = box.MaxY;
    map.Left = target.left() + margin + (width - (box.MaxX - box.MinX) * map.Scale) / 2;
    map.Top = target.top() + margin + (height - (box.MaxY - box.MinY) * map.Scale) / 2;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target);

    painter.setPen(Black);
    painter.drawText(QRectF(target.left(), target.top() + line * 0.5, target.width(), line * 1.5),
                     Qt::AlignHCenter,
                     QString("План положений механизма, %1 положений").arg(positions));

    // The guide, dash-dot, across the drawing and a little beyond it.
    {
        const double ux = std::cos(dims.Lambda);
        const double uy = std::sin(dims.Lambda);
        const double reach =
            2 * std::hypot(box.MaxX - box.MinX, box.MaxY - box.MinY) +
            std::hypot(0.5 * (box.MinX + box.MaxX), 0.5 * (box.MinY + box.MaxY) - dims.d);
        const QPointF corner = map(box.MinX, box.MaxY);
        const QRectF drawing(corner, map(box.MaxX, box.MinY));
        painter.save();
        painter.setClipRect(drawing.adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2));
        painter.setPen(QPen(Grey, thin, Qt::DashDotLine));
        painter.drawLine(map(-reach * ux, dims.d - reach * uy),
                         map(reach * ux, dims.d + reach * uy));
        painter.restore();
    }

    // The paths of B and C over the whole turn.
    {
        painter.setPen(QPen(Grey, thin, Qt::DashLine));
        for (const bool ofC : {false, true}) {
            QPainterPath curve;
            bool open = false;
            for (const TPose& pose : path) {
                const bool has = ofC ? pose.Assembled : pose.LeverDefined;
                if (!has) {
                    open = false;
                    continue;
                }
                const QPointF at = map(ofC ? pose.C : pose.B);
                if (open)
                    curve.lineTo(at);
                else
                    curve.moveTo(at);
                open = true;
            }
            painter.drawPath(curve);
        }
        // The crank pin's circle.
        const QPointF o = map(0, 0);
        painter.drawEllipse(o, dims.L1 * map.Scale, dims.L1 * map.Scale);
    }

    const auto drawPose = [&](const TPose& pose, double pen) {
        painter.setPen(QPen(Red, pen, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(map(0, 0), map(pose.P));
        if (pose.LeverDefined) {
            painter.setPen(QPen(Green, pen, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(map(dims.a, dims.b), map(LeverEnd(dims, pose)));
        }
        if (pose.Assembled) {
            painter.setPen(QPen(Black, pen, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(map(pose.B), map(pose.C));
            // The slider: a block along the guide.
            painter.save();
            painter.translate(map(pose.C));
            painter.rotate(-dims.Lambda * 180 / std::numbers::pi);
            painter.setPen(QPen(Blue, pen));
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(-5 * unit, -3 * unit, 10 * unit, 6 * unit));
            painter.restore();
        }
        DrawJoint(painter, map(pose.P), 2.5 * unit, thin, Black);
        if (pose.LeverDefined)
            DrawJoint(painter, map(pose.B), 2.5 * unit, thin, Black);
    };

    // The numbered positions in thin lines, then the extremes in bold over them.
    const auto label = [&](QPointF at, const QString& text) {
        painter.setPen(Black);
        painter.drawText(at + QPointF(3 * unit, -3 * unit), text);
    };
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const TPose& pose = poses[i];
        if (!pose.Assembled)
            continue;
        drawPose(pose, thin);
        const QString number = QString::number(i);
        label(map(pose.P), number);
        label(map(pose.B), number);
        label(map(pose.C), number);
    }
    if (figures.HasMotion) {
        const QFont plain = painter.font();
        QFont strong = plain;
        strong.setBold(true);
        for (const bool largest : {false, true}) {
            const TPose pose = PoseNear(dims, largest ? figures.PhiSMax : figures.PhiSMin,
                                        largest ? figures.SMax : figures.SMin);
            if (!pose.Assembled)
                continue;
            drawPose(pose, bold);
            painter.setFont(strong);
            painter.setPen(Black);
            painter.drawText(map(pose.C) + QPointF(4 * unit, 3 * unit + line),
                             largest ? "s max" : "s min");
            painter.setFont(plain);
        }
    }

    // The fixed joints with their ground and letters.
    for (const bool atA : {false, true}) {
        const QPointF at = atA ? map(dims.a, dims.b) : map(0, 0);
        DrawGround(painter, at, 7 * unit, thin);
        DrawJoint(painter, at, 3.5 * unit, thin * 1.5, Black);
        painter.setPen(Black);
        painter.drawText(at + QPointF(-12 * unit, -5 * unit), atA ? "A" : "O");
    }

    // The scale bar, at the bottom left.
    {
        const double length = ScaleBarLength(box.MaxX - box.MinX);
        const double y = target.bottom() - footer - line * 0.5;
        const double x = target.left() + margin;
        const double pixels = length * map.Scale;
        painter.setPen(QPen(Black, thin * 1.5));
        painter.drawLine(QPointF(x, y), QPointF(x + pixels, y));
        painter.drawLine(QPointF(x, y - 4 * unit), QPointF(x, y + 4 * unit));
        painter.drawLine(QPointF(x + pixels, y - 4 * unit), QPointF(x + pixels, y + 4 * unit));
        painter.drawText(QPointF(x + pixels + 6 * unit, y + metrics.ascent() / 2),
                         Number(length) + " ед.");
    }

    // What could not be drawn.
    if (!layout.Skipped.empty()) {
        QStringList numbers;
        for (const int i : layout.Skipped)
            numbers << QString::number(i);
        painter.setPen(Black);
        painter.drawText(QRectF(target.left() + margin, target.bottom() - footer + line * 0.5,
                                target.width() - 2 * margin, line * 2),
                         Qt::AlignLeft | Qt::TextWordWrap,
                         "Механизм не собирается в положениях: " + numbers.join(", "));
    }
    painter.restore();
    return layout;
}

QImage PlanImage(const TLinkageDims& dims, int positions, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions);
    return image;
}

QByteArray PlanPng(const TLinkageDims& dims, int positions, int width, int height) {
    return PngBytes(PlanImage(dims, positions, width, height));
}

QByteArray PlanSvg(const TLinkageDims& dims, int positions, int width, int height) {
    return SvgBytes(QSize(width, height), "План положений", [&](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, width, height), Qt::white);
        DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions);
    });
}

QByteArray PlanPdf(const TLinkageDims& dims, int positions, int width, int height) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle("План положений");
        QPainter painter(&pdf);
        DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions);
    }
    return bytes;
}
