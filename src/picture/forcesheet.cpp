/*
 * Draws the forces in one position of a mechanism as six panels, three columns by two rows.
 * DrawForceSheet builds a list of named arrows for each link group and gives the same list to
 * DrawGroup, which shows the forces at their points, and to DrawPolygon, which chains them head to
 * tail; the last column holds the crank and the lever. Each panel draws its lines first, telling a
 * TPanelLabels what to keep off, and then places its labels together. What was placed is returned
 * as a TSheetPanel and collected in the layout. Forces are in newtons with y up, so y is negated
 * on the way to the painter.
 */
#include "picture/forcesheet.h"

#include "analysis/scales.h"
#include "core/present.h"
#include "picture/dxf.h"
#include "picture/imagefiles.h"
#include "picture/labelplacer.h"
#include "picture/presenttext.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Millimetres per pixel at the screen's 96 dots an inch: the scales are written per millimetre
// of the printed sheet.
constexpr double MmPerPixel = 25.4 / 96;

// The colour tells the kind of force in every panel: green for weights and the useful resistance,
// orange for inertia forces, blue for reactions.
const QColor GivenColour(0, 110, 0);
const QColor InertiaColour(200, 90, 0);
const QColor ReactionColour(0, 60, 190);
const QColor LinkColour(40, 40, 40);

// A named force at a point, in a colour.
// The inertia force of link n and the useful resistance, as the sheet names them.
QString InertiaName(std::size_t n) {
    return QCoreApplication::translate("ForceSheet", "Fи%1").arg(n);
}
QString ResistanceName() {
    return QCoreApplication::translate("ForceSheet", "Fпс");
}

// At is a model position in the group panels and a point of the turned velocity plan on the lever;
// the polygon ignores it and uses only F.
struct TArrow {
    QString Name;
    TVec2 At;
    TVec2 F;
    QColor Colour;
};

// Model coordinates (m, y up) fitted into a panel.
class TFit {
public:
    // Takes the bounding box of the points, which must not be empty: with none the centre would be
    // NaN. The lower bound on width and height keeps points on one horizontal or vertical line, or
    // a single point, from dividing by zero.
    TFit(const QRectF& panel, const std::vector<TVec2>& points) : panel_(panel) {
        double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (const TVec2& p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        const double w = std::max(right - left, 1e-9);
        const double h = std::max(top - bottom, 1e-9);
        // One scale for both axes keeps angles true. A box of 2 by 0.5 in a panel of 200 by 100
        // pixels gives min(100, 200), so 100 pixels a unit.
        scale_ = std::min(panel.width() / w, panel.height() / h);
        centre_ = {(left + right) / 2, (bottom + top) / 2};
    }
    QPointF operator()(TVec2 p) const {
        return {panel_.center().x() + (p.x - centre_.x) * scale_,
                panel_.center().y() - (p.y - centre_.y) * scale_};
    }

private:
    QRectF panel_;
    double scale_ = 1;
    TVec2 centre_;
};

// Fills a triangle with its tip at the end point, in the colour of the current pen, so the pen
// must be set first. A vector of no length has no direction and gets no head.
void ArrowHead(QPainter& painter, QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // The head takes at most half the vector: one of 10 pixels gets a head of 5, and from 18
    // pixels on the head stays at 9.
    const double size = std::min(9.0, len / 2);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - u * size + n * size * 0.35);
    head.lineTo(to - u * size - n * size * 0.35);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

void DrawVector(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    const TDrawnAs vector(painter, EDrawn::Vectors);
    painter.setPen(QPen(colour, 1.6));
    painter.drawLine(from, to);
    ArrowHead(painter, from, to);
}

// The labels of one panel: gathered while the panel is drawn, then placed together so that none
// overlaps another and all keep within the panel's free part (below its title, above its scale),
// off the joints and arrowheads where they can.
class TPanelLabels {
public:
    // The metrics are taken from the painter's font at this moment, so the font must be set before
    // and stay the same until Draw, or the measured boxes will not fit the text.
    TPanelLabels(QPainter& painter, const QRectF& frame, const QRectF& bounds)
        : painter_(painter), metrics_(painter.font()), bounds_(bounds),
          placer_(3, 0.8 * metrics_.height(), 1) {
        panel_.Frame = frame;
    }
    void Avoid(QPointF at, double radius) { placer_.Avoid(Around(at, radius)); }
    // A drawn line: labels keep off it where they can.
    void Avoid(QPointF from, QPointF to) {
        // The line is covered by small circles no more than 4 pixels apart. A line of 10 pixels
        // gives int(2.5) + 1 = 3 steps and four circles; a line of no length still gives one step,
        // so the division below is never by zero.
        const int steps = int(std::hypot(to.x() - from.x(), to.y() - from.y()) / 4) + 1;
        for (int i = 0; i <= steps; ++i)
            Avoid(from + (to - from) * (double(i) / steps), 1.5);
    }
    // Only queues the label. Placement waits for Draw, so obstacles reported after this call still
    // count.
    void Add(const QString& text, QPointF anchor, const QColor& colour) {
        if (!text.isEmpty())
            wanted_.push_back({text, anchor, colour});
    }
    // Places and writes the labels in the order they were added.
    TSheetPanel Draw() {
        for (const TWanted& want : wanted_) {
            TSheetLabel label;
            label.Text = want.Text;
            label.Anchor = want.Anchor;
            const QSizeF size(metrics_.horizontalAdvance(want.Text) + 2, metrics_.height());
            const TLabelPlacer::TSpot spot = placer_.Place(want.Anchor, size, bounds_);
            label.Rect = spot.Rect;
            label.Leader = spot.Away;
            if (label.Leader) {
                // Clamping the anchor to the label's box gives the box's nearest point, where the
                // leader ends. For a box from (10, 20) to (50, 33) and an anchor at (5, 25) that
                // is (10, 25).
                const QPointF near(
                    std::clamp(label.Anchor.x(), label.Rect.left(), label.Rect.right()),
                    std::clamp(label.Anchor.y(), label.Rect.top(), label.Rect.bottom()));
                const TDrawnAs leader(painter_, EDrawn::Dimensions);
                painter_.setPen(QPen(want.Colour, 0.6));
                painter_.drawLine(label.Anchor, near);
            }
            painter_.setPen(want.Colour);
            DrawText(painter_, label.Rect, Qt::AlignCenter, label.Text);
            panel_.Labels.push_back(label);
        }
        return panel_;
    }

private:
    struct TWanted {
        QString Text;
        QPointF Anchor;
        QColor Colour;
    };
    // The order of these members matters: placer_ is built from the height in metrics_, and
    // members are initialised in the order they are declared. The painter is held by reference and
    // must outlive this object.
    QPainter& painter_;
    QFontMetricsF metrics_;
    QRectF bounds_;
    TLabelPlacer placer_;
    std::vector<TWanted> wanted_;
    TSheetPanel panel_;
};

// The heights of a panel's title line and of its scale line at the bottom.
constexpr double TitleHeight = 16;
constexpr double ScaleHeight = 16;

// The part of a panel between its title and its lines of text at the bottom (one or two), where
// the drawing and its labels go.
QRectF FreeOf(const QRectF& panel, int bottomLines) {
    return panel.adjusted(0, TitleHeight + 2, 0, -bottomLines * (ScaleHeight + 2));
}

// The newtons per pixel that draw the largest force `largest` pixels long at most, rounded up to
// a round number of newtons per millimetre; returns N/mm.
double ForceScale(const std::vector<TArrow>& arrows, double longest) {
    // With a largest force of 900 N and 60 pixels, which is 15.9 mm, at least 56.7 N/mm is needed
    // and RoundScale gives 100, so the arrow is 9 mm long. If all forces are zero, RoundScale
    // falls back to 1.
    double largest = 0;
    for (const TArrow& a : arrows)
        largest = std::max(largest, Length(a.F));
    return RoundScale(largest / (longest * MmPerPixel));
}

// The newtons per millimetre, `perMm` or a rounder larger one, at which every arrow from its
// point ends inside `free` (over a panel's line of text no arrow passes). A point at the very
// edge does not shrink the arrows below a quarter of their length.
double KeptInside(double perMm, const std::vector<std::pair<QPointF, TVec2>>& arrows,
                  const QRectF& free) {
    // Works in pixels per newton, where a smaller number means shorter arrows; each arrow may only
    // lower it.
    const double wanted = 1 / (perMm * MmPerPixel);
    double pixelsPerNewton = wanted;
    for (const auto& [from, force] : arrows) {
        // A point outside the free part has no room to measure, so it puts no limit on the scale.
        if (!free.contains(from))
            continue;
        const double dx = force.x, dy = -force.y;
        // Room and along have the same sign, so their ratio is the pixels per newton at which the
        // arrow just touches that edge. At 2 N/mm (1.89 pixels per newton) a force of 50 N with 80
        // pixels of room lowers it to 1.6, and the result rounds to 5 N/mm. A limit below a
        // quarter of the wanted value is ignored, and that arrow may cross the edge.
        const auto limit = [&](double room, double along) {
            if (along != 0 && room / along > 0.25 * wanted)
                pixelsPerNewton = std::min(pixelsPerNewton, room / along);
        };
        limit(dx > 0 ? free.right() - from.x() : free.left() - from.x(), dx);
        limit(dy > 0 ? free.bottom() - from.y() : free.top() - from.y(), dy);
    }
    // Rounding goes up in N/mm, which only shortens the arrows, so the limits found above still
    // hold.
    return pixelsPerNewton < wanted ? RoundScale(1 / (pixelsPerNewton * MmPerPixel)) : perMm;
}

void Title(QPainter& painter, const QRectF& panel, const QString& text) {
    painter.setPen(Qt::black);
    // The height must agree with TitleHeight, from which FreeOf works out where labels may begin.
    painter.drawText(QRectF(panel.left(), panel.top(), panel.width(), 16),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The links of a group and its forces as arrows from their points.
TSheetPanel DrawGroup(QPainter& painter, const QRectF& panel, const QString& title,
                      const std::vector<std::pair<TVec2, TVec2>>& bars,
                      const std::vector<TVec2>& joints, const std::vector<TArrow>& arrows,
                      char separator) {
    // Draws bars, then joints over them, then arrows, and the labels last, when all obstacles are
    // known.
    Title(painter, panel, title);
    TPanelLabels labels(painter, panel, FreeOf(panel, 1));
    // The links in the middle, room around them for the arrows.
    const QRectF inner = panel.adjusted(0.25 * panel.width(), 20 + 0.22 * panel.height(),
                                        -0.25 * panel.width(), -0.22 * panel.height());
    // The fit is made from the joints and bar ends alone; the points of the forces take no part in
    // it, and neither do the arrows' lengths.
    std::vector<TVec2> points = joints;
    for (const auto& [a, b] : bars) {
        points.push_back(a);
        points.push_back(b);
    }
    const TFit fit(inner, points);
    // Held in an optional so that reset can end the tag after the joints, before DrawVector tags
    // the arrows as vectors.
    std::optional<TDrawnAs> links(std::in_place, painter, EDrawn::Links);
    painter.setPen(QPen(LinkColour, 3, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [a, b] : bars) {
        painter.drawLine(fit(a), fit(b));
        labels.Avoid(fit(a), fit(b));
    }
    // The white fill hides the bar ends inside the joint circles. The brush is cleared again below
    // so that later shapes are not filled.
    painter.setBrush(Qt::white);
    painter.setPen(QPen(LinkColour, 1.5));
    for (const TVec2& j : joints) {
        painter.drawEllipse(fit(j), 3.5, 3.5);
        labels.Avoid(fit(j), 4.5);
    }
    painter.setBrush(Qt::NoBrush);
    links.reset();
    const double longest = std::min(panel.width(), panel.height()) * 0.22;
    std::vector<std::pair<QPointF, TVec2>> from;
    for (const TArrow& a : arrows)
        from.emplace_back(fit(a.At), a.F);
    // The scale is chosen in two steps: first so that the largest force has a suitable length,
    // then coarser if an arrow would leave the free part.
    const double perMm = KeptInside(ForceScale(arrows, longest), from, FreeOf(panel, 1));
    const double pixelsPerNewton = 1 / (perMm * MmPerPixel);
    // The pointers refer to the caller's vector, which does not change while the panel is drawn.
    std::vector<std::pair<QPointF, const TArrow*>> tips;
    std::vector<QLineF> drawn;
    for (const TArrow& a : arrows) {
        // An arrow under half a pixel is left out altogether: it gets no label and no entry in
        // Arrows, so Arrows may be shorter than the list of forces.
        if (Length(a.F) * pixelsPerNewton < 0.5)
            continue;
        const QPointF from = fit(a.At);
        const QPointF to = from + QPointF(a.F.x, -a.F.y) * pixelsPerNewton;
        DrawVector(painter, from, to, a.Colour);
        tips.emplace_back(to, &a);
        drawn.emplace_back(from, to);
        labels.Avoid(from, to);
    }
    for (const auto& [to, a] : tips)
        labels.Add(a->Name, to, a->Colour);
    TSheetPanel placed = labels.Draw();
    placed.Arrows = drawn;
    painter.setPen(Qt::black);
    // The last argument makes Qt store the rectangle the text took, which goes into the panel's
    // record.
    painter.drawText(QRectF(panel.left(), panel.bottom() - ScaleHeight, panel.width(), ScaleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("ForceSheet", "μF = %1 Н/мм")
                         .arg(PresentText(perMm, TUse::Sheet, separator)),
                     &placed.Note);
    return placed;
}

// The force polygon: the group's forces head to tail from one point; it closes. Each side is
// named at its middle, and listed at the panel's right with its value and its length in mm. The
// polygon is drawn at mu_F given, else at the round value of the course's series that fits.
TSheetPanel DrawPolygon(QPainter& painter, const QRectF& panel, const QString& title,
                        const std::vector<TArrow>& arrows, char separator,
                        std::optional<double> given) {
    Title(painter, panel, title);
    const QFontMetricsF metrics(painter.font());
    // Used both to measure the column and to write it, so the width always matches the text.
    const auto newtons = [&](const TArrow& a) {
        return QCoreApplication::translate("ForceSheet", "%1 Н")
            .arg(PresentText(Length(a.F), TUse::Sheet, separator));
    };
    double nameWidth = 0, valueWidth = 0;
    for (const TArrow& a : arrows) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(a.Name));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(newtons(a)));
    }
    // The column of lengths is measured on a sample with four digits before the point, not on the
    // real values, as the scale is not known yet.
    const double mmWidth =
        metrics.horizontalAdvance(QCoreApplication::translate("ForceSheet", "%1 мм").arg("0000.0"));
    // The 16 is the sum of the gaps used below: 8 before the names and 4 before each of the other
    // two columns, so the list ends exactly at the panel's right edge.
    const double listWidth = nameWidth + valueWidth + mmWidth + 16;
    const QRectF free = FreeOf(panel, 1).adjusted(0, 0, -listWidth, 0);
    TPanelLabels labels(painter, panel, free);
    std::vector<TVec2> tips = {{0, 0}};
    // Side i runs from tips[i] to tips[i + 1], so there is one tip more than forces. Forces (3,
    // 0), (0, 4) and (-3, -4) give the tips (0, 0), (3, 0), (3, 4) and (0, 0) again, a closed
    // triangle.
    for (const TArrow& a : arrows)
        tips.push_back({tips.back().x + a.F.x, tips.back().y + a.F.y});
    // The larger side of the polygon's bounding box, 4 in that triangle.
    double span = 0;
    for (const TVec2& t : tips)
        for (const TVec2& u : tips)
            span = std::max(span, std::max(std::fabs(t.x - u.x), std::fabs(t.y - u.y)));
    const QRectF inner = panel.adjusted(20, 30, -30 - listWidth, -24);
    // A given scale is taken as it is, without a test that the polygon fits. Otherwise the span is
    // divided by the shorter side in millimetres: 400 N over 189 pixels, or 50 mm, asks
    // CourseScale for about 8 N/mm. The bounds keep the quotient positive when all forces are zero
    // or the list leaves no width.
    const double perMm =
        given ? *given
              : CourseScale(std::max(span, 1e-12) /
                            (std::max(1.0, std::min(inner.width(), inner.height())) * MmPerPixel));
    const double k = 1 / (perMm * MmPerPixel);
    double left = INFINITY, top = -INFINITY;
    for (const TVec2& t : tips) {
        left = std::min(left, t.x);
        top = std::max(top, t.y);
    }
    // Puts the leftmost tip on the left edge of inner and the highest on its top edge.
    const auto at = [&](TVec2 t) {
        return QPointF(inner.left() + (t.x - left) * k, inner.top() + (top - t.y) * k);
    };
    std::vector<QLineF> drawn;
    painter.save();
    // The clip keeps a polygon drawn at a given scale out of the list and the title. It is lifted
    // before the labels, which TPanelLabels keeps within bounds itself.
    painter.setClipRect(free);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // A skipped side still counts in tips, so the next one starts at the right place. The list
        // below names it all the same.
        if (Length(arrows[i].F) * k < 0.5)
            continue;
        DrawVector(painter, at(tips[i]), at(tips[i + 1]), arrows[i].Colour);
        drawn.emplace_back(at(tips[i]), at(tips[i + 1]));
        labels.Avoid(at(tips[i]), at(tips[i + 1]));
        labels.Add(arrows[i].Name, (at(tips[i]) + at(tips[i + 1])) / 2, arrows[i].Colour);
    }
    painter.restore();
    TSheetPanel placed = labels.Draw();
    placed.Arrows = drawn;
    // The list: each force's name, its value and its length on the polygon, as the student
    // measures it.
    const double x = panel.right() - listWidth + 8;
    double y = panel.top() + TitleHeight + 4;
    for (const TArrow& a : arrows) {
        const double line = metrics.height();
        painter.setPen(a.Colour);
        painter.drawText(QRectF(x, y, nameWidth, line), Qt::AlignLeft | Qt::AlignVCenter, a.Name);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + nameWidth + 4, y, valueWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, newtons(a));
        // Newtons divided by newtons per millimetre: 250 N at 10 N/mm reads 25.0 mm.
        const QString mm =
            QCoreApplication::translate("ForceSheet", "%1 мм")
                .arg(QString::fromStdString(PresentFixed(Length(a.F) / perMm, 1, separator)));
        // Adds an empty rectangle to Lengths and lets Qt fill it with the place of the text. The
        // address is used at once, before another emplace_back can move the elements. Lengths thus
        // has one entry per force, in the order of the list.
        painter.drawText(QRectF(x + nameWidth + valueWidth + 8, y, mmWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, mm, &placed.Lengths.emplace_back());
        y += line;
    }
    placed.Scale = perMm;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(panel.left(), panel.bottom() - ScaleHeight, panel.width(), ScaleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("ForceSheet", "μF = %1 Н/мм")
                         .arg(PresentText(perMm, TUse::Sheet, separator)),
                     &placed.Note);
    return placed;
}

// The Zhukovsky lever: the plan of velocities turned through 90 degrees, the given and inertia
// forces at the images of their points.
TSheetPanel DrawLever(QPainter& painter, const QRectF& panel, const TForceDetail& f,
                      char separator) {
    const TLinkKinematics& k = f.Kin;
    Title(painter, panel, QCoreApplication::translate("ForceSheet", "Рычаг Жуковского"));
    // The moments' line at the bottom may take two lines.
    TPanelLabels labels(painter, panel, FreeOf(panel, 2));
    const TVec2 pole{0, 0};
    // Each image is the velocity of its point, turned and laid off from the pole, so a point at
    // rest falls on the pole itself.
    const TVec2 p1 = Turned(k.P.Vel), p3 = Turned(k.P3.Vel), b = Turned(k.B.Vel),
                c = Turned(k.C.Vel), s = Turned(k.S.Vel);
    // The centres S1, S3 and S4 are on no line of the lever, but forces act at their images, so
    // they have to take part in the fit.
    const std::vector<TVec2> images = {
        pole, p1, p3, b, c, s, Turned(k.S1.Vel), Turned(k.S3.Vel), Turned(k.S4.Vel)};
    const QRectF inner = panel.adjusted(panel.width() * 0.2, 30 + panel.height() * 0.1,
                                        -panel.width() * 0.2, -panel.height() * 0.2);
    const TFit fit(inner, images);
    {
        const TDrawnAs lever(painter, EDrawn::Links);
        painter.setPen(QPen(LinkColour, 1.5));
        const std::pair<TVec2, TVec2> lines[] = {
            {pole, p1}, {pole, s}, {pole, c}, {b, c}, {p3, p1}};
        for (const auto& [from, to] : lines) {
            painter.drawLine(fit(from), fit(to));
            labels.Avoid(fit(from), fit(to));
        }
    }
    const std::pair<TVec2, const char*> names[] = {{pole, "p"}, {p1, "p1"}, {p3, "p3"},
                                                   {b, "b"},    {c, "c"},   {s, "s"}};
    for (const auto& [at, name] : names) {
        labels.Add(name, fit(at), Qt::black);
        labels.Avoid(fit(at), 2);
    }

    std::vector<TArrow> arrows;
    // Indexed by link like Gravity and Inertia, from zero: the forces of link 2 act at p1 and
    // those of link 5 at c.
    const std::array<TVec2, 5> centres = {Turned(k.S1.Vel), p1, Turned(k.S3.Vel), Turned(k.S4.Vel),
                                          c};
    for (std::size_t i = 0; i < 5; ++i) {
        arrows.push_back({QString("G%1").arg(i + 1), centres[i], f.Gravity[i], GivenColour});
        arrows.push_back({InertiaName(i + 1), centres[i], f.Inertia[i], InertiaColour});
    }
    arrows.push_back({ResistanceName(), c, f.Resistance, GivenColour});
    const double longest = std::min(panel.width(), panel.height()) * 0.25;
    std::vector<std::pair<QPointF, TVec2>> from;
    for (const TArrow& a : arrows)
        from.emplace_back(fit(a.At), a.F);
    // The same two steps as in DrawGroup, but with two lines of text kept free at the bottom.
    const double perMm = KeptInside(ForceScale(arrows, longest), from, FreeOf(panel, 2));
    const double pixelsPerNewton = 1 / (perMm * MmPerPixel);
    std::vector<QLineF> drawn;
    for (const TArrow& a : arrows) {
        if (Length(a.F) * pixelsPerNewton < 0.5)
            continue;
        const QPointF from = fit(a.At);
        const QPointF to = from + QPointF(a.F.x, -a.F.y) * pixelsPerNewton;
        DrawVector(painter, from, to, a.Colour);
        drawn.emplace_back(from, to);
        labels.Avoid(from, to);
        labels.Add(a.Name, to, a.Colour);
    }
    TSheetPanel placed = labels.Draw();
    placed.Arrows = drawn;
    painter.setPen(Qt::black);
    // Text aligned to the bottom of 34 pixels stays within the 36 that FreeOf leaves for two
    // lines. It sets the balancing moment from the groups beside the one from the lever, so the
    // reader can compare them; both come ready in f.
    painter.drawText(QRectF(panel.left(), panel.bottom() - 34, panel.width(), 34),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                     QCoreApplication::translate(
                         "ForceSheet", "Мур = %1 Н·м (группы), %2 Н·м (рычаг); μF = %3 Н/мм")
                         .arg(PresentText(f.Mb, TUse::Sheet, separator),
                              PresentText(f.MbZhukovsky, TUse::Sheet, separator),
                              PresentText(perMm, TUse::Sheet, separator)),
                     &placed.Note);
    return placed;
}

} // namespace

double RoundScale(double atLeast) {
    // The negated comparison also catches NaN. Zero, negative and infinite values give 1 too, so
    // callers may divide by the result.
    if (!(atLeast > 0) || !std::isfinite(atLeast))
        return 1;
    // The power of ten at or below the value: 37 gives 10, and the steps 10, 20 and 50 are tried
    // until 50 is enough; 0.3 gives 0.1 and ends at 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(atLeast)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= atLeast * (1 - 1e-12))
            return step * power;
    return 10 * power;
}

// Panels are added column by column, group above polygon, so indices 0 and 1 are group 4-5, 2 and
// 3 group 2-3, 4 the crank and 5 the lever. The given forceScale reaches the two polygons only;
// the other panels choose their own scale.
TForceSheetLayout DrawForceSheet(QPainter& painter, const QRectF& target, const TForceDetail& f,
                                 char separator, std::optional<double> forceScale) {
    TForceSheetLayout layout;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The font is set before any panel, since every panel measures its labels with the painter's
    // font.
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const TLinkKinematics& k = f.Kin;
    // Without an assembled mechanism there are no positions to draw: the layout comes back with no
    // panels, and the painter is restored on this path too.
    if (!k.Assembled) {
        painter.setPen(Qt::black);
        DrawText(
            painter, target, Qt::AlignCenter,
            QCoreApplication::translate("ForceSheet", "Механизм в этом положении не собирается"));
        painter.restore();
        return layout;
    }
    const double w = target.width() / 3;
    const double h = target.height() / 2;
    // A target of 900 by 600 has cells of 300 by 300 and panels of 288 by 292 after the gaps.
    const auto panel = [&](int column, int row) {
        return QRectF(target.left() + column * w, target.top() + row * h, w, h)
            .adjusted(6, 4, -6, -4);
    };
    // The weight and inertia force of one link at their common point. The index counts from zero
    // and the names from one, so index 3 goes with G4.
    const auto given = [&](std::size_t i, const char* g, const QString& inertia) {
        return std::vector<TArrow>{{g, f.At[i], f.Gravity[i], GivenColour},
                                   {inertia, f.At[i], f.Inertia[i], InertiaColour}};
    };

    // Group 4-5.
    std::vector<TArrow> rod = {{"R34", k.B.Pos, f.R34, ReactionColour}};
    for (const TArrow& a : given(3, "G4", InertiaName(4)))
        rod.push_back(a);
    for (const TArrow& a : given(4, "G5", InertiaName(5)))
        rod.push_back(a);
    rod.push_back({ResistanceName(), k.C.Pos, f.Resistance, GivenColour});
    rod.push_back({"R05", k.C.Pos, f.R05, ReactionColour});
    layout.Panels.push_back(
        DrawGroup(painter, panel(0, 0),
                  QCoreApplication::translate("ForceSheet", "Группа 4-5 (шатун и ползун)"),
                  {{k.B.Pos, k.C.Pos}}, {k.B.Pos, k.C.Pos}, rod, separator));
    layout.Panels.push_back(DrawPolygon(
        painter, panel(0, 1), QCoreApplication::translate("ForceSheet", "План сил группы 4-5"), rod,
        separator, forceScale));

    // Group 2-3.
    std::vector<TArrow> lever = {{"R43", k.B.Pos, -f.R34, ReactionColour}};
    for (const TArrow& a : given(2, "G3", InertiaName(3)))
        lever.push_back(a);
    for (const TArrow& a : given(1, "G2", InertiaName(2)))
        lever.push_back(a);
    lever.push_back({"R12", k.P.Pos, f.R12, ReactionColour});
    lever.push_back({"R03", k.A.Pos, f.R03, ReactionColour});
    layout.Panels.push_back(
        DrawGroup(painter, panel(1, 0),
                  QCoreApplication::translate("ForceSheet", "Группа 2-3 (камень и кулиса)"),
                  {{k.A.Pos, k.S.Pos}}, {k.A.Pos, k.P.Pos, k.B.Pos}, lever, separator));
    layout.Panels.push_back(DrawPolygon(
        painter, panel(1, 1), QCoreApplication::translate("ForceSheet", "План сил группы 2-3"),
        lever, separator, forceScale));

    // The crank with the balancing moment.
    std::vector<TArrow> crank = {{"R21", k.P.Pos, -f.R12, ReactionColour}};
    for (const TArrow& a : given(0, "G1", InertiaName(1)))
        crank.push_back(a);
    crank.push_back({"R01", k.O.Pos, f.R01, ReactionColour});
    layout.Panels.push_back(
        DrawGroup(painter, panel(2, 0),
                  QCoreApplication::translate("ForceSheet", "Кривошип, Мур = %1 Н·м")
                      .arg(PresentText(f.Mb, TUse::Sheet, separator)),
                  {{k.O.Pos, k.P.Pos}}, {k.O.Pos, k.P.Pos}, crank, separator));
    layout.Panels.push_back(DrawLever(painter, panel(2, 1), f, separator));
    painter.restore();
    return layout;
}

QByteArray DrawingPng(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must end before the image is encoded, hence the scope.
        QPainter painter(&image);
        draw(painter);
    }
    return PngBytes(image);
}

QByteArray DrawingSvg(QSize size, const std::string& title,
                      const std::function<void(QPainter&)>& draw) {
    // No ground is filled here, while DrawingPng starts from white.
    return SvgBytes(size, title, draw);
}
