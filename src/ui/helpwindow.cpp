/*
 * Draws the linkage at its initial crank angle and keeps the picture in step with the shared
 * document of entries. A change of the field texts makes the window refresh its message and ask
 * the canvas to repaint. The canvas passes the current dimensions to the drawing function, which
 * solves the pose, fits a map from model units to pixels around its points, and then draws links,
 * joints, dimensions, motion arrows and names in that order. The labels it placed come back to the
 * window and describe the last painting. With a bad field there are no dimensions, and the canvas
 * stays white.
 */
#include "ui/helpwindow.h"

#include "analysis/linkmotion.h"
#include "ui/dialogs.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

#ifndef RICHAG_VERSION
// Has to be a string literal, because AboutText joins it to its neighbours by literal
// concatenation.
#define RICHAG_VERSION "unknown"
#endif

namespace {

const QColor LinkColour(20, 50, 140);
const QColor DimensionColour(150, 30, 30);
const QColor AxisColour(140, 140, 140);
const QColor KinematicColour(0, 110, 40);

// A point that does not exist at this pose, such as S when the lever is undefined, carries NaN.
// One such value let into the bounds would spoil the scale of the whole figure, so the map asks
// this first.
bool Finite(const TPoint2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Model units to the area's pixels: y up, the whole figure centred within a margin.
class TSchemeMap {
public:
    // Finds the box around the finite points, takes the larger scale at which both its sides still
    // fit, and moves its middle to the middle of the area. For a 612 by 512 area the room inside
    // the margins is 500 by 400, so a figure 200 by 100 gets min(2.5, 4) = 2.5 pixels per unit.
    TSchemeMap(const QRectF& area, const std::vector<TPoint2>& points) {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        bool any = false;
        for (const TPoint2& p : points) {
            if (!Finite(p))
                continue;
            // The first finite point sets all four bounds, and later ones only widen them.
            minX = any ? std::min(minX, p.x) : p.x;
            maxX = any ? std::max(maxX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
        // A figure of no size (every point on O) still gets a finite scale.
        const double extent = std::max(maxX - minX, maxY - minY);
        // A flat figure has one side of zero, which would divide by zero below. Raised to a
        // thousandth of the longer side, it gives a very large ratio, so the longer side normally
        // decides the scale.
        const double width = std::max(maxX - minX, extent * 1e-3);
        const double height = std::max(maxY - minY, extent * 1e-3);
        const double margin = 56;
        // An area narrower than two margins still leaves one pixel of room, so the scale stays
        // positive.
        const double roomX = std::max(area.width() - 2 * margin, 1.0);
        const double roomY = std::max(area.height() - 2 * margin, 1.0);
        scale_ = extent > 0 ? std::min(roomX / width, roomY / height) : 1;
        // Dimensions so large that the extent overflows to infinity bring the scale down to 0 or
        // NaN. A scale of 1 keeps the map defined.
        if (!std::isfinite(scale_) || scale_ <= 0)
            scale_ = 1;
        // The two offsets differ in sign because y is flipped: the middle height is subtracted
        // when a point is mapped, so it has to be added here to land on the area's centre.
        ox_ = area.center().x() - (minX + maxX) / 2 * scale_;
        oy_ = area.center().y() + (minY + maxY) / 2 * scale_;
    }
    QPointF operator()(const TPoint2& p) const { return {ox_ + p.x * scale_, oy_ - p.y * scale_}; }
    double Scale() const { return scale_; }

private:
    double scale_ = 1;
    double ox_ = 0;
    double oy_ = 0;
};

// Coincident points have no direction. They get the screen's rightward one, so callers can go on
// placing a label without dividing by zero.
QPointF Unit(const QPointF& v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

class TSchemePainter {
public:
    // Changes the font of the caller's painter, so the caller saves and restores the painter's
    // state around this object's use. Label measures with the same font it draws with.
    TSchemePainter(QPainter& painter, const QRectF& area) : painter_(painter), area_(area) {
        QFont font = painter.font();
        font.setPixelSize(15);
        painter.setFont(font);
    }

    // A text centred on the anchor, kept inside the area.
    void Label(const QPointF& anchor, const QString& text, const QColor& colour = Qt::black) {
        const QFontMetricsF metrics(painter_.font());
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        box.moveCenter(anchor);
        box.moveLeft(std::clamp(box.left(), area_.left(), area_.right() - box.width()));
        box.moveTop(std::clamp(box.top(), area_.top(), area_.bottom() - box.height()));
        painter_.setPen(colour);
        painter_.drawText(box, Qt::AlignCenter, text);
        // The box is recorded after it was moved inside the area, so it tells where the text
        // really is. Labels are not checked against each other and may overlap.
        labels_.push_back({text, box});
    }

    // The head is 9 pixels long and 6 wide, with its point exactly on the tip. Only the direction
    // of the second argument matters, since its length is divided out.
    void ArrowHead(const QPointF& tip, const QPointF& direction) {
        const QPointF u = Unit(direction);
        const QPointF n(-u.y(), u.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - u * 9 + n * 3);
        head.lineTo(tip - u * 9 - n * 3);
        head.closeSubpath();
        painter_.fillPath(head, DimensionColour);
    }

    // A dimension line beside the segment from p1 to p2, offset by the given pixels to the
    // segment's left, with extension lines, arrows at both ends and the text at its middle.
    void Dimension(const QPointF& p1, const QPointF& p2, double offset, const QString& text) {
        const QPointF u = Unit(p2 - p1);
        // For a segment running right, u = (1, 0) gives n = (0, -1), which is up on the screen. A
        // positive offset then puts the dimension above the segment and a negative one below it.
        const QPointF n(u.y(), -u.x()); // left of the direction on the screen (y down)
        const QPointF q1 = p1 + n * offset;
        const QPointF q2 = p2 + n * offset;
        painter_.setPen(QPen(DimensionColour, 1));
        // Two heads of 9 pixels need about 20 to stand apart. A shorter segment, or one of zero
        // length, gets its text alone.
        if (std::hypot(p2.x() - p1.x(), p2.y() - p1.y()) >= 20) {
            // The extension lines start 3 pixels clear of the segment and run 4 past the dimension
            // line. The sign keeps both gaps on the side the offset chose.
            painter_.drawLine(p1 + n * 3 * sign(offset), q1 + n * 4 * sign(offset));
            painter_.drawLine(p2 + n * 3 * sign(offset), q2 + n * 4 * sign(offset));
            painter_.drawLine(q1, q2);
            ArrowHead(q1, q1 - q2);
            ArrowHead(q2, q2 - q1);
        }
        Label((q1 + q2) / 2 + n * 12 * sign(offset), text, DimensionColour);
    }

    // An arc about the centre from the model angle `from` through `sweep` (radians,
    // counter-clockwise), with an arrow at its end and the text beyond its middle.
    void Angle(const QPointF& centre, double radius, double from, double sweep,
               const QString& text) {
        if (!std::isfinite(from) || !std::isfinite(sweep))
            return;
        // Whole turns are dropped and the sign is kept, so 450° is drawn as 90° and -400° as -40°.
        sweep = std::fmod(sweep, 2 * std::numbers::pi);
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        painter_.setPen(QPen(DimensionColour, 1));
        painter_.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counterclockwise from the right, which agrees
        // with the model's angles. A sweep of 30° is passed as 480.
        painter_.drawArc(box, static_cast<int>(std::lround(from * 180 / std::numbers::pi * 16)),
                         static_cast<int>(std::lround(sweep * 180 / std::numbers::pi * 16)));
        const double end = from + sweep;
        const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
        // An arc shorter than the head's own size is left without one. At radius 34 a sweep of 60°
        // is about 36 pixels long and gets its arrow.
        if (std::abs(sweep) * radius > 12) {
            const double s = sweep > 0 ? 1 : -1;
            // This is the tangent to the arc on the screen, where y points down. At the angle 0 it
            // is (0, -1), straight up, as counterclockwise motion should go; a negative sweep
            // reverses it.
            ArrowHead(tip, QPointF(-std::sin(end), -std::cos(end)) * s);
        }
        const double middle = from + sweep / 2;
        Label(centre + QPointF(std::cos(middle), -std::sin(middle)) * (radius + 14), text,
              DimensionColour);
    }

    // An arrow of the given pixels from the point in a screen direction, named at its tip.
    void Vector(const QPointF& from, const QPointF& direction, double length, const QString& text,
                const QColor& colour) {
        // A zero vector has no direction to show, and Unit would invent one. The Coriolis
        // acceleration, for instance, vanishes whenever the lever is not turning or the block is
        // not sliding.
        if (!std::isfinite(direction.x()) || !std::isfinite(direction.y()) ||
            (direction.x() == 0 && direction.y() == 0))
            return;
        const QPointF u = Unit(direction);
        const QPointF tip = from + u * length;
        painter_.setPen(QPen(colour, 2));
        // The line stops 6 pixels short, inside the head, so that its thickness does not blunt the
        // point.
        painter_.drawLine(from, tip - u * 6);
        ArrowHead(tip, u);
        Label(tip + u * 18, text, colour);
    }

    // The white filling hides the link ends that meet here, so joints have to be drawn after the
    // links.
    void Joint(const QPointF& at) {
        painter_.setPen(QPen(LinkColour, 2));
        painter_.setBrush(Qt::white);
        painter_.drawEllipse(at, 4.5, 4.5);
    }

    // A fixed pivot: a joint on a small hatched base.
    void Support(const QPointF& at) {
        painter_.setPen(QPen(Qt::black, 1.5));
        painter_.drawLine(at, at + QPointF(-9, 14));
        painter_.drawLine(at, at + QPointF(9, 14));
        painter_.drawLine(at + QPointF(-14, 14), at + QPointF(14, 14));
        for (int i = -12; i <= 12; i += 6)
            painter_.drawLine(at + QPointF(i, 14), at + QPointF(i - 5, 20));
        Joint(at);
    }

    // Hands the list over instead of copying it, so this is the last call made on the painter
    // object.
    std::vector<TSchemeLabel> TakeLabels() { return std::move(labels_); }

private:
    static double sign(double value) { return value < 0 ? -1 : 1; }

    QPainter& painter_;
    QRectF area_;
    std::vector<TSchemeLabel> labels_;
};

QString Html(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

std::vector<TSchemeLabel> DrawMechanismScheme(QPainter& painter, const QRectF& area,
                                              const TLinkageDims& dims) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area);

    // LeverDefined and Assembled gate everything below. The first allows the lever with B and S,
    // the second the rod and the slider; the crank, the supports and the guide need neither.
    const TPose pose = PoseAt(dims, dims.Fi0);
    const TPoint2 o{0, 0};
    const TPoint2 a{dims.a, dims.b};
    const TPoint2 g{0, dims.d};
    TPoint2 s{NAN, NAN};
    if (pose.LeverDefined)
        s = {dims.a + dims.L22 * std::cos(pose.Theta), dims.b + dims.L22 * std::sin(pose.Theta)};
    // S takes part in the fit beside B because the lever is drawn to L22, which may be longer than
    // L2. Fitting all the points at once keeps the proportions true.
    const TSchemeMap map(area, {o, a, g, pose.P, pose.B, pose.C, s});
    TSchemePainter scheme(painter, area);

    // The axes through O, and the guide through (0, d) across the whole area.
    painter.setPen(QPen(AxisColour, 1, Qt::DashDotLine));
    const QPointF oo = map(o);
    painter.drawLine(QPointF(area.left(), oo.y()), QPointF(area.right(), oo.y()));
    painter.drawLine(QPointF(oo.x(), area.top()), QPointF(oo.x(), area.bottom()));
    scheme.Label(QPointF(area.right() - 10, oo.y() - 12), "x", AxisColour);
    scheme.Label(QPointF(oo.x() + 12, area.top() + 10), "y", AxisColour);
    const QPointF gg = map(g);
    const QPointF along(std::cos(dims.Lambda), -std::sin(dims.Lambda));
    // Width plus height exceeds the diagonal. From (0, d), which the fit keeps in the picture,
    // both ends therefore fall outside the area, and the clip cuts the line at its edges.
    const double reach = area.width() + area.height();
    if (std::isfinite(along.x()) && std::isfinite(along.y())) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(gg - along * reach, gg + along * reach);
        // A short horizontal stub, from which the angle λ is measured.
        painter.setPen(QPen(AxisColour, 1, Qt::DashLine));
        painter.drawLine(gg, gg + QPointF(70, 0));
    }

    // The links: crank O-P, lever from A through P to its drawn end S, rod B-C, the slider.
    const QPointF pp = map(pose.P);
    painter.setPen(QPen(LinkColour, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(oo, pp);
    const QPointF aa = map(a);
    if (pose.LeverDefined)
        painter.drawLine(aa, map(s));
    if (pose.Assembled) {
        painter.drawLine(map(pose.B), map(pose.C));
        // The slider is drawn around its own centre in turned coordinates. The inner restore drops
        // that transform, since everything after it is placed in plain pixels of the area.
        painter.save();
        painter.translate(map(pose.C));
        // QPainter turns clockwise for positive angles, while λ is counterclockwise, hence the
        // minus.
        painter.rotate(-dims.Lambda * 180 / std::numbers::pi);
        painter.setPen(QPen(LinkColour, 2));
        painter.setBrush(QColor(220, 228, 245));
        painter.drawRect(QRectF(-18, -9, 36, 18));
        painter.restore();
    }
    scheme.Support(oo);
    scheme.Support(aa);
    scheme.Joint(pp);
    if (pose.LeverDefined)
        scheme.Joint(map(pose.B));
    if (pose.Assembled)
        scheme.Joint(map(pose.C));

    // The dimensions.
    scheme.Dimension(oo, map({dims.a, 0}), dims.b >= 0 ? -26 : 26, "a");
    scheme.Dimension(map({dims.a, 0}), aa, dims.a >= 0 ? -34 : 34, "b");
    // The left side of this segment changes with the sign of d, and the offset changes with it, so
    // the dimension stays to the right of the y axis either way.
    scheme.Dimension(oo, gg, dims.d >= 0 ? -30 : 30, "d");
    scheme.Angle(gg, 48, 0, dims.Lambda, "λ");
    scheme.Angle(oo, 34, 0, dims.Fi0, "φ0");
    scheme.Dimension(oo, pp, 16, "L1");
    if (pose.LeverDefined) {
        // L2 and L22 both start at A along the same line, so they take opposite sides of the
        // lever.
        scheme.Dimension(aa, map(pose.B), 16, "L2");
        scheme.Dimension(aa, map(s), -16, "L22");
    }
    if (pose.Assembled)
        scheme.Dimension(map(pose.B), map(pose.C), 16, "L3");

    // The motion the course analyses name: the crank's omega1 (counterclockwise), the lever's
    // omega3, the block's sliding v_rel along the slot and the Coriolis acceleration across it,
    // as they are at phi0.
    scheme.Angle(oo, 20, dims.Fi0 + 0.35, 1.1, "ω1");
    if (pose.LeverDefined) {
        // Only signs and directions are taken from the result, and the arrows have a fixed length,
        // so their size says nothing about magnitudes.
        const TLinkKinematics k = LinkKinematicsAt(dims, dims.Fi0, 60, TLengthUnit::Metre);
        // A lever at rest counts as turning counterclockwise.
        const double turn = k.Lever.Omega < 0 ? -1 : 1;
        scheme.Angle(aa, 26, pose.Theta + turn * 0.35, turn * 1.1, "ω3");
        // The slot's direction from A towards S, with y flipped for the screen. A negative v_rel
        // turns the arrow back towards A.
        const QPointF slot(std::cos(pose.Theta), -std::sin(pose.Theta));
        scheme.Vector(pp, slot * (k.VRel < 0 ? -1.0 : 1.0), 40, "v_rel", KinematicColour);
        scheme.Vector(pp, QPointF(k.ACorVec.x, -k.ACorVec.y), 40, "a_cor", KinematicColour);
    }

    // The points' names, set off from the joints.
    const QPointF off(14, -14);
    scheme.Label(oo + QPointF(-20, -8), "O");
    scheme.Label(aa + off, "A");
    scheme.Label(pp + off, "P");
    if (pose.LeverDefined) {
        scheme.Label(map(pose.B) + off, "B");
        scheme.Label(map(s) + off, "S");
    }
    // Without an assembled pose there is no C to name, and a line at the bottom edge tells why the
    // slider is absent.
    if (pose.Assembled)
        scheme.Label(map(pose.C) + QPointF(0, -26), "C");
    else
        scheme.Label(QPointF(area.center().x(), area.bottom() - 12),
                     "Шатун L3 не достаёт до направляющей: ползуна нет");

    painter.restore();
    return scheme.TakeLabels();
}

// The text is fixed and not built from the fields or the drawing. A field renamed in the window,
// or a symbol changed in the scheme, has to be changed here by hand.
QString MechanismHelpHtml() {
    return Html(
        "<h3>Механизм</h3>"
        "<p>Кривошип OP длиной L1 вращается вокруг неподвижного центра O. Его палец P скользит "
        "в прорези кулисы, которая качается вокруг неподвижной опоры A. На кулисе на расстоянии "
        "L2 от A шарнир B шатуна; шатун BC длиной L3 двигает ползун C по прямой направляющей, "
        "наклонённой под углом λ к оси x и пересекающей ось y в точке (0, d). Кулиса рисуется "
        "длиной L22, до точки S. Все размеры в условных единицах модели; на картинке единица "
        "занимает «Масштаб» пикселей. Схема слева показывает механизм при угле кривошипа "
        "φ0.</p>"
        "<h3>Скорости и ускорения</h3>"
        "<p>Оси модели: y вверх, углы против часовой стрелки от оси x. Кривошип вращается в "
        "сторону роста φ с постоянной угловой скоростью ω1 = 2πn/60 (n — об/мин). Звенья: 1 — "
        "кривошип OP, 2 — камень в точке P, скользящий в прорези кулисы, 3 — кулиса (опора A), "
        "4 — шатун BC, 5 — ползун C. ω3 и ε3 — угловая скорость и ускорение кулисы, ω4 и ε4 — "
        "шатуна (против часовой стрелки положительно). v_rel — скорость скольжения камня вдоль "
        "прорези (положительна, когда P удаляется от A), a_rel — её ускорение, a_cor = 2·ω3·v_rel "
        "— ускорение Кориолиса: вектор v_rel, повёрнутый на 90° в сторону вращения кулисы. "
        "Центры масс: S1 — середина OP, S3 — середина AS, S4 — середина BC. Одна единица длины "
        "модели — 1 м, 1 дм, 1 см или 1 мм (выбирается в окнах анализа); все результаты в СИ. "
        "На схеме ω1, ω3, v_rel и a_cor показаны при угле φ0.</p>"
        "<h3>Поля окна</h3>"
        "<table border='1' cellspacing='0' cellpadding='3'>"
        "<tr><th>Поле</th><th>Что задаёт</th><th>Единица</th></tr>"
        "<tr><td>Частота( в миллисекундах)</td><td>промежуток между шагами при запуске "
        "(интервал таймера)</td><td>мс</td></tr>"
        "<tr><td>Число точек за период 2 Пи</td><td>на сколько частей делится оборот "
        "кривошипа</td><td>шт.</td></tr>"
        "<tr><td>Количество периодов в полоске</td><td>сколько оборотов кривошипа умещает "
        "полоска прокрутки</td><td>шт.</td></tr>"
        "<tr><td>Скорость(точек за шаг)</td><td>на сколько точек продвигается кривошип за шаг: "
        "фаза растёт на Скорость / Число точек радиан за шаг</td><td>шт.</td></tr>"
        "<tr><td>Масштаб</td><td>сколько пикселей картинки в единице длины</td>"
        "<td>пикс./ед.</td></tr>"
        "<tr><td>a</td><td>опора кулисы A по оси x от центра кривошипа O</td><td>ед.</td></tr>"
        "<tr><td>b</td><td>опора кулисы A по оси y от центра кривошипа O</td><td>ед.</td></tr>"
        "<tr><td>d</td><td>где направляющая ползуна пересекает ось y</td><td>ед.</td></tr>"
        "<tr><td>Lambda град</td><td>наклон направляющей к оси x (λ)</td><td>град.</td></tr>"
        "<tr><td>Fi 0 град</td><td>начальный угол кривошипа (φ0)</td><td>град.</td></tr>"
        "<tr><td>L1</td><td>длина кривошипа OP</td><td>ед.</td></tr>"
        "<tr><td>L2</td><td>длина кулисы от опоры A до шарнира шатуна B</td><td>ед.</td></tr>"
        "<tr><td>L3</td><td>длина шатуна BC</td><td>ед.</td></tr>"
        "<tr><td>Длина палки L2</td><td>(L22) длина, которой кулиса рисуется, от A до S</td>"
        "<td>ед.</td></tr>"
        "<tr><td>CB1</td><td>отмечен — каждый шаг рисуется на чистой картинке; не отмечен — "
        "прежние положения остаются (след)</td><td></td></tr>"
        "</table>"
        "<h3>Строка состояния</h3>"
        "<ul>"
        "<li><b>Fi=</b> угол кривошипа нарисованного положения в радианах, вместе с начальным "
        "углом Fi 0: фаза после шага плюс Fi 0 (после первого шага 1,447 = 0,4 + 60° в "
        "радианах).</li>"
        "<li><b>psi0=</b> опорный угол кулисы в радианах; запоминается на первом шаге и "
        "дальше не меняется, даже если размеры изменить.</li>"
        "<li><b>eps</b> (без знака равенства) угол шатуна в радианах, <i>делённый на "
        "Масштаб</i>. Это не сам угол: чтобы получить угол, умножьте число на Масштаб. Когда "
        "шатун не достаёт до направляющей, здесь NAN.</li>"
        "<li><b>Bx=</b>, <b>By=</b> координаты шарнира B в единицах модели.</li>"
        "</ul>"
        "<h3>Управление</h3>"
        "<ul>"
        "<li><b>По шагам</b> делает один шаг: читает поля, продвигает фазу, решает механизм, "
        "пишет строку состояния, двигает полоску и рисует.</li>"
        "<li><b>Запустить</b> повторяет шаги с промежутком из поля «Частота( в "
        "миллисекундах)»; <b>Остановить</b> прекращает.</li>"
        "<li><b>Полоска</b> под картинкой охватывает «Количество периодов в полоске» оборотов; "
        "перетаскивая её, ставите кривошип в любую фазу этих оборотов, и сразу делается "
        "шаг.</li>"
        "<li>Если поле нельзя прочесть как число, шаг сообщает об ошибке и ничего не "
        "рисует.</li>"
        "<li>При снятом CB1 картинка не стирается, и положения механизма накладываются друг на "
        "друга — так виден след движения.</li>"
        "</ul>");
}

std::string AboutText() {
    return "<h3>richag " RICHAG_VERSION "</h3>"
           "<p>Учебная программа по теории механизмов: кривошип, качающаяся кулиса, шатун и "
           "ползун на наклонной направляющей — шаг за шагом, в движении, с графиками, "
           "характеристиками и планом положений.</p>"
           "<p>Версия " RICHAG_VERSION ".</p>"
           "<p>Лицензия MIT.</p>"
           "<p>Руководства для преподавателя и студента (guide.ru.md — по-русски, guide.en.md — "
           "по-английски) установлены в share/doc/richag (в пакете Debian — "
           "/usr/share/doc/richag), а в исходных текстах лежат в папке docs/.</p>";
}

void ShowAbout() {
    Dialogs().ShowAbout("О программе", AboutText());
}

// The scheme over the whole widget, or nothing but white when a field is bad.
class TSchemeCanvas : public QWidget {
public:
    // The canvas is a child of the window it refers to, so the reference holds while it paints. At
    // the minimum size 208 by 168 pixels remain inside the margins of the map.
    explicit TSchemeCanvas(THelpWindow& window) : window_(window) { setMinimumSize(320, 280); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Cleared before the check, so that a bad field leaves no labels of an earlier picture
        // behind.
        window_.labels_.clear();
        if (window_.Dims())
            window_.labels_ = DrawMechanismScheme(painter, QRectF(rect()), *window_.Dims());
    }

private:
    THelpWindow& window_;
};

THelpWindow::THelpWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle("Схема механизма");
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    message_ = new QLabel;
    message_->setWordWrap(true);
    leftLayout->addWidget(message_);
    drawing_ = new TSchemeCanvas(*this);
    leftLayout->addWidget(drawing_, 1);
    splitter->addWidget(left);
    text_ = new QTextBrowser;
    text_->setHtml(MechanismHelpHtml());
    splitter->addWidget(text_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter);
    resize(1100, 680);
    // Serves both the first filling and later changes. The update call only schedules a repaint;
    // the dimensions are read when the paint event comes.
    const auto show = [this] {
        message_->setText(QString::fromStdString(Followed().Message()));
        drawing_->update();
    };
    show();
    // Changes that do not touch the texts are ignored: the scheme stands at Fi0 and depends on
    // neither the current crank angle nor the length unit.
    ObserveInput([show](unsigned changes) {
        if (changes & TextsChanged)
            show();
    });
}

QString THelpWindow::Message() const {
    return message_->text();
}
