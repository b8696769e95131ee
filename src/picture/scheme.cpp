// The scheme of the linkage: every line is drawn first and noted, then every label is placed by
// the label placer clear of the other labels, the joints and the lines where the room allows.
#include "picture/scheme.h"

#include "analysis/linkmotion.h"
#include "core/present.h"
#include "picture/dxf.h"
#include "picture/labelplacer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

const QColor LinkColour(20, 50, 140);
const QColor DimensionColour(150, 30, 30);
const QColor AxisColour(140, 140, 140);
const QColor KinematicColour(0, 110, 40);

bool Finite(const TPoint2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Finite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

TFiniteBounds FiniteBounds(const std::vector<TPoint2>& points) {
    TFiniteBounds b;
    bool any = false;
    for (const TPoint2& p : points) {
        if (!Finite(p))
            continue;
        b.MinX = any ? std::min(b.MinX, p.x) : p.x;
        b.MaxX = any ? std::max(b.MaxX, p.x) : p.x;
        b.MinY = any ? std::min(b.MinY, p.y) : p.y;
        b.MaxY = any ? std::max(b.MaxY, p.y) : p.y;
        any = true;
    }
    return b;
}

namespace {

// Model units to the area's pixels: y up, the whole figure centred within a margin.
class TSchemeMap {
public:
    TSchemeMap(const QRectF& area, const std::vector<TPoint2>& points, double margin) {
        const auto [minX, maxX, minY, maxY] = FiniteBounds(points);
        // A figure of no size (every point on O) still gets a finite scale.
        const double extent = std::max(maxX - minX, maxY - minY);
        const double width = std::max(maxX - minX, extent * 1e-3);
        const double height = std::max(maxY - minY, extent * 1e-3);
        const double roomX = std::max(area.width() - 2 * margin, 1.0);
        const double roomY = std::max(area.height() - 2 * margin, 1.0);
        scale_ = extent > 0 ? std::min(roomX / width, roomY / height) : 1;
        if (!std::isfinite(scale_) || scale_ <= 0)
            scale_ = 1;
        ox_ = area.center().x() - (minX + maxX) / 2 * scale_;
        oy_ = area.center().y() + (minY + maxY) / 2 * scale_;
    }
    QPointF operator()(const TPoint2& p) const { return {ox_ + p.x * scale_, oy_ - p.y * scale_}; }

private:
    double scale_ = 1;
    double ox_ = 0;
    double oy_ = 0;
};

QPointF Unit(const QPointF& v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

class TSchemePainter {
public:
    TSchemePainter(QPainter& painter, const QRectF& area, double textPixels)
        : painter_(painter), area_(area), k_(textPixels / 15), placer_(3 * k_, 5 * k_, 2 * k_, 16) {
        QFont font = painter.font();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(textPixels))));
        painter.setFont(font);
    }

    // Sizes are given for 15-pixel text and grow with the text.
    double K() const { return k_; }

    // A line drawn with the pen and noted for the labels to keep clear of.
    void Stroke(const QString& name, const QPointF& from, const QPointF& to, const QPen& pen) {
        if (!Finite(from) || !Finite(to))
            return;
        painter_.setPen(pen);
        painter_.drawLine(from, to);
        Note(name, QLineF(from, to), pen.widthF() / 2 + k_);
    }

    void Note(const QString& name, const QLineF& line, double clearance) {
        drawing_.Lines.push_back({name, line});
        placer_.AvoidLine(line, clearance);
    }

    // A label naming what lies at the anchor, placed when every line is drawn.
    void Label(const QPointF& anchor, const QString& text, const QColor& colour = Qt::black) {
        if (Finite(anchor))
            pending_.push_back({anchor, text, colour});
    }

    void ArrowHead(const QPointF& tip, const QPointF& direction, const QColor& colour) {
        const QPointF u = Unit(direction);
        const QPointF n(-u.y(), u.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - u * 9 * k_ + n * 3 * k_);
        head.lineTo(tip - u * 9 * k_ - n * 3 * k_);
        head.closeSubpath();
        painter_.fillPath(head, colour);
    }

    // A dimension line beside the segment from p1 to p2, offset by the given pixels to the
    // segment's left, with extension lines, arrows at both ends and the text at its middle.
    void Dimension(const QPointF& p1, const QPointF& p2, double offset, const QString& text) {
        offset *= k_;
        const QPointF u = Unit(p2 - p1);
        const QPointF n(u.y(), -u.x()); // left of the direction on the screen (y down)
        const QPointF q1 = p1 + n * offset;
        const QPointF q2 = p2 + n * offset;
        const QPen pen(DimensionColour, 1);
        const double side = sign(offset);
        if (std::hypot(p2.x() - p1.x(), p2.y() - p1.y()) >= 20 * k_) {
            Stroke(text, p1 + n * 3 * k_ * side, q1 + n * 4 * k_ * side, pen);
            Stroke(text, p2 + n * 3 * k_ * side, q2 + n * 4 * k_ * side, pen);
            Stroke(text, q1, q2, pen);
            ArrowHead(q1, q1 - q2, DimensionColour);
            ArrowHead(q2, q2 - q1, DimensionColour);
        }
        Label((q1 + q2) / 2 + n * 6 * k_ * side, text, DimensionColour);
    }

    // An arc about the centre from the model angle `from` through `sweep` (radians,
    // counter-clockwise), with an arrow at its end and the text beyond its middle.
    void Angle(const QPointF& centre, double radius, double from, double sweep, const QString& text,
               const QColor& colour = DimensionColour) {
        if (!std::isfinite(from) || !std::isfinite(sweep) || !Finite(centre))
            return;
        radius *= k_;
        sweep = std::fmod(sweep, 2 * std::numbers::pi);
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        painter_.setPen(QPen(colour, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawArc(box, static_cast<int>(std::lround(Degrees(from) * 16)),
                         static_cast<int>(std::lround(Degrees(sweep) * 16)));
        const auto at = [&](double angle) {
            return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
        };
        constexpr int Pieces = 12;
        for (int i = 0; i < Pieces; ++i)
            Note(text, QLineF(at(from + sweep * i / Pieces), at(from + sweep * (i + 1) / Pieces)),
                 k_);
        const double end = from + sweep;
        if (std::abs(sweep) * radius > 12 * k_) {
            const double s = sweep > 0 ? 1 : -1;
            ArrowHead(at(end), QPointF(-std::sin(end), -std::cos(end)) * s, colour);
        }
        const double middle = from + sweep / 2;
        Label(centre + QPointF(std::cos(middle), -std::sin(middle)) * (radius + 4 * k_), text,
              colour);
    }

    // An arrow of the given pixels from the point in a screen direction, named at its tip.
    void Vector(const QPointF& from, const QPointF& direction, double length, const QString& text,
                const QColor& colour) {
        if (!Finite(direction) || (direction.x() == 0 && direction.y() == 0))
            return;
        const QPointF u = Unit(direction);
        const QPointF tip = from + u * length * k_;
        Stroke(text, from, tip - u * 6 * k_, QPen(colour, 2));
        Note(text, QLineF(tip - u * 6 * k_, tip), k_);
        ArrowHead(tip, u, colour);
        Label(tip + u * 4 * k_, text, colour);
    }

    void Joint(const QPointF& at) {
        painter_.setPen(QPen(LinkColour, 2));
        painter_.setBrush(Qt::white);
        painter_.drawEllipse(at, 4.5 * k_, 4.5 * k_);
        placer_.Avoid(Around(at, 6 * k_));
    }

    // A fixed pivot: a joint on a small hatched base.
    void Support(const QPointF& at) {
        painter_.setPen(QPen(Qt::black, 1.5));
        painter_.drawLine(at, at + QPointF(-9, 14) * k_);
        painter_.drawLine(at, at + QPointF(9, 14) * k_);
        painter_.drawLine(at + QPointF(-14, 14) * k_, at + QPointF(14, 14) * k_);
        for (int i = -12; i <= 12; i += 6)
            painter_.drawLine(at + QPointF(i, 14) * k_, at + QPointF(i - 5, 20) * k_);
        placer_.Avoid(QRectF(at + QPointF(-15, 0) * k_, at + QPointF(15, 21) * k_));
        Joint(at);
    }

    // Places and draws the labels in the order they were given, each clear of the ones before,
    // with a thin leader to its anchor where it had to go farther out; returns what was drawn.
    TSchemeDrawing Finish() {
        const QFontMetricsF metrics(painter_.font());
        for (const TPending& label : pending_) {
            const QSizeF size(metrics.horizontalAdvance(label.Text) + 4 * k_, metrics.height());
            const TLabelPlacer::TSpot spot = placer_.Place(label.Anchor, size, area_);
            painter_.setPen(label.Colour);
            painter_.drawText(spot.Rect, Qt::AlignCenter, label.Text);
            if (spot.Away) {
                const QPointF near(
                    std::clamp(label.Anchor.x(), spot.Rect.left(), spot.Rect.right()),
                    std::clamp(label.Anchor.y(), spot.Rect.top(), spot.Rect.bottom()));
                painter_.setPen(QPen(label.Colour, 0.5, Qt::DotLine));
                painter_.drawLine(near, label.Anchor);
            }
            drawing_.Labels.push_back({label.Text, spot.Rect});
        }
        pending_.clear();
        return std::move(drawing_);
    }

private:
    struct TPending {
        QPointF Anchor;
        QString Text;
        QColor Colour;
    };

    static double sign(double value) { return value < 0 ? -1 : 1; }

    QPainter& painter_;
    QRectF area_;
    double k_;
    TLabelPlacer placer_;
    std::vector<TPending> pending_;
    TSchemeDrawing drawing_;
};

} // namespace

TSchemeDrawing DrawMechanismScheme(QPainter& painter, const QRectF& area, const TLinkageDims& dims,
                                   const TSchemeStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area);

    const TPose pose = PoseAt(dims, dims.Fi0);
    const TPoint2 o{0, 0};
    const TPoint2 a{dims.a, dims.b};
    const TPoint2 g{0, dims.d};
    TPoint2 s{NAN, NAN};
    if (pose.LeverDefined)
        s = {dims.a + dims.L22 * std::cos(pose.Theta), dims.b + dims.L22 * std::sin(pose.Theta)};
    TSchemePainter scheme(painter, area, style.TextPixels);
    const double k = scheme.K();
    const TSchemeMap map(area, {o, a, g, pose.P, pose.B, pose.C, s}, 56 * k);

    // The links first, so that the labels keep off them: crank O-P, lever from A through P to
    // its drawn end S, rod B-C, the slider.
    const QPointF oo = map(o);
    const QPointF pp = map(pose.P);
    const QPointF aa = map(a);
    const QPen linkPen(LinkColour, 4 * k, Qt::SolidLine, Qt::RoundCap);
    std::optional<TDrawnAs> drawn(std::in_place, painter, EDrawn::Links);
    scheme.Stroke("L1", oo, pp, linkPen);
    if (pose.LeverDefined)
        scheme.Stroke("L22", aa, map(s), linkPen);
    if (pose.Assembled) {
        scheme.Stroke("L3", map(pose.B), map(pose.C), linkPen);
        const QPointF c = map(pose.C);
        const QPointF u(std::cos(dims.Lambda), -std::sin(dims.Lambda));
        const QPointF n(-u.y(), u.x());
        const QPointF corners[4] = {c + (u * 18 + n * 9) * k, c + (u * 18 - n * 9) * k,
                                    c + (-u * 18 - n * 9) * k, c + (-u * 18 + n * 9) * k};
        painter.setPen(QPen(LinkColour, 2));
        painter.setBrush(QColor(220, 228, 245));
        painter.drawPolygon(corners, 4);
        for (int i = 0; i < 4; ++i)
            scheme.Note("C", QLineF(corners[i], corners[(i + 1) % 4]), k);
    }

    // The axes through O, and the guide through (0, d) across the whole area.
    drawn.emplace(painter, EDrawn::Centres);
    const QPen axisPen(AxisColour, 1, Qt::DashDotLine);
    scheme.Stroke("x", QPointF(area.left(), oo.y()), QPointF(area.right(), oo.y()), axisPen);
    scheme.Stroke("y", QPointF(oo.x(), area.top()), QPointF(oo.x(), area.bottom()), axisPen);
    const QPointF gg = map(g);
    const QPointF along(std::cos(dims.Lambda), -std::sin(dims.Lambda));
    const double reach = area.width() + area.height();
    if (Finite(along)) {
        scheme.Stroke("guide", gg - along * reach, gg + along * reach, QPen(Qt::black, 1.5));
        scheme.Stroke("λ", gg, gg + QPointF(70 * k, 0), QPen(AxisColour, 1, Qt::DashLine));
    }

    drawn.emplace(painter, EDrawn::Links);
    scheme.Support(oo);
    scheme.Support(aa);
    scheme.Joint(pp);
    if (pose.LeverDefined)
        scheme.Joint(map(pose.B));
    if (pose.Assembled)
        scheme.Joint(map(pose.C));

    // The points' names first: they claim the places beside the joints.
    scheme.Label(oo, "O");
    scheme.Label(aa, "A");
    scheme.Label(pp, "P");
    if (pose.LeverDefined) {
        scheme.Label(map(pose.B), "B");
        scheme.Label(map(s), "S");
    }
    if (pose.Assembled)
        scheme.Label(map(pose.C), "C");
    scheme.Label(QPointF(area.right() - 6 * k, oo.y()), "x", AxisColour);
    scheme.Label(QPointF(oo.x(), area.top() + 6 * k), "y", AxisColour);

    // The dimensions.
    drawn.emplace(painter, EDrawn::Dimensions);
    scheme.Dimension(oo, map({dims.a, 0}), dims.b >= 0 ? -26 : 26, "a");
    scheme.Dimension(map({dims.a, 0}), aa, dims.a >= 0 ? -34 : 34, "b");
    scheme.Dimension(oo, gg, dims.d >= 0 ? -30 : 30, "d");
    scheme.Angle(gg, 48, 0, dims.Lambda, "λ");
    scheme.Angle(oo, 34, 0, dims.Fi0, "φ0");
    scheme.Dimension(oo, pp, 16, "L1");
    if (pose.LeverDefined) {
        scheme.Dimension(aa, map(pose.B), 16, "L2");
        scheme.Dimension(aa, map(s), -16, "L22");
    }
    if (pose.Assembled)
        scheme.Dimension(map(pose.B), map(pose.C), 16, "L3");

    // The crank's turning, counterclockwise, and where asked the motion the course analyses
    // name: the lever's omega3, the block's sliding v_rel along the slot and the Coriolis
    // acceleration across it, as they are at phi0.
    scheme.Angle(oo, 20, dims.Fi0 + 0.35, 1.1, "ω1", KinematicColour);
    if (style.Motion && pose.LeverDefined) {
        const TDrawnAs vectors(painter, EDrawn::Vectors);
        const TLinkKinematics kin = LinkKinematicsAt(dims, dims.Fi0, 60, TLengthUnit::Metre);
        const double turn = kin.Lever.Omega < 0 ? -1 : 1;
        scheme.Angle(aa, 26, pose.Theta + turn * 0.35, turn * 1.1, "ω3", KinematicColour);
        const QPointF slot(std::cos(pose.Theta), -std::sin(pose.Theta));
        scheme.Vector(pp, slot * (kin.VRel < 0 ? -1.0 : 1.0), 40, "v_rel", KinematicColour);
        scheme.Vector(pp, QPointF(kin.ACorVec.x, -kin.ACorVec.y), 40, "a_cor", KinematicColour);
    }
    if (!pose.Assembled)
        scheme.Label(QPointF(area.center().x(), area.bottom() - 12 * k),
                     QCoreApplication::translate(
                         "Scheme", "Шатун L3 не достаёт до направляющей: ползуна нет"));

    drawn.reset();
    TSchemeDrawing drawing = scheme.Finish();
    painter.restore();
    return drawing;
}
