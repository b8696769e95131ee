/*
 * Draws a one-page sheet laid out in millimetres: a plan of velocities, a plan of accelerations
 * and a table of values, all from one BuildMotionPlans call. DrawMotionPlans fits the page into
 * the target, maps each plan's vectors into its box and records them in the returned sheet, so
 * that the letters placed afterwards keep off them. The scales are settled while the plans are
 * drawn; the captions and the table read them from the sheet, so the plans must come first. The
 * image and export functions run the same routine, and PlansSheetScale shares its choice of scale.
 */
#include "picture/motionplansdrawing.h"

#include "analysis/linkmotion.h"
#include "analysis/motionplans.h"
#include "analysis/scales.h"
#include "core/present.h"
#include "picture/dxf.h"
#include "picture/labelplacer.h"
#include "picture/presenttext.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// The note printed under the plans explains these colours to the reader, so a change here has to
// be matched there.
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 200);
const QColor Red(210, 0, 0);
const QColor Green(0, 128, 0);
const QColor Grey(120, 120, 120);

// A figure of the sheet; a value that is zero but for rounding shows as zero.
QString Number(double value, char separator) {
    // A tiny negative value becomes a plain 0 as well, so no stray minus sign is printed. A NaN
    // fails the comparison and is passed on as it is.
    return PresentText(std::fabs(value) < 5e-12 ? 0 : value, TUse::Sheet, separator);
}

// The page in the target: millimetres of the printed sheet to device units.
struct TPage {
    double K = 1; // device units per millimetre
    QPointF Origin;
    QPointF operator()(double x, double y) const { return Origin + QPointF(x * K, y * K); }
    QRectF Rect(double x, double y, double w, double h) const {
        return QRectF((*this)(x, y), QSizeF(w * K, h * K));
    }
};

// Where a plan's vectors land: the pole, and device units per SI unit of the plan.
struct TPlanMap {
    QPointF Pole;
    double Scale = 1;
    // The plan's y axis points up and the device's down, hence the minus.
    QPointF operator()(TVec2 v) const { return Pole + QPointF(v.x * Scale, -v.y * Scale); }
};

// The fonts of the sheet, in millimetres of the printed page.
struct TFonts {
    QFont Letter, Subscript, Text, Small;
};

// Sizes the fonts in pixels from the page's own scale, so the text keeps its proportion to the
// drawing on any target. At 96 dots an inch k is about 3.78, and 3.6 mm becomes 14 pixels. The
// lower limit of 1 matters on tiny targets, as Qt does not accept a pixel size of 0.
TFonts MakeFonts(double k) {
    TFonts fonts;
    const auto sized = [k](double mm) {
        QFont font("Liberation Sans");
        font.setPixelSize(std::max(1, int(std::lround(mm * k))));
        return font;
    };
    fonts.Letter = sized(3.6);
    fonts.Letter.setItalic(true);
    fonts.Subscript = sized(2.5);
    fonts.Subscript.setItalic(true);
    fonts.Text = sized(3.2);
    fonts.Small = sized(2.4);
    return fonts;
}

// A letter with its subscript, its baseline starting at `at`; returns its width.
double DrawLetter(QPainter& painter, QPointF at, const QString& base, const QString& sub,
                  const QFont& font, const QFont& small) {
    painter.setFont(font);
    painter.drawText(at, base);
    // Measured for the painter's own device, so that the subscript starts where the base ends
    // there too.
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(base);
    if (sub.isEmpty())
        return width;
    painter.setFont(small);
    const QFontMetricsF smallMetrics(small, painter.device());
    // Adding to y lowers the subscript's baseline, by 0.45 of its own ascent.
    painter.drawText(at + QPointF(width, smallMetrics.ascent() * 0.45), sub);
    return width + smallMetrics.horizontalAdvance(sub);
}

// Has to add up the same advances as DrawLetter, because letters are placed and captions centred
// by this width before they are drawn. An empty subscript adds nothing.
double LetterWidth(QPainter& painter, const QString& base, const QString& sub,
                   const TFonts& fonts) {
    return QFontMetricsF(fonts.Letter, painter.device()).horizontalAdvance(base) +
           QFontMetricsF(fonts.Subscript, painter.device()).horizontalAdvance(sub);
}

// A vector with a filled arrowhead at its end.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width,
               double head, Qt::PenStyle style = Qt::SolidLine) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    painter.setPen(QPen(colour, width, style, Qt::RoundCap));
    painter.drawLine(from, to);
    // A vanishing vector has no direction, and dividing by its length below would give no usable
    // arrowhead.
    if (length < 1e-9)
        return;
    // Short vectors get a smaller head so that some of the shaft stays visible: with a head of 3
    // mm, a vector of 2 mm gets one of 1.2 mm.
    const double size = std::min(head, 0.6 * length);
    const QPointF dir = along / length;
    const QPointF across(-dir.y(), dir.x());
    QPolygonF tip;
    tip << to << to - dir * size + across * size * 0.28 << to - dir * size - across * size * 0.28;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(tip);
    // The brush is cleared so that shapes drawn next are not filled with the arrow's colour.
    painter.setBrush(Qt::NoBrush);
}

// A named point of a plan.
struct TPlanPoint {
    TVec2 At;
    QString Base, Sub;
};

// The points of a plan as dots with their letters, each letter placed beside its point clear of
// the other letters, the dots and the plan's lines where the box has room.
void DrawPlanLetters(QPainter& painter, const TPlanMap& map, const std::vector<TPlanPoint>& points,
                     const TFonts& fonts, double k, const QRectF& box, TPlansSheet& sheet,
                     std::size_t firstLine) {
    // Where points crowd, a clear spot a few millimetres out (with a leader) reads better than
    // a letter over a vector.
    TLabelPlacer placer(0.8 * k, 1.0 * k, 0.3 * k, 12);
    // The sheet gathers the lines of both plans; starting at firstLine leaves out those of a plan
    // drawn earlier in another box.
    for (std::size_t i = firstLine; i < sheet.Lines.size(); ++i)
        placer.AvoidLine(sheet.Lines[i].Line, 0.3 * k);
    // Every dot is registered before the first letter is placed, so a letter also keeps off the
    // dots of points that come later in the list.
    for (const TPlanPoint& point : points)
        placer.Avoid(Around(map(point.At), 0.7 * k));
    const QFontMetricsF metrics(fonts.Letter, painter.device());
    // The dots get a pass of their own, so no dot is painted over a letter or a leader.
    for (const TPlanPoint& point : points) {
        const QPointF at = map(point.At);
        painter.setBrush(Black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(at, 0.45 * k, 0.45 * k);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Black);
    for (const TPlanPoint& point : points) {
        const QPointF at = map(point.At);
        const QSizeF size(LetterWidth(painter, point.Base, point.Sub, fonts), metrics.height());
        const QRectF rect = placer.Place(at, size, box).Rect;
        // Clamping the dot's position to the rectangle gives the rectangle's nearest point, where
        // a leader would end.
        const QPointF near(std::clamp(at.x(), rect.left(), rect.right()),
                           std::clamp(at.y(), rect.top(), rect.bottom()));
        // The distance decides on a leader, not the placer's Away flag, which is already set on
        // its second ring. Letters on the first two rings, 0.8 and 1.8 mm out, get none.
        if (std::hypot(near.x() - at.x(), near.y() - at.y()) > 2.5 * k) {
            const TDrawnAs leader(painter, EDrawn::Dimensions);
            painter.setPen(QPen(Grey, 0.15 * k));
            painter.drawLine(at, near);
            painter.setPen(Black);
        }
        // The rectangle is measured from the top of the text, while DrawLetter wants the baseline,
        // one ascent lower.
        DrawLetter(painter, QPointF(rect.left(), rect.top() + metrics.ascent()), point.Base,
                   point.Sub, fonts.Letter, fonts.Subscript);
        sheet.Labels.push_back({point.Base + point.Sub, rect});
    }
}

// Draws a plan's vector and notes it for the letters to keep clear of.
void PlanArrow(QPainter& painter, TPlansSheet& sheet, const QString& name, QPointF from, QPointF to,
               const QColor& colour, double width, double head) {
    // The ends are recorded in device units, the same units in which the letters are placed.
    DrawArrow(painter, from, to, colour, width, head);
    sheet.Lines.push_back({name, QLineF(from, to)});
}

// The counterpart of PlanArrow for lines without a head. It records the line too, so anything
// drawn through either one is avoided by the letters.
void PlanLine(QPainter& painter, TPlansSheet& sheet, const QString& name, QPointF from, QPointF to,
              const QPen& pen) {
    painter.setPen(pen);
    painter.drawLine(from, to);
    sheet.Lines.push_back({name, QLineF(from, to)});
}

// The room a plan's box leaves for the plan, mm of the sheet: the box less the letters' margin.
constexpr double PlanRoomWidthMm = 99 - 16;
// Since the plan is centred, the 16 mm leave 8 mm free on each side. The 99 and 160 repeat the
// size of the plan boxes in DrawMotionPlans and have to change with them.
constexpr double PlanRoomHeightMm = 160 - 16;

// The plans' points, the pole among them.
std::vector<TVec2> VelocityPoints(const TVelocityPlan& v) {
    // These points alone decide the scale and the centring, so a new vector on the plan needs its
    // ends listed here, or it may run out of the box.
    return {{0, 0}, v.P1, v.P3, v.B, v.C, v.S3, v.S4};
}
// The intermediate points N3, K and N4 count as well, as the chains of components can reach
// farther than the absolute vectors.
std::vector<TVec2> AccelerationPoints(const TAccelerationPlan& a) {
    return {{0, 0}, a.P1, a.N3, a.P3, a.K, a.B, a.N4, a.C, a.S3, a.S4};
}

// The scale given, or the round scale of the course's series at which the points fit the room.
double PlanScale(const std::vector<TVec2>& points, std::optional<double> given) {
    // A given scale is taken without a test of fit; a plan too large for it is cut off by the clip
    // at its box.
    if (given)
        return *given;
    // Starting from zero keeps the pole within the extent even if the list were to lack it.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const TVec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The tighter direction rules: a plan 8.3 m/s wide and 7.2 m/s high needs 0.1 and 0.05
    // (m/s)/mm, and 0.1 goes to CourseScale.
    return CourseScale(std::max((maxX - minX) / PlanRoomWidthMm, (maxY - minY) / PlanRoomHeightMm));
}

// The map that puts the plan's points (the pole among them) in the middle of the box at the
// scale given, or at the round scale of the course's series that fits it.
TPlanMap FitPlan(const std::vector<TVec2>& points, const QRectF& box, double k,
                 std::optional<double> given, double* scale) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const TVec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    *scale = PlanScale(points, given);
    TPlanMap map;
    // Device units per millimetre over SI units per millimetre: with k = 4 and 0.1 (m/s)/mm, 1 m/s
    // is drawn 40 units long.
    map.Scale = k / *scale;
    const QPointF centre = box.center();
    // Moves the pole away from the centre by the middle of the extent. For x from -2 to 6 the
    // middle is 2, so the pole stands 2 units' length to the left and the middle falls on the
    // box's centre. The sign differs for y because the map flips it.
    map.Pole = centre + QPointF(-(minX + maxX) / 2 * map.Scale, (minY + maxY) / 2 * map.Scale);
    return map;
}

// One line of the table. Its letter and unit belong to the still part of the sheet, its value and
// its length on the plan to the moving part.
struct TRow {
    QString Base, Sub;
    double Value;
    QString Unit;
    double Scale = 0; // the plan's scale where the value is a vector of a plan drawn, else 0
};

} // namespace

// Draws the parts chosen by the bits of `parts` and returns the plans, scales, lines and letters
// that went into them. If the linkage does not assemble, the frames and a message are all that
// follows the title, and the returned sheet has no lines or letters.
TPlansSheet DrawMotionPlans(QPainter& painter, const QRectF& target, const TLinkageDims& dims,
                            double phi, double rpm, TLengthUnit unit, char separator,
                            const TCourseScales& scales, const std::string& position,
                            unsigned parts) {
    const bool still = parts & SheetStill;
    const bool moving = parts & SheetMoving;
    TPlansSheet sheet;
    sheet.Plans = BuildMotionPlans(dims, phi, rpm, unit);
    const TMotionPlans& plans = sheet.Plans;
    // NaN means that no plan was drawn, and it stays so without assembly or without SheetMoving.
    // It also fails the test for a positive scale in the table, so no length is printed from it.
    sheet.VelocityScale = sheet.AccelerationScale = std::numeric_limits<double>::quiet_NaN();

    TPage page;
    // The smaller ratio keeps the whole page inside the target; the room left over in the other
    // direction is split evenly by centring.
    page.K = std::min(target.width() / PlansSheetWidthMm, target.height() / PlansSheetHeightMm);
    page.Origin =
        target.center() - QPointF(PlansSheetWidthMm * page.K / 2, PlansSheetHeightMm * page.K / 2);
    const double k = page.K;
    const TFonts fonts = MakeFonts(k);

    // Pairs with a restore on each way out; another early return would need its own, or the
    // caller's painter would keep the clip and fonts set here.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target);

    // The title: the position and the crank speed.
    double phiDeg = std::fmod(phi * DegreesPerRadian, 360.0);
    // fmod keeps the sign of its argument: -30 degrees stays -30 and is brought to 330 here.
    if (phiDeg < 0)
        phiDeg += 360;
    painter.setPen(Black);
    painter.setFont(fonts.Text);
    if (moving) {
        const QString title =
            position.empty()
                ? QCoreApplication::translate("MotionPlansDrawing",
                                              "Планы скоростей и ускорений: φ = %1°, n = %2 "
                                              "об/мин, ω₁ = %3 рад/с, единица длины — %4")
                : QCoreApplication::translate("MotionPlansDrawing",
                                              "Планы скоростей и ускорений: положение %5, φ = %1°, "
                                              "n = %2 об/мин, ω₁ = %3 рад/с, единица длины — %4");
        QString text = title.arg(Number(phiDeg, separator), Number(rpm, separator),
                                 Number(plans.Omega1, separator),
                                 QString::fromStdString(LengthUnitName(unit)));
        // The first call fills %1 to %4, which leaves %5 as the only marker. Filling it last also
        // keeps a percent sign in the position's name from being taken for a marker. The title
        // without a position has no %5, hence the condition.
        if (!position.empty())
            text = text.arg(QString::fromStdString(position));
        painter.drawText(page.Rect(6, 4, 285, 8), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // The boxes stand side by side with gaps of 4 mm: 6 to 105, 109 to 208 and 212 to 291. The
    // captions and the table below repeat these coordinates as plain numbers.
    const QRectF velocityBox = page.Rect(6, 15, 99, 160);
    const QRectF accelerationBox = page.Rect(109, 15, 99, 160);
    const QRectF tableBox = page.Rect(212, 15, 79, 190);
    {
        const TDrawnAs frame(painter, EDrawn::Frame);
        painter.setPen(QPen(Grey, 0.25 * k));
        if (still) {
            painter.drawRect(velocityBox);
            painter.drawRect(accelerationBox);
            painter.drawRect(tableBox);
        }
    }

    // Tested before anything reads the plans' vectors. The frames are already drawn, so the empty
    // sheet keeps its layout.
    if (!plans.Assembled) {
        painter.setPen(Black);
        painter.setFont(fonts.Text);
        if (moving)
            DrawText(
                painter, page.Rect(6, 90, 202, 10), Qt::AlignCenter,
                QCoreApplication::translate("MotionPlansDrawing",
                                            "Механизм в этом положении не собирается: планов нет"));
        painter.restore();
        return sheet;
    }

    const double thick = 0.5 * k;
    const double thin = 0.3 * k;
    const double head = 3 * k;
    const TVelocityPlan& v = plans.V;
    const TAccelerationPlan& a = plans.Acc;

    // The plan of velocities.
    if (moving) {
        const TPlanMap map = FitPlan(VelocityPoints(v), velocityBox, k,
                                     scales[TScaleKind::Velocity], &sheet.VelocityScale);
        // Setting a clip replaces the one at the target, so the state is saved here and the wider
        // clip comes back once the plan is done.
        painter.save();
        const TDrawnAs vectors(painter, EDrawn::Vectors);
        painter.setClipRect(velocityBox);
        // Taken before the first arrow, so that DrawPlanLetters can tell this plan's lines from
        // the rest.
        const std::size_t first = sheet.Lines.size();
        const QPointF pole = map({0, 0});
        const auto arrow = [&](const char* name, QPointF from, QPointF to, const QColor& colour,
                               double width) {
            PlanArrow(painter, sheet, name, from, to, colour, width, head);
        };
        arrow("pp1", pole, map(v.P1), Black, thick);
        arrow("pp3", pole, map(v.P3), Black, thick);
        // Runs from p3 to p1 and closes the triangle: the vector to p3 plus this one gives the
        // vector to p1.
        arrow("p3p1", map(v.P3), map(v.P1), Blue, thin);
        arrow("pb", pole, map(v.B), Black, thick);
        arrow("pc", pole, map(v.C), Black, thick);
        arrow("bc", map(v.B), map(v.C), Blue, thin);
        PlanLine(painter, sheet, "ps3", pole, map(v.S3), QPen(Grey, thin, Qt::DashLine));
        // Comes after the arrows because the letters avoid only the lines recorded so far. The
        // point s4 gets a dot and a letter here but no line from the pole.
        DrawPlanLetters(painter, map,
                        {{{0, 0}, "p", ""},
                         {v.P1, "p", "1"},
                         {v.P3, "p", "3"},
                         {v.B, "b", ""},
                         {v.C, "c", ""},
                         {v.S3, "s", "3"},
                         {v.S4, "s", "4"}},
                        fonts, k, velocityBox, sheet, first);
        painter.restore();
    }

    // The plan of accelerations.
    if (moving) {
        // Also stores the scale used in the sheet, where the caption and the table pick it up
        // later.
        const TPlanMap map = FitPlan(AccelerationPoints(a), accelerationBox, k,
                                     scales[TScaleKind::Acceleration], &sheet.AccelerationScale);
        painter.save();
        const TDrawnAs vectors(painter, EDrawn::Vectors);
        painter.setClipRect(accelerationBox);
        const std::size_t first = sheet.Lines.size();
        const QPointF pole = map({0, 0});
        const auto arrow = [&](const char* name, QPointF from, QPointF to, const QColor& colour,
                               double width) {
            PlanArrow(painter, sheet, name, from, to, colour, width, head);
        };
        arrow("πp1", pole, map(a.P1), Black, thick);
        // The four arrows from here form a chain, n3, p3, k, p1, whose sum is the vector to p1
        // drawn above.
        arrow("πn3", pole, map(a.N3), Green, thin);
        arrow("n3p3", map(a.N3), map(a.P3), Blue, thin);
        arrow("p3k", map(a.P3), map(a.K), Red, thin);
        arrow("kp1", map(a.K), map(a.P1), Blue, thin);
        arrow("πp3", pole, map(a.P3), Black, thick);
        arrow("πb", pole, map(a.B), Black, thick);
        // The second chain: the vector to b, then bn4 and n4c, ends at c like the absolute vector
        // drawn next.
        arrow("bn4", map(a.B), map(a.N4), Green, thin);
        arrow("n4c", map(a.N4), map(a.C), Blue, thin);
        arrow("πc", pole, map(a.C), Black, thick);
        const QPen dashed(Grey, thin, Qt::DashLine);
        // The dashed lines are recorded like the arrows, so the letters keep off them as well.
        PlanLine(painter, sheet, "bc", map(a.B), map(a.C), dashed);
        PlanLine(painter, sheet, "πs3", pole, map(a.S3), dashed);
        DrawPlanLetters(painter, map,
                        {{{0, 0}, "π", ""},
                         {a.P1, "p", "1"},
                         {a.N3, "n", "3"},
                         {a.P3, "p", "3"},
                         {a.K, "k", ""},
                         {a.B, "b", ""},
                         {a.N4, "n", "4"},
                         {a.C, "c", ""},
                         {a.S3, "s", "3"},
                         {a.S4, "s", "4"}},
                        fonts, k, accelerationBox, sheet, first);
        painter.restore();
    }

    // The captions and scales under the plans.
    painter.setPen(Black);
    // Writes a plan's title as a still part and its scale as a moving one. Without SheetMoving it
    // returns before the scale, which is then NaN, can be printed.
    const auto caption = [&](double x, const QString& title, const QString& mu, double scale,
                             const QString& units) {
        painter.setFont(fonts.Text);
        if (still)
            DrawText(painter, page.Rect(x, 177, 99, 6), Qt::AlignHCenter | Qt::AlignVCenter, title);
        if (!moving)
            return;
        const QFontMetricsF metrics(fonts.Letter, painter.device());
        const QString text = " = " + Number(scale, separator) + " " + units;
        const double width = LetterWidth(painter, "μ", mu, fonts) +
                             QFontMetricsF(fonts.Text, painter.device()).horizontalAdvance(text);
        // The symbol and the text after it are drawn by separate calls, so their joint width is
        // measured first and half of it taken off the middle of the box, 49.5 mm from its left
        // edge.
        const QPointF at = page(x + 49.5, 188) + QPointF(-width / 2, 0);
        const double used = DrawLetter(painter, at, "μ", mu, fonts.Letter, fonts.Subscript);
        painter.setFont(fonts.Text);
        painter.drawText(at + QPointF(used, 0), text);
    };
    caption(6, QCoreApplication::translate("MotionPlansDrawing", "План скоростей (полюс p)"), "v",
            sheet.VelocityScale, QCoreApplication::translate("MotionPlansDrawing", "(м/с)/мм"));
    caption(109, QCoreApplication::translate("MotionPlansDrawing", "План ускорений (полюс π)"), "a",
            sheet.AccelerationScale,
            QCoreApplication::translate("MotionPlansDrawing", "(м/с²)/мм"));
    painter.setFont(fonts.Small);
    painter.setPen(Grey);
    if (still)
        painter.drawText(
            page.Rect(6, 193, 202, 12), Qt::AlignLeft | Qt::TextWordWrap,
            QCoreApplication::translate(
                "MotionPlansDrawing",
                "Масштабы — на чертеже 297 × 210 мм в натуральную величину. Чёрные — "
                "абсолютные векторы из полюса, синие — относительные, зелёные — "
                "нормальные, красный p₃k — ускорение Кориолиса. Углы и вращения против "
                "часовой стрелки положительны."));

    // The table of the values, read off the plans.
    const double w3 = v.Omega3;
    const double w4 = v.Omega4;
    // The lengths AP and BC give the normal accelerations of the table as ω² times the length: 10
    // rad/s and 0.2 m make 20 m/s².
    const double ap = Length(plans.P - plans.A);
    const double bc = Length(plans.C - plans.B);
    // Brought into the range from 0 to 360 in the same way as φ: -90 becomes 270.
    double theta = std::fmod(plans.Theta * DegreesPerRadian, 360.0);
    if (theta < 0)
        theta += 360;
    const QString ms = QCoreApplication::translate("MotionPlansDrawing", "м/с");
    const QString ms2 = QCoreApplication::translate("MotionPlansDrawing", "м/с²");
    const QString rad = QCoreApplication::translate("MotionPlansDrawing", "рад/с");
    const QString rad2 = QCoreApplication::translate("MotionPlansDrawing", "рад/с²");
    // The table divides a value's magnitude by these to get its length on the plan: 3.2 m/s at
    // 0.05 (m/s)/mm is 64 mm. The sign is dropped there, as a length has none.
    const double mv = sheet.VelocityScale, ma = sheet.AccelerationScale;
    // The angles, angular velocities and angular accelerations leave Scale at 0, because no vector
    // of a plan shows them.
    const std::vector<TRow> rows = {
        {"φ", "", phiDeg, "°"},
        {"ω", "1", plans.Omega1, rad},
        {"v", "P", Length(v.P1), ms, mv},
        {"θ", "3", theta, "°"},
        {"ω", "3", w3, rad},
        {"v", "P3", Length(v.P3), ms, mv},
        {"v", "rel", v.VRel, ms, mv},
        {"v", "B", Length(v.B), ms, mv},
        {"ω", "4", w4, rad},
        {"v", "CB", v.VCB, ms, mv},
        {"v", "C", v.VC, ms, mv},
        {"v", "S3", Length(v.S3), ms, mv},
        {"v", "S4", Length(v.S4), ms, mv},
        {"a", "P", Length(a.P1), ms2, ma},
        {"a", "n3", w3 * w3 * ap, ms2, ma},
        {"a", "τ3", Length(a.P3 - a.N3), ms2, ma},
        {"ε", "3", a.Eps3, rad2},
        {"a", "cor", a.ACor, ms2, ma},
        {"a", "rel", a.ARel, ms2, ma},
        {"a", "B", Length(a.B), ms2, ma},
        {"a", "n4", w4 * w4 * bc, ms2, ma},
        {"a", "τ4", Length(a.C - a.N4), ms2, ma},
        {"ε", "4", a.Eps4, rad2},
        {"a", "C", a.AC, ms2, ma},
        {"a", "S3", Length(a.S3), ms2, ma},
        {"a", "S4", Length(a.S4), ms2, ma},
    };
    // The 26 rows of 7 mm run from 17 to 199 mm, and the box ends at 205; one more row would end
    // at 206, so adding one means a smaller step.
    const double rowHeight = 7;
    const double top = 17;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TRow& row = rows[i];
        const double y = top + rowHeight * i;
        // Set anew on each row, since the rule under the previous one leaves the pen grey.
        painter.setPen(Black);
        if (still)
            DrawLetter(painter, page(214, y + 5), row.Base, row.Sub, fonts.Letter, fonts.Subscript);
        // DrawLetter leaves its own font on the painter, so the text font has to be set again
        // before the value and the unit.
        painter.setFont(fonts.Text);
        if (moving)
            DrawText(painter, page.Rect(224, y, 26, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     Number(row.Value, separator));
        if (still)
            painter.drawText(page.Rect(252, y, 15, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             row.Unit);
        // The vector's length on its plan, as the student measures it.
        if (moving && row.Scale > 0)
            DrawText(painter, page.Rect(267, y, 24, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(
                         PresentFixed(std::abs(row.Value) / row.Scale, 1, separator)) +
                         " " + QCoreApplication::translate("MotionPlansDrawing", "мм"));
        // The rule is drawn with the frame's tag and only as a still part, like the boxes around
        // the plans.
        const TDrawnAs frame(painter, EDrawn::Frame);
        painter.setPen(QPen(Grey, 0.15 * k));
        if (still)
            painter.drawLine(page(212, y + rowHeight), page(291, y + rowHeight));
    }
    painter.restore();
    return sheet;
}

// Gives the scale the sheet would pick by itself, without drawing: the room is counted in
// millimetres of the page, so no target is needed. It has no value when the linkage does not
// assemble or when the kind is neither velocity nor acceleration.
std::optional<double> PlansSheetScale(TScaleKind kind, const TLinkageDims& dims, double phi,
                                      double rpm, TLengthUnit unit) {
    const TMotionPlans plans = BuildMotionPlans(dims, phi, rpm, unit);
    if (!plans.Assembled)
        return std::nullopt;
    if (kind == TScaleKind::Velocity)
        return PlanScale(VelocityPoints(plans.V), std::nullopt);
    if (kind == TScaleKind::Acceleration)
        return PlanScale(AccelerationPoints(plans.Acc), std::nullopt);
    return std::nullopt;
}

QImage MotionPlansImage(const TLinkageDims& dims, double phi, double rpm, TLengthUnit unit,
                        int width, int height, char separator, const TCourseScales& scales,
                        const std::string& position) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the sheet paints no background of its own.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawMotionPlans(painter, QRectF(0, 0, width, height), dims, phi, rpm, unit, separator, scales,
                    position);
    return image;
}

namespace {

// The sheet's size at a resolution, in dots.
QSize SheetDots(double dotsPerInch) {
    // Rounded to whole dots: a width of 297 mm makes 1123 dots at 96 an inch and 1754 at 150.
    return QSize(int(std::lround(PlansSheetWidthMm / 25.4 * dotsPerInch)),
                 int(std::lround(PlansSheetHeightMm / 25.4 * dotsPerInch)));
}

} // namespace

// Packs the sheet for export. Nothing is drawn here: both functions stored in the result build the
// plans afresh whenever they are called.
TExportDrawing MotionPlansDrawing(const TLinkageDims& dims, double phi, double rpm,
                                  TLengthUnit unit, char separator, const TCourseScales& scales,
                                  const std::string& position) {
    TExportDrawing drawing;
    drawing.Title =
        QCoreApplication::translate("MotionPlansDrawing", "Планы скоростей и ускорений");
    drawing.Stem = "plans";
    drawing.Size = SheetDots(96);
    // Everything is captured by value, so the drawing can be used after the arguments of this call
    // are gone.
    drawing.Draw = [dims, phi, rpm, unit, separator, scales, position](QPainter& painter,
                                                                       const QRectF& target) {
        DrawMotionPlans(painter, target, dims, phi, rpm, unit, separator, scales, position);
    };
    drawing.Picture = [dims, phi, rpm, unit, separator, scales, position] {
        // The picture is made at 150 dots an inch, finer than the 96 behind Size, so the two
        // differ in pixels but not in proportion, save for rounding.
        const QSize size = SheetDots(150);
        QImage image = MotionPlansImage(dims, phi, rpm, unit, size.width(), size.height(),
                                        separator, scales, position);
        // Stored as dots per metre, 5906 after rounding, so that programs that honour it show the
        // picture at the sheet's real size.
        image.setDotsPerMeterX(int(std::lround(150 / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(150 / 0.0254)));
        return image;
    };
    // The page has no margins because the layout leaves its own, 6 mm at the left; margins added
    // here would shrink or shift a drawing meant to be measured at full size.
    drawing.BarePage =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    return drawing;
}
