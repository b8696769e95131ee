#include "picture/plan.h"

#include "analysis/scales.h"
#include "core/present.h"
#include "picture/dxf.h"
#include "picture/labelplacer.h"
#include "picture/presenttext.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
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
    const double phi = Radians(phiDeg);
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
// The names of positions given by their indices, in their order: "1, 11", "5, 5'".
QString Numbers(const std::vector<TCoursePosition>& positions, std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList texts;
    for (const int n : numbers)
        texts << QString::fromStdString(positions[n].Name());
    return texts.join(", ");
}

} // namespace

TPlanLayout PlanPositions(const TLinkageDims& dims, int positions, TWorkingStroke working) {
    TPlanLayout layout;
    layout.Positions = CoursePositions(dims, working, positions);
    for (std::size_t i = 0; i < layout.Positions.size(); ++i) {
        const double phi = layout.Positions[i].PhiDeg;
        layout.PhiDeg.push_back(phi);
        if (!PoseNear(dims, phi).Assembled)
            layout.Skipped.push_back(int(i));
    }
    return layout;
}

namespace {

// A position drawn in bold over the numbered ones: the slider at its smallest or largest s.
struct TExtreme {
    TPose Pose;
    const char* Name;
};

// Everything the painting needs, worked out before anything is drawn: the poses, the model's
// extent, the sizes that follow the target, the drawing's area and the inset, and where model
// points land in each.
struct TPlanFrame {
    TLinkageDims Dims;
    TPlanLayout Layout;
    TTurnFigures Figures;
    std::vector<TPose> Poses; // the numbered positions
    std::vector<TPose> Path;  // the whole turn, every half degree
    std::vector<TExtreme> Extremes;
    TBox Box;
    double BoxWidth = 0;
    double Ux = 1, Uy = 0; // the guide's direction

    double Unit = 1, Thin = 1, Bold = 1;
    QFont Font, Strong;
    QFontMetricsF Metrics{QFont()}, StrongMetrics{QFont()};
    double Line = 0, Margin = 0, Footer = 0, InsetTitle = 0;

    QRectF Area; // the drawing's part of the target, the inset taken off
    bool WithInset = false;
    TMapping Map, InsetMap;
    QPointF PointO, PointA;
    char Separator = '.'; // the decimal sign of the numbers drawn
};

// The poses: the numbered ones, the extremes, and the paths over the whole turn.
void PosePlan(TPlanFrame& frame, const TLinkageDims& dims) {
    for (const double phi : frame.Layout.PhiDeg)
        frame.Poses.push_back(PoseNear(dims, phi));
    for (int i = 0; i <= 720; ++i)
        frame.Path.push_back(PoseAt(dims, 2 * std::numbers::pi * i / 720));
    const TTurnFigures& figures = frame.Figures;
    if (figures.HasMotion)
        for (const bool largest : {false, true}) {
            const TPose pose = PoseNear(dims, largest ? figures.PhiSMax : figures.PhiSMin,
                                        largest ? figures.SMax : figures.SMin);
            if (pose.Assembled)
                frame.Extremes.push_back({pose, largest ? "s max" : "s min"});
        }
}

// The model's extent over the turn: O, A, the crank circle, and B, the lever's end and C
// wherever they are drawn; a point or a vertical line is widened to a square.
TBox PlanExtent(const TLinkageDims& dims, const std::vector<TPose>& path) {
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
    return box;
}

// The drawing's area; a short stroke takes a square from it for its inset, at the right of a
// wide target and at the bottom of a tall one. On a target too small for an inset with a few
// numbers in it, there is none.
void PlaceInset(TPlanFrame& frame, const QRectF& target) {
    const TTurnFigures& figures = frame.Figures;
    frame.Area = QRectF(target.left() + frame.Margin, target.top() + frame.Margin,
                        target.width() - 2 * frame.Margin,
                        target.height() - 2 * frame.Margin - frame.Footer);
    QRectF& area = frame.Area;
    const bool wide = area.width() >= area.height();
    const double insetSide = wide ? std::min(0.32 * area.width(), area.height())
                                  : std::min(0.32 * area.height(), area.width());
    frame.WithInset =
        figures.HasMotion && !figures.SliderStill && figures.Stroke > 1e-9 * frame.BoxWidth &&
        figures.Stroke < PlanInsetStrokeFraction * frame.BoxWidth && insetSide >= 10 * frame.Line;
    if (!frame.WithInset)
        return;
    const double gap = frame.Margin / 2;
    QRectF& inset = frame.Layout.Inset;
    if (wide) {
        inset = QRectF(area.right() - insetSide, area.top(), insetSide, insetSide);
        area.setRight(inset.left() - gap);
    } else {
        inset = QRectF(area.left() + (area.width() - insetSide) / 2, area.bottom() - insetSide,
                       insetSide, insetSide);
        area.setBottom(inset.top() - gap);
    }
}

// One scale for both axes, the extent centred in the area: the one given (target units per model
// unit), else the largest that fits.
TMapping FitPlan(const TBox& box, double boxWidth, const QRectF& area, double scale = 0) {
    const double width = std::max(1.0, area.width());
    const double height = std::max(1.0, area.height());
    TMapping map;
    map.Scale = scale > 0
                    ? scale
                    : std::min(width / boxWidth, height / std::max(box.MaxY - box.MinY, 1e-9));
    map.MinX = box.MinX;
    map.MaxY = box.MaxY;
    map.Left = area.left() + (width - boxWidth * map.Scale) / 2;
    map.Top = area.top() + (height - (box.MaxY - box.MinY) * map.Scale) / 2;
    return map;
}

// The inset's view: the stroke spans two thirds of the inset across and down at most,
// enlarged a whole number of times the drawing, its middle in the inset's middle.
TMapping FitInset(const TPlanFrame& frame, const TLinkageDims& dims) {
    const TTurnFigures& figures = frame.Figures;
    const QRectF inner = frame.Layout.Inset.adjusted(frame.Line, frame.Line + frame.InsetTitle,
                                                     -frame.Line, -frame.Line);
    const double spanX = std::fabs(frame.Ux) * figures.Stroke;
    const double spanY = std::fabs(frame.Uy) * figures.Stroke;
    const double fits = 0.65 * std::min(spanX > 0 ? inner.width() / spanX : INFINITY,
                                        spanY > 0 ? inner.height() / spanY : INFINITY);
    const double times = fits / frame.Map.Scale;
    TMapping insetMap;
    insetMap.Scale = (times >= 1 ? std::floor(times) : times) * frame.Map.Scale;
    const double middle = 0.5 * (figures.SMin + figures.SMax);
    const double mx = middle * frame.Ux;
    const double my = dims.d + middle * frame.Uy;
    insetMap.MinX = mx - inner.width() / 2 / insetMap.Scale;
    insetMap.MaxY = my + inner.height() / 2 / insetMap.Scale;
    insetMap.Left = inner.left();
    insetMap.Top = inner.top();
    return insetMap;
}

// The layout: poses, extent, sizes that follow the target (so that a plan looks the same at any
// size), the inset and the mappings. The metrics are those of the device drawn on.
TPlanFrame LayOutPlan(const QPaintDevice* device, const QRectF& target, const TLinkageDims& dims,
                      int positions, TWorkingStroke working, TLengthUnit lengthUnit,
                      std::optional<double> lengthScale) {
    const double unit = std::max(1.0, std::min(target.width(), target.height()) / 600);
    QFont font("Liberation Sans");
    font.setPixelSize(int(std::lround(11 * unit)));
    QFont strong = font;
    strong.setBold(true);
    TPlanFrame frame;
    frame.Layout = PlanPositions(dims, positions, working);
    frame.Dims = dims;
    frame.Figures = TurnFigures(dims);
    frame.Unit = unit;
    frame.Thin = unit;
    frame.Bold = 2.5 * unit;
    frame.Font = font;
    frame.Strong = strong;
    frame.Metrics = QFontMetricsF(font, device);
    frame.StrongMetrics = QFontMetricsF(strong, device);
    PosePlan(frame, dims);
    frame.Box = PlanExtent(dims, frame.Path);
    frame.BoxWidth = frame.Box.MaxX - frame.Box.MinX;
    frame.Ux = std::cos(dims.Lambda);
    frame.Uy = std::sin(dims.Lambda);

    frame.Line = frame.Metrics.height();
    frame.Margin = 4 * frame.Line;
    frame.Footer = 3 * frame.Line;
    frame.InsetTitle = 1.5 * frame.Line;
    PlaceInset(frame, target);
    // The drawing at mu_l: the one typed, else the round value of the series at or above the one
    // that fits the area.
    const double metres = MetresPerUnit(lengthUnit);
    const double fits = FitPlan(frame.Box, frame.BoxWidth, frame.Area).Scale;
    frame.Layout.LengthScale =
        lengthScale ? *lengthScale : CourseScale(metres / (fits * PlanMmPerPixel));
    frame.Map = FitPlan(frame.Box, frame.BoxWidth, frame.Area,
                        metres / (frame.Layout.LengthScale * PlanMmPerPixel));
    frame.Layout.Scale = frame.Map.Scale;
    if (frame.WithInset) {
        frame.InsetMap = FitInset(frame, dims);
        frame.Layout.InsetScale = frame.InsetMap.Scale;
    }
    frame.PointO = frame.Map(0, 0);
    frame.PointA = frame.Map(dims.a, dims.b);
    return frame;
}

// The guide, dash-dot, across the drawing and a little beyond it.
void DrawGuide(QPainter& painter, const TPlanFrame& frame, const TLinkageDims& dims) {
    const TBox& box = frame.Box;
    const TMapping& map = frame.Map;
    const double reach =
        2 * std::hypot(frame.BoxWidth, box.MaxY - box.MinY) +
        std::hypot(0.5 * (box.MinX + box.MaxX), 0.5 * (box.MinY + box.MaxY) - dims.d);
    const QPointF corner = map(box.MinX, box.MaxY);
    const QRectF drawing(corner, map(box.MaxX, box.MinY));
    const double margin = frame.Margin;
    painter.save();
    painter.setClipRect(drawing.adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2));
    painter.setPen(QPen(Grey, frame.Thin, Qt::DashDotLine));
    painter.drawLine(map(-reach * frame.Ux, dims.d - reach * frame.Uy),
                     map(reach * frame.Ux, dims.d + reach * frame.Uy));
    painter.restore();
}

// The centres of mass whose paths the plan draws: S1 the middle of O-P, S3 the middle of the
// lever A-S, S4 the middle of the rod B-C; none where its link has no position.
struct TMassCentre {
    const char* Name;
    std::optional<TPoint2> (*At)(const TLinkageDims& dims, const TPose& pose);
};

const TMassCentre MassCentres[] = {
    {"S1",
     [](const TLinkageDims&, const TPose& pose) -> std::optional<TPoint2> {
         return TPoint2{pose.P.x / 2, pose.P.y / 2};
     }},
    {"S3",
     [](const TLinkageDims& dims, const TPose& pose) -> std::optional<TPoint2> {
         if (!pose.LeverDefined)
             return std::nullopt;
         return TPoint2{dims.a + dims.L22 / 2 * std::cos(pose.Theta),
                        dims.b + dims.L22 / 2 * std::sin(pose.Theta)};
     }},
    {"S4",
     [](const TLinkageDims&, const TPose& pose) -> std::optional<TPoint2> {
         if (!pose.Assembled)
             return std::nullopt;
         return TPoint2{(pose.B.x + pose.C.x) / 2, (pose.B.y + pose.C.y) / 2};
     }},
};

// The paths of B and C over the whole turn, the crank pin's circle, and dotted, the paths of the
// centres of mass.
void DrawPaths(QPainter& painter, const TPlanFrame& frame, const TLinkageDims& dims) {
    painter.setPen(QPen(Grey, frame.Thin, Qt::DashLine));
    for (const bool ofC : {false, true}) {
        QPainterPath curve;
        bool open = false;
        for (const TPose& pose : frame.Path) {
            const bool has = ofC ? pose.Assembled : pose.LeverDefined;
            if (!has) {
                open = false;
                continue;
            }
            const QPointF at = frame.Map(ofC ? pose.C : pose.B);
            if (open)
                curve.lineTo(at);
            else
                curve.moveTo(at);
            open = true;
        }
        painter.drawPath(curve);
    }
    const QPointF o = frame.Map(0, 0);
    painter.drawEllipse(o, dims.L1 * frame.Map.Scale, dims.L1 * frame.Map.Scale);
    painter.setPen(QPen(Grey, frame.Thin, Qt::DotLine));
    for (const TMassCentre& centre : MassCentres) {
        QPainterPath curve;
        bool open = false;
        for (const TPose& pose : frame.Path) {
            const std::optional<TPoint2> at = centre.At(dims, pose);
            if (!at) {
                open = false;
                continue;
            }
            if (open)
                curve.lineTo(frame.Map(*at));
            else
                curve.moveTo(frame.Map(*at));
            open = true;
        }
        painter.drawPath(curve);
    }
}

// The slider's block, turned along the guide.
void DrawSlider(QPainter& painter, const TPlanFrame& frame, const TLinkageDims& dims, QPointF at,
                double pen) {
    const double unit = frame.Unit;
    painter.save();
    painter.translate(at);
    painter.rotate(-Degrees(dims.Lambda));
    painter.setPen(QPen(Blue, pen));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-5 * unit, -3 * unit, 10 * unit, 6 * unit));
    painter.restore();
}

// One position: crank, lever, rod and slider, and the moving joints.
void DrawPose(QPainter& painter, const TPlanFrame& frame, const TLinkageDims& dims,
              const TPose& pose, double pen) {
    const TMapping& map = frame.Map;
    painter.setPen(QPen(Red, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(map(0, 0), map(pose.P));
    if (pose.LeverDefined) {
        painter.setPen(QPen(Green, pen, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(map(dims.a, dims.b), map(LeverEnd(dims, pose)));
    }
    if (pose.Assembled) {
        painter.setPen(QPen(Black, pen, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(map(pose.B), map(pose.C));
        DrawSlider(painter, frame, dims, map(pose.C), pen);
    }
    DrawJoint(painter, map(pose.P), 2.5 * frame.Unit, frame.Thin, Black);
    if (pose.LeverDefined)
        DrawJoint(painter, map(pose.B), 2.5 * frame.Unit, frame.Thin, Black);
}

// The numbered positions in thin lines, then the extremes in bold over them, then the fixed
// joints with their ground.
void DrawPositions(QPainter& painter, const TPlanFrame& frame, const TLinkageDims& dims) {
    for (const TPose& pose : frame.Poses)
        if (pose.Assembled)
            DrawPose(painter, frame, dims, pose, frame.Thin);
    for (const TExtreme& extreme : frame.Extremes)
        DrawPose(painter, frame, dims, extreme.Pose, frame.Bold);
    for (const QPointF at : {frame.PointO, frame.PointA}) {
        DrawGround(painter, at, 7 * frame.Unit, frame.Thin);
        DrawJoint(painter, at, 3.5 * frame.Unit, frame.Thin * 1.5, Black);
    }
}

// The inset: the guide about the stroke, enlarged, with the slider in every position and the
// rods leading off toward their joints; a frame marks the enlarged part on the drawing.
void DrawInset(QPainter& painter, const TPlanFrame& frame, const TLinkageDims& dims) {
    const TTurnFigures& figures = frame.Figures;
    const QRectF& inset = frame.Layout.Inset;
    const TMapping& map = frame.Map;
    const TMapping& insetMap = frame.InsetMap;
    const double unit = frame.Unit;
    const double ux = frame.Ux;
    const double uy = frame.Uy;
    const double middle = 0.5 * (figures.SMin + figures.SMax);
    const double mx = middle * ux;
    const double my = dims.d + middle * uy;

    // The enlarged part on the drawing.
    const double half = 0.5 * figures.Stroke;
    const QPointF from = map(mx - half * ux, my - half * uy);
    const QPointF to = map(mx + half * ux, my + half * uy);
    const QRectF marked =
        QRectF(from, to).normalized().adjusted(-8 * unit, -8 * unit, 8 * unit, 8 * unit);
    {
        const TDrawnAs dimensions(painter, EDrawn::Dimensions);
        painter.setPen(QPen(Grey, frame.Thin, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(marked);
    }

    painter.save();
    painter.setClipRect(inset);
    painter.fillRect(inset, Qt::white);
    // A line far enough to cross the inset, from the inset's view of a point onward.
    const double across = std::hypot(inset.width(), inset.height());
    const auto toward = [&](QPointF at, double dx, double dy) {
        const double length = std::hypot(dx, dy);
        return length > 0 ? at + QPointF(dx, dy) * (across / length) : at;
    };
    const QPointF middleAt = insetMap(mx, my);
    {
        const TDrawnAs centres(painter, EDrawn::Centres);
        painter.setPen(QPen(Grey, frame.Thin, Qt::DashDotLine));
        painter.drawLine(toward(middleAt, -ux, uy), toward(middleAt, ux, -uy));
    }
    const auto drawRod = [&](const TPose& pose, double pen) {
        const QPointF at = insetMap(pose.C);
        painter.setPen(QPen(Black, pen, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, toward(at, pose.B.x - pose.C.x, pose.C.y - pose.B.y));
        DrawSlider(painter, frame, dims, at, pen);
    };
    for (const TPose& pose : frame.Poses)
        if (pose.Assembled)
            drawRod(pose, frame.Thin);
    for (const TExtreme& extreme : frame.Extremes)
        drawRod(extreme.Pose, frame.Bold);
    painter.restore();
    const TDrawnAs dimensions(painter, EDrawn::Dimensions);
    painter.setPen(QPen(Black, frame.Thin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inset);
    DrawText(painter,
             QRectF(inset.left(), inset.top() + frame.Line * 0.25, inset.width(), frame.InsetTitle),
             Qt::AlignHCenter,
             QCoreApplication::translate("Plan", "Ход ползуна, ×%1")
                 .arg(PresentText(std::round(insetMap.Scale / map.Scale * 10) / 10, TUse::Sheet,
                                  frame.Separator)));
}

// A label wanted on the plan: a name, or the numbers of the positions drawn at its point.
struct TWanted {
    QPointF Anchor;
    std::vector<int> Numbers;
    QString Name;
    bool InInset = false;
};

// The labels wanted: the joints' letters, the extremes, then the position numbers, the crowded
// slider first. Points drawn at one spot share one label. The second value counts the named ones.
std::pair<std::vector<TWanted>, std::size_t> WantedLabels(const TPlanFrame& frame) {
    const bool withInset = frame.WithInset;
    const TMapping& map = frame.Map;
    const TMapping& insetMap = frame.InsetMap;
    std::vector<TWanted> wanted{{frame.PointO, {}, "O"}, {frame.PointA, {}, "A"}};
    // Each centre's path is named where it stands a quarter turn after phi = 0 (or the first
    // point after that where its link has a position).
    for (const TMassCentre& centre : MassCentres)
        for (std::size_t i = frame.Path.size() / 4; i < frame.Path.size(); ++i)
            if (const std::optional<TPoint2> at = centre.At(frame.Dims, frame.Path[i])) {
                wanted.push_back({map(*at), {}, centre.Name});
                break;
            }
    for (const TExtreme& extreme : frame.Extremes)
        wanted.push_back({withInset ? insetMap(extreme.Pose.C) : map(extreme.Pose.C),
                          {},
                          extreme.Name,
                          withInset});
    const std::size_t named = wanted.size();
    const double together = frame.Unit;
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
        for (std::size_t i = 0; i < frame.Poses.size(); ++i) {
            const TPose& pose = frame.Poses[i];
            if (!pose.Assembled)
                continue;
            if (kind == 0)
                number(map(pose.P), int(i), false);
            else if (kind == 1)
                number(map(pose.B), int(i), false);
            else
                number(withInset ? insetMap(pose.C) : map(pose.C), int(i), withInset);
        }
    return {std::move(wanted), named};
}

// Places every wanted label clear of the others and of the joints, draws it (with a leader line
// when it stands away from its point) and returns where it went.
std::vector<TPlanLabel> DrawLabels(QPainter& painter, const TPlanFrame& frame,
                                   const QRectF& target) {
    const auto [wanted, named] = WantedLabels(frame);
    const double unit = frame.Unit;
    const double line = frame.Line;
    const bool withInset = frame.WithInset;
    const QRectF& inset = frame.Layout.Inset;

    TLabelPlacer placer(3 * unit, 0.8 * line, unit);
    placer.Avoid(Around(frame.PointO, 4 * unit));
    placer.Avoid(Around(frame.PointA, 4 * unit));
    for (const TPose& pose : frame.Poses) {
        if (!pose.Assembled)
            continue;
        placer.Avoid(Around(frame.Map(pose.P), 3 * unit));
        placer.Avoid(Around(frame.Map(pose.B), 3 * unit));
        placer.Avoid(Around(frame.Map(pose.C), 5 * unit));
        if (withInset)
            placer.Avoid(Around(frame.InsetMap(pose.C), 5 * unit));
    }
    // Labels keep below the title and the links' lengths, above the scale bar, inside the side
    // margins and off the inset.
    QRectF mainBounds(target.left() + frame.Margin / 2, target.top() + 3.2 * line,
                      target.width() - frame.Margin, target.height() - 4.4 * line - frame.Footer);
    if (withInset && inset.top() <= frame.Area.top())
        mainBounds.setRight(inset.left() - line);
    else if (withInset)
        mainBounds.setBottom(inset.top() - line);
    const QRectF insetBounds =
        inset.adjusted(unit * 2, frame.InsetTitle + unit, -unit * 2, -unit * 2);

    std::vector<TPlanLabel> labels;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const TWanted& want = wanted[k];
        const bool isExtreme = k >= 2 && k < named;
        TPlanLabel label;
        label.Text =
            want.Name.isEmpty() ? Numbers(frame.Layout.Positions, want.Numbers) : want.Name;
        label.Anchor = want.Anchor;
        label.InInset = want.InInset;
        const QFontMetricsF& sizes = isExtreme ? frame.StrongMetrics : frame.Metrics;
        const QSizeF size(sizes.horizontalAdvance(label.Text) + unit, sizes.height());
        const TLabelPlacer::TSpot spot =
            placer.Place(want.Anchor, size, want.InInset ? insetBounds : mainBounds);
        label.Rect = spot.Rect;
        label.Leader = spot.Away;
        if (label.Leader) {
            const QPointF near(std::clamp(label.Anchor.x(), label.Rect.left(), label.Rect.right()),
                               std::clamp(label.Anchor.y(), label.Rect.top(), label.Rect.bottom()));
            painter.setPen(QPen(Grey, frame.Thin * 0.75));
            painter.drawLine(label.Anchor, near);
        }
        painter.setFont(isExtreme ? frame.Strong : frame.Font);
        painter.setPen(Black);
        DrawText(painter, label.Rect, Qt::AlignCenter, label.Text);
        labels.push_back(label);
    }
    painter.setFont(frame.Font);
    return labels;
}

// The scale bar, at the bottom left, in the length unit.
void DrawScaleBar(QPainter& painter, const TPlanFrame& frame, const QRectF& target,
                  TLengthUnit lengthUnit) {
    const double unit = frame.Unit;
    const double length = ScaleBarLength(frame.BoxWidth);
    const double y = target.bottom() - frame.Footer - frame.Line * 0.5;
    const double x = target.left() + frame.Margin;
    const double pixels = length * frame.Map.Scale;
    painter.setPen(QPen(Black, frame.Thin * 1.5));
    painter.drawLine(QPointF(x, y), QPointF(x + pixels, y));
    painter.drawLine(QPointF(x, y - 4 * unit), QPointF(x, y + 4 * unit));
    painter.drawLine(QPointF(x + pixels, y - 4 * unit), QPointF(x + pixels, y + 4 * unit));
    const QString bar = PresentText(length, TUse::Sheet, frame.Separator) + " " +
                        QString::fromStdString(LengthUnitName(lengthUnit));
    const QPointF at(x + pixels + 6 * unit, y + frame.Metrics.ascent() / 2);
    painter.drawText(at, bar);
    painter.drawText(at + QPointF(frame.Metrics.horizontalAdvance(bar) + 12 * unit, 0),
                     QCoreApplication::translate("Plan", "μl = %1 м/мм")
                         .arg(PresentText(frame.Layout.LengthScale, TUse::Sheet, frame.Separator)));
}

// Each link's length and its length on the sheet at mu_l, as the student lays it off: under the
// title.
void DrawLinkLengths(QPainter& painter, const TPlanFrame& frame, const QRectF& target,
                     TLengthUnit lengthUnit) {
    const TLinkageDims& dims = frame.Dims;
    const double metres = MetresPerUnit(lengthUnit);
    const double mu = frame.Layout.LengthScale;
    QStringList links;
    const std::pair<const char*, double> lengths[] = {
        {"OA", std::hypot(dims.a, dims.b)}, {"OP", dims.L1}, {"AB", dims.L2}, {"BC", dims.L3}};
    for (const auto& [name, length] : lengths)
        links << QCoreApplication::translate("Plan", "%1 = %2 м (%3 мм)")
                     .arg(name, PresentText(length * metres, TUse::Sheet, frame.Separator),
                          QString::fromStdString(
                              PresentFixed(length * metres / mu, 1, frame.Separator)));
    painter.setPen(Black);
    painter.drawText(QRectF(target.left() + frame.Margin, target.top() + frame.Line * 2,
                            target.width() - 2 * frame.Margin, frame.Line * 1.2),
                     Qt::AlignHCenter | Qt::AlignVCenter, links.join(",  "));
}

// What could not be drawn, under the drawing.
void DrawSkipped(QPainter& painter, const TPlanFrame& frame, const QRectF& target) {
    if (frame.Layout.Skipped.empty())
        return;
    QStringList numbers;
    for (const int i : frame.Layout.Skipped)
        numbers << QString::fromStdString(frame.Layout.Positions[i].Name());
    painter.setPen(Black);
    painter.drawText(QRectF(target.left() + frame.Margin,
                            target.bottom() - frame.Footer + frame.Line * 0.5,
                            target.width() - 2 * frame.Margin, frame.Line * 2),
                     Qt::AlignLeft | Qt::TextWordWrap,
                     QCoreApplication::translate("Plan", "Механизм не собирается в положениях: %1")
                         .arg(numbers.join(", ")));
}

} // namespace

TPlanLayout DrawPositionPlan(QPainter& painter, const QRectF& target, const TLinkageDims& dims,
                             int positions, TLengthUnit lengthUnit, char separator,
                             TWorkingStroke working, std::optional<double> lengthScale) {
    TPlanFrame frame =
        LayOutPlan(painter.device(), target, dims, positions, working, lengthUnit, lengthScale);
    frame.Separator = separator;
    painter.setFont(frame.Font);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target);
    painter.setPen(Black);
    DrawText(
        painter,
        QRectF(target.left(), target.top() + frame.Line * 0.5, target.width(), frame.Line * 1.5),
        Qt::AlignHCenter,
        QCoreApplication::translate("Plan", "План положений механизма, %1 положений")
            .arg(positions));
    {
        const TDrawnAs centres(painter, EDrawn::Centres);
        DrawGuide(painter, frame, dims);
    }
    {
        const TDrawnAs paths(painter, EDrawn::Paths);
        DrawPaths(painter, frame, dims);
    }
    {
        const TDrawnAs links(painter, EDrawn::Links);
        DrawPositions(painter, frame, dims);
        if (frame.WithInset)
            DrawInset(painter, frame, dims);
    }
    const TDrawnAs dimensions(painter, EDrawn::Dimensions);
    frame.Layout.Labels = DrawLabels(painter, frame, target);
    DrawScaleBar(painter, frame, target, lengthUnit);
    DrawLinkLengths(painter, frame, target, lengthUnit);
    DrawSkipped(painter, frame, target);
    painter.restore();
    return frame.Layout;
}

QImage PlanImage(const TLinkageDims& dims, int positions, int width, int height, TLengthUnit unit,
                 char separator, TWorkingStroke working, std::optional<double> lengthScale) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPositionPlan(painter, QRectF(0, 0, width, height), dims, positions, unit, separator,
                     working, lengthScale);
    return image;
}

TExportDrawing PlanDrawing(const TLinkageDims& dims, int positions, int width, int height,
                           TLengthUnit unit, char separator, TWorkingStroke working,
                           std::optional<double> lengthScale) {
    TExportDrawing drawing;
    drawing.Title = QCoreApplication::translate("Plan", "План положений");
    drawing.Stem = "plan";
    drawing.Size = QSize(width, height);
    drawing.Draw = [dims, positions, unit, separator, working, lengthScale](QPainter& painter,
                                                                            const QRectF& target) {
        DrawPositionPlan(painter, target, dims, positions, unit, separator, working, lengthScale);
    };
    return drawing;
}
