/*
 * Draws the driving link and then each Assur group in equal panels side by side, and returns the
 * panels with their captions, links and boxes. DrawStructureGroups takes each panel's links from
 * the table and the structure, and the points from one pose at Fi0; LinkPoints picks the points a
 * panel must show, TPanelMap fits them in and DrawLink draws the links. The pairs come last, so
 * that their circles lie over the link ends. Link numbers 1 to 5, with 0 for the frame, and the
 * point names tie these helpers together and must agree among them.
 */
#include "picture/structurescheme.h"

#include "core/present.h"
#include "picture/scheme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QColor LinkColour(20, 50, 140);
const QColor OuterColour(150, 30, 30);

QString Roman(int value) {
    static const char* const numerals[] = {"0", "I", "II", "III", "IV", "V"};
    return value >= 0 && value <= 5 ? QString::fromLatin1(numerals[value]) : QString::number(value);
}

// The points of the linkage at Fi0, in model units; a missing one is NaN.
std::map<QString, TPoint2> PointsAtStart(const TLinkageDims& dims) {
    const TPose pose = PoseAt(dims, dims.Fi0);
    const TPoint2 a{dims.a, dims.b};
    const TPoint2 s{a.x + dims.L22 * std::cos(pose.Theta), a.y + dims.L22 * std::sin(pose.Theta)};
    return {{"O", {0, 0}}, {"A", a}, {"P", pose.P}, {"B", pose.B}, {"S", s}, {"C", pose.C}};
}

// The points each link is drawn through.
std::vector<QString> LinkPoints(int link) {
    switch (link) {
    case 1:
        return {"O", "P"};
    case 2:
        return {"P"};
    case 3:
        return {"A", "P", "B", "S"};
    case 4:
        return {"B", "C"};
    case 5:
        return {"C"};
    default:
        return {};
    }
}

// Where a pair stands.
QString PairPoint(const TStructurePair& pair) {
    // A one-letter name is taken as a point's name and must be among those of PointsAtStart, as
    // the lookup in DrawStructureGroups throws for others.
    const std::string name = pair.Name;
    if (name.size() == 1)
        return QString::fromStdString(name);
    // The slot is at the pin, the guide at the slider.
    return pair.Kind == TPairKind::Sliding && (pair.First == 5 || pair.Second == 5) ? "C" : "P";
}

class TPanelMap {
public:
    TPanelMap(const QRectF& box, const std::vector<TPoint2>& points) {
        const auto [minX, maxX, minY, maxY] = FiniteBounds(points);
        // Each side counts as at least 5% of the longer one, so a flat figure causes no division
        // by zero: 0.4 wide and 0 high in a box of 200 by 100 gives min(200 / 0.4, 100 / 0.02) =
        // 500. The 1e-9 does the same for coinciding points.
        const double extent = std::max({maxX - minX, maxY - minY, 1e-9});
        scale_ = std::min(box.width() / std::max(maxX - minX, extent * 0.05),
                          box.height() / std::max(maxY - minY, extent * 0.05));
        // A box with no positive width or height, as a tiny panel leaves after its margins, would
        // mirror or collapse the figure.
        if (!std::isfinite(scale_) || scale_ <= 0)
            scale_ = 1;
        // The middle of the bounds lands on the middle of the box. The signs differ because y
        // grows upward in the model and downward on the painter.
        ox_ = box.center().x() - (minX + maxX) / 2 * scale_;
        oy_ = box.center().y() + (minY + maxY) / 2 * scale_;
    }
    QPointF operator()(const TPoint2& p) const { return {ox_ + p.x * scale_, oy_ - p.y * scale_}; }

private:
    double scale_ = 1, ox_ = 0, oy_ = 0;
};

void DrawLink(QPainter& painter, const TPanelMap& map, const std::map<QString, TPoint2>& points,
              int link, const TLinkageDims& dims, double k) {
    painter.setPen(QPen(LinkColour, 2.5 * k, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::white);
    const auto at = [&](const char* name) { return map(points.at(name)); };
    QPointF middle;
    switch (link) {
    case 1:
        painter.drawLine(at("O"), at("P"));
        middle = (at("O") + at("P")) / 2;
        break;
    case 3:
        painter.drawLine(at("A"), at("S"));
        middle = (at("A") + at("S")) / 2;
        break;
    case 4:
        painter.drawLine(at("B"), at("C"));
        middle = (at("B") + at("C")) / 2;
        break;
    case 2:
    case 5: {
        const QPointF c = at(link == 2 ? "P" : "C");
        // The block on the pin lies along the line from A to P, the slider along the guide at
        // Lambda.
        const double angle = link == 2
                                 ? std::atan2(points.at("P").y - dims.b, points.at("P").x - dims.a)
                                 : dims.Lambda;
        painter.save();
        painter.translate(c);
        // Negated because a positive turn is clockwise on a painter whose y grows downward: a slot
        // at 30° needs rotate(-30).
        painter.rotate(-Degrees(angle));
        painter.drawRect(QRectF(-11 * k, -6 * k, 22 * k, 12 * k));
        painter.restore();
        middle = c + QPointF(0, -16 * k);
        break;
    }
    default:
        return;
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(middle - QPointF(10 * k, 10 * k), QSizeF(20 * k, 20 * k)),
                     Qt::AlignCenter, QString::number(link));
}

} // namespace

std::vector<TStructurePanel> DrawStructureGroups(QPainter& painter, const QRectF& area,
                                                 const TLinkageDims& dims,
                                                 const TStructureTable& table,
                                                 const TStructure& structure, double textPixels) {
    std::vector<TStructurePanel> panels;
    panels.push_back({"I (0, " + QString::number(table.Driver) + ")", {table.Driver}, {}});
    std::vector<const TAssurGroup*> joined;
    // The groups are stored in the reverse of the order in which they are joined to the driving
    // link, so the walk starts at the last.
    for (auto g = structure.Groups.rbegin(); g != structure.Groups.rend(); ++g) {
        panels.push_back({Roman(g->Class) + " (" + QString::number(g->Links[0]) + ", " +
                              QString::number(g->Links[1]) + ")",
                          {g->Links[0], g->Links[1]},
                          {}});
        joined.push_back(&*g);
    }
    const std::map<QString, TPoint2> points = PointsAtStart(dims);
    // Line widths, blocks and circles are laid out for text 14 pixels high; 28 doubles them.
    const double k = textPixels / 14;
    QFont font = painter.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(textPixels))));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = area.width() / static_cast<double>(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        TStructurePanel& panel = panels[i];
        panel.Box =
            QRectF(area.left() + width * static_cast<double>(i), area.top(), width, area.height());
        painter.setPen(QPen(Qt::gray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(panel.Box.adjusted(2, 2, -2, -2));
        painter.setPen(Qt::black);
        const QRectF caption(panel.Box.left(), panel.Box.top() + 4, panel.Box.width(),
                             textPixels * 1.6);
        painter.drawText(caption, Qt::AlignCenter, panel.Caption);
        std::vector<TPoint2> used;
        for (int link : panel.Links)
            for (const QString& name : LinkPoints(link))
                used.push_back(points.at(name));
        if (i == 0)
            used.push_back(points.at("O"));
        const QRectF room = panel.Box.adjusted(24 * k, caption.height() + 24 * k, -24 * k, -24 * k);
        // Each panel gets its own scale, so lengths do not compare between panels.
        const TPanelMap map(room, used);
        // The guide under the slider where the group meets the frame by sliding.
        for (int link : panel.Links)
            DrawLink(painter, map, points, link, dims, k);
        // Every pair of the panel's links: filled inside the panel, open (red) where it meets
        // a link outside it, the frame's pairs with a hatch.
        for (const TStructurePair& pair : table.Pairs) {
            const bool first = std::count(panel.Links.begin(), panel.Links.end(), pair.First) > 0;
            const bool second = std::count(panel.Links.begin(), panel.Links.end(), pair.Second) > 0;
            if (!first && !second)
                continue;
            const QPointF at = map(points.at(PairPoint(pair)));
            // A pair joining links 3 and 4 is outer both in the panel of 2 and 3 and in that of 4
            // and 5, so it is drawn open in each.
            const bool outer = !(first && second);
            const bool frame = pair.First == 0 || pair.Second == 0;
            if (pair.Kind == TPairKind::Sliding && frame) {
                // The guide's direction, with y turned over for the painter. At Lambda 0 it is (1,
                // 0) and the offset below comes to (0, 8 k), so the dashed line runs 2 k under the
                // slider's edge, 40 k to each side.
                const QPointF u(std::cos(dims.Lambda), -std::sin(dims.Lambda));
                painter.setPen(QPen(OuterColour, 1.5 * k, Qt::DashLine));
                painter.drawLine(at - u * 40 * k + QPointF(u.y(), -u.x()) * -8 * k,
                                 at + u * 40 * k + QPointF(u.y(), -u.x()) * -8 * k);
            } else if (pair.Kind == TPairKind::Turning) {
                painter.setPen(QPen(outer ? OuterColour : LinkColour, 2 * k));
                painter.setBrush(outer ? QBrush(Qt::white) : QBrush(LinkColour));
                painter.drawEllipse(at, 4.5 * k, 4.5 * k);
                if (frame && i == 0) {
                    painter.setPen(QPen(Qt::black, 1.5 * k));
                    painter.drawLine(at + QPointF(-12, 10) * k, at + QPointF(12, 10) * k);
                    for (int h = -10; h <= 10; h += 5)
                        painter.drawLine(at + QPointF(h, 10) * k, at + QPointF(h - 4, 15) * k);
                }
            }
            painter.setPen(Qt::black);
            if (pair.Kind == TPairKind::Turning)
                painter.drawText(at + QPointF(7, -7) * k,
                                 QString::fromStdString(StructurePairName(pair)));
        }
    }
    return panels;
}
