#include "picture/plan.h"

#include "picture/imagefiles.h"
#include "picture/labelplacer.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

// The position numbers of one spot as one label: "1, 11".
QString Numbers(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList texts;
    for (const int n : numbers)
        texts << QString::number(n);
    return texts.join(", ");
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
                             int positions, TLengthUnit lengthUnit) {
    TPlanLayout layout = PlanPositions(dims, positions);
    const TTurnFigures figures = TurnFigures(dims);

    // The poses: the numbered ones, the extremes, and the paths over the whole turn.
    std::vector<TPose> poses;
    for (const double phi : layout.PhiDeg)
        poses.push_back(PoseNear(dims, phi));
    std::vector<TPose> path;
    for (int i = 0; i <= 720; ++i)
        path.push_back(PoseAt(dims, 2 * std::numbers::pi * i / 720));
    struct TExtreme {
        TPose Pose;
        const char* Name;
    };
    std::vector<TExtreme> extremes;
    if (figures.HasMotion)
        for (const bool largest : {false, true}) {
            const TPose pose = PoseNear(dims, largest ? figures.PhiSMax : figures.PhiSMin,
                                        largest ? figures.SMax : figures.SMin);
            if (pose.Assembled)
                extremes.push_back({pose, largest ? "s max" : "s min"});
        }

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
    const double boxWidth = box.MaxX - box.MinX;

    // Sizes follow the target, so that a plan looks the same at any size.
    const double unit = std::max(1.0, std::min(target.width(), target.height()) / 600);
    const double thin = unit;
    const double bold = 2.5 * unit;
    QFont font("Liberation Sans");
    font.setPixelSize(int(std::lround(11 * unit)));
    QFont strong = font;
    strong.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QFontMetricsF strongMetrics(strong, painter.device());
    const double line = metrics.height();
    const double margin = 4 * line;
    const double footer = 3 * line;

    // The drawing's area; a short stroke takes a square from it for its inset, at the right of
    // a wide target and at the bottom of a tall one.
    QRectF area(target.left() + margin, target.top() + margin, target.width() - 2 * margin,
                target.height() - 2 * margin - footer);
    // On a target too small for an inset with a few numbers in it, there is none.
    const bool wide = area.width() >= area.height();
    const double insetSide = wide ? std::min(0.32 * area.width(), area.height())
                                  : std::min(0.32 * area.height(), area.width());
    const bool withInset =
        figures.HasMotion && !figures.SliderStill && figures.Stroke > 1e-9 * boxWidth &&
        figures.Stroke < PlanInsetStrokeFraction * boxWidth && insetSide >= 10 * line;
    if (withInset) {
        const double gap = margin / 2;
        if (wide) {
            layout.Inset = QRectF(area.right() - insetSide, area.top(), insetSide, insetSide);
            area.setRight(layout.Inset.left() - gap);
        } else {
            layout.Inset = QRectF(area.left() + (area.width() - insetSide) / 2,
                                  area.bottom() - insetSide, insetSide, insetSide);
            area.setBottom(layout.Inset.top() - gap);
        }
    }

    const double width = std::max(1.0, area.width());
    const double height = std::max(1.0, area.height());
    TMapping map;
    map.Scale = std::min(width / boxWidth, height / std::max(box.MaxY - box.MinY, 1e-9));
    map.MinX = box.MinX;
    map.MaxY = box.MaxY;
    map.Left = area.left() + (width - boxWidth * map.Scale) / 2;
    map.Top = area.top() + (height - (box.MaxY - box.MinY) * map.Scale) / 2;
    layout.Scale = map.Scale;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target);

    painter.setPen(Black);
    painter.drawText(QRectF(target.left(), target.top() + line * 0.5, target.width(), line * 1.5),
                     Qt::AlignHCenter,
                     QString("План положений механизма, %1 положений").arg(positions));

    const double ux = std::cos(dims.Lambda);
    const double uy = std::sin(dims.Lambda);
    // The guide, dash-dot, across the drawing and a little beyond it.
    {
        const double reach =
            2 * std::hypot(boxWidth, box.MaxY - box.MinY) +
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

    const auto drawSlider = [&](QPointF at, double pen) {
        painter.save();
        painter.translate(at);
        painter.rotate(-dims.Lambda * 180 / std::numbers::pi);
        painter.setPen(QPen(Blue, pen));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(-5 * unit, -3 * unit, 10 * unit, 6 * unit));
        painter.restore();
    };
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
            drawSlider(map(pose.C), pen);
        }
        DrawJoint(painter, map(pose.P), 2.5 * unit, thin, Black);
        if (pose.LeverDefined)
            DrawJoint(painter, map(pose.B), 2.5 * unit, thin, Black);
    };

    // The numbered positions in thin lines, then the extremes in bold over them.
    for (const TPose& pose : poses)
        if (pose.Assembled)
            drawPose(pose, thin);
    for (const TExtreme& extreme : extremes)
        drawPose(extreme.Pose, bold);

    // The fixed joints with their ground.
    const QPointF pointO = map(0, 0);
    const QPointF pointA = map(dims.a, dims.b);
    for (const QPointF at : {pointO, pointA}) {
        DrawGround(painter, at, 7 * unit, thin);
        DrawJoint(painter, at, 3.5 * unit, thin * 1.5, Black);
    }

    // The inset: the guide about the stroke, enlarged, with the slider in every position and
    // the rods leading off toward their joints; a frame marks the enlarged part on the drawing.
    const double insetTitle = 1.5 * line;
    TMapping insetMap;
    if (withInset) {
        const QRectF inner = layout.Inset.adjusted(line, line + insetTitle, -line, -line);
        // The stroke spans two thirds of the inset across and down at most, enlarged a whole
        // number of times the drawing.
        const double spanX = std::fabs(ux) * figures.Stroke;
        const double spanY = std::fabs(uy) * figures.Stroke;
        const double fits = 0.65 * std::min(spanX > 0 ? inner.width() / spanX : INFINITY,
                                            spanY > 0 ? inner.height() / spanY : INFINITY);
        const double times = fits / map.Scale;
        insetMap.Scale = (times >= 1 ? std::floor(times) : times) * map.Scale;
        const double middle = 0.5 * (figures.SMin + figures.SMax);
        const double mx = middle * ux;
        const double my = dims.d + middle * uy;
        insetMap.MinX = mx - inner.width() / 2 / insetMap.Scale;
        insetMap.MaxY = my + inner.height() / 2 / insetMap.Scale;
        insetMap.Left = inner.left();
        insetMap.Top = inner.top();
        layout.InsetScale = insetMap.Scale;

        // The enlarged part on the drawing.
        const double half = 0.5 * figures.Stroke;
        const QPointF from = map(mx - half * ux, my - half * uy);
        const QPointF to = map(mx + half * ux, my + half * uy);
        const QRectF marked =
            QRectF(from, to).normalized().adjusted(-8 * unit, -8 * unit, 8 * unit, 8 * unit);
        painter.setPen(QPen(Grey, thin, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(marked);

        painter.save();
        painter.setClipRect(layout.Inset);
        painter.fillRect(layout.Inset, Qt::white);
        // A line far enough to cross the inset, from the inset's view of a point onward.
        const double across = std::hypot(layout.Inset.width(), layout.Inset.height());
        const auto toward = [&](QPointF at, double dx, double dy) {
            const double length = std::hypot(dx, dy);
            return length > 0 ? at + QPointF(dx, dy) * (across / length) : at;
        };
        const QPointF middleAt = insetMap(mx, my);
        painter.setPen(QPen(Grey, thin, Qt::DashDotLine));
        painter.drawLine(toward(middleAt, -ux, uy), toward(middleAt, ux, -uy));
        const auto drawRod = [&](const TPose& pose, double pen) {
            const QPointF at = insetMap(pose.C);
            painter.setPen(QPen(Black, pen, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(at, toward(at, pose.B.x - pose.C.x, pose.C.y - pose.B.y));
            drawSlider(at, pen);
        };
        for (const TPose& pose : poses)
            if (pose.Assembled)
                drawRod(pose, thin);
        for (const TExtreme& extreme : extremes)
            drawRod(extreme.Pose, bold);
        painter.restore();
        painter.setPen(QPen(Black, thin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(layout.Inset);
        painter.drawText(QRectF(layout.Inset.left(), layout.Inset.top() + line * 0.25,
                                layout.Inset.width(), insetTitle),
                         Qt::AlignHCenter,
                         QString("Ход ползуна, ×%1")
                             .arg(Number(std::round(insetMap.Scale / map.Scale * 10) / 10)));
    }

    // The labels: the joints' letters, the extremes, then the position numbers, the crowded
    // slider first. Points drawn at one spot share one label.
    struct TWanted {
        QPointF Anchor;
        std::vector<int> Numbers;
        QString Name;
        bool InInset = false;
    };
    std::vector<TWanted> wanted{{pointO, {}, "O"}, {pointA, {}, "A"}};
    for (const TExtreme& extreme : extremes)
        wanted.push_back({withInset ? insetMap(extreme.Pose.C) : map(extreme.Pose.C),
                          {},
                          extreme.Name,
                          withInset});
    const std::size_t named = wanted.size();
    const double together = unit;
    const auto number = [&](QPointF at, int i, bool inInset) {
        for (std::size_t k = named; k < wanted.size(); ++k)
            if (wanted[k].InInset == inInset &&
                std::hypot(wanted[k].Anchor.x() - at.x(), wanted[k].Anchor.y() - at.y()) <=
                    together) {
                wanted[k].Numbers.push_back(i);
                return;
            }
        wanted.push_back({at, {i}, {}, inInset});
    };
    for (const int kind : {2, 1, 0})
        for (std::size_t i = 0; i < poses.size(); ++i) {
            const TPose& pose = poses[i];
            if (!pose.Assembled)
                continue;
            if (kind == 0)
                number(map(pose.P), int(i), false);
            else if (kind == 1)
                number(map(pose.B), int(i), false);
            else
                number(withInset ? insetMap(pose.C) : map(pose.C), int(i), withInset);
        }

    TLabelPlacer placer(3 * unit, 0.8 * line, unit);
    placer.Avoid(Around(pointO, 4 * unit));
    placer.Avoid(Around(pointA, 4 * unit));
    for (const TPose& pose : poses) {
        if (!pose.Assembled)
            continue;
        placer.Avoid(Around(map(pose.P), 3 * unit));
        placer.Avoid(Around(map(pose.B), 3 * unit));
        placer.Avoid(Around(map(pose.C), 5 * unit));
        if (withInset)
            placer.Avoid(Around(insetMap(pose.C), 5 * unit));
    }
    // Labels keep below the title, above the scale bar, inside the side margins and off the
    // inset.
    QRectF mainBounds(target.left() + margin / 2, target.top() + 2 * line, target.width() - margin,
                      target.height() - 3.2 * line - footer);
    if (withInset && layout.Inset.top() <= area.top())
        mainBounds.setRight(layout.Inset.left() - line);
    else if (withInset)
        mainBounds.setBottom(layout.Inset.top() - line);
    const QRectF insetBounds =
        layout.Inset.adjusted(unit * 2, insetTitle + unit, -unit * 2, -unit * 2);
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const TWanted& want = wanted[k];
        const bool isExtreme = k >= 2 && k < named;
        TPlanLabel label;
        label.Text = want.Name.isEmpty() ? Numbers(want.Numbers) : want.Name;
        label.Anchor = want.Anchor;
        label.InInset = want.InInset;
        const QFontMetricsF& sizes = isExtreme ? strongMetrics : metrics;
        const QSizeF size(sizes.horizontalAdvance(label.Text) + unit, sizes.height());
        const TLabelPlacer::TSpot spot =
            placer.Place(want.Anchor, size, want.InInset ? insetBounds : mainBounds);
        label.Rect = spot.Rect;
        label.Leader = spot.Away;
        if (label.Leader) {
            const QPointF near(std::clamp(label.Anchor.x(), label.Rect.left(), label.Rect.right()),
                               std::clamp(label.Anchor.y(), label.Rect.top(), label.Rect.bottom()));
            painter.setPen(QPen(Grey, thin * 0.75));
            painter.drawLine(label.Anchor, near);
        }
        painter.setFont(isExtreme ? strong : font);
        painter.setPen(Black);
        painter.drawText(label.Rect, Qt::AlignCenter, label.Text);
        layout.Labels.push_back(label);
    }
    painter.setFont(font);

    // The scale bar, at the bottom left.
    {
        const double length = ScaleBarLength(boxWidth);
        const double y = target.bottom() - footer - line * 0.5;
        const double x = target.left() + margin;
        const double pixels = length * map.Scale;
        painter.setPen(QPen(Black, thin * 1.5));
        painter.drawLine(QPointF(x, y), QPointF(x + pixels, y));
        painter.drawLine(QPointF(x, y - 4 * unit), QPointF(x, y + 4 * unit));
        painter.drawLine(QPointF(x + pixels, y - 4 * unit), QPointF(x + pixels, y + 4 * unit));
        painter.drawText(QPointF(x + pixels + 6 * unit, y + metrics.ascent() / 2),
                         Number(length) + " " + QString::fromUtf8(LengthUnitRussian(lengthUnit)));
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

QImage PlanImage(const TLinkageDims& dims, int positions, int width, int height, TLengthUnit unit) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions, unit);
    return image;
}

QByteArray PlanPng(const TLinkageDims& dims, int positions, int width, int height,
                   TLengthUnit unit) {
    return PngBytes(PlanImage(dims, positions, width, height, unit));
}

QByteArray PlanSvg(const TLinkageDims& dims, int positions, int width, int height,
                   TLengthUnit unit) {
    return SvgBytes(QSize(width, height), "План положений", [&](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, width, height), Qt::white);
        DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions, unit);
    });
}

QByteArray PlanPdf(const TLinkageDims& dims, int positions, int width, int height,
                   TLengthUnit unit) {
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
        DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions, unit);
    }
    return bytes;
}
