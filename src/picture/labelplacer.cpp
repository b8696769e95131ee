/*
 * Finds places for a drawing's labels by trying rectangles on rings of growing radius about each
 * anchor. A candidate must lie within the bounds and keep off the labels already placed; the first
 * that also keeps off the avoided rectangles and lines wins, and the first that does not is held
 * as a fallback. Each result is remembered, so earlier calls of Place get the nearer spots, and
 * whatever is to be avoided has to be registered before them.
 */
#include "picture/labelplacer.h"

#include "core/present.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

TLabelPlacer::TSpot TLabelPlacer::Place(QPointF anchor, QSizeF size, const QRectF& bounds) {
    const double farthest = std::hypot(bounds.width(), bounds.height()) + gap_;
    std::optional<TSpot> covering;
    int coveringRing = 0;
    for (int ring = 0; gap_ + ring * step_ <= farthest; ++ring) {
        // With a patience of 3 and a covering spot found on ring 1, rings 2 to 4 are still
        // searched and ring 5 ends it.
        if (covering && ring > coveringRing + patience_)
            break;
        const double reach = gap_ + ring * step_;
        const int directions = ring == 0 ? 8 : 16;
        for (int j = 0; j < directions; ++j) {
            // Up and to the right first, then alternately either side of it.
            const int k = (j + 1) / 2;
            // On ring 0 the steps are 45 degrees, giving 45, 90, 0, 135, -45 and so on; farther
            // rings halve the step.
            const double angle = Radians(45 + (j % 2 != 0 ? k : -k) * 360.0 / directions);
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            // The rectangle's nearest side or corner stands `reach` out along the direction.
            const double square = std::max(std::fabs(c), std::fabs(s));
            // At 0 degrees the centre lies half a width beyond `reach`, at 45 degrees half a width
            // and half a height; y is subtracted because it grows downwards.
            const QPointF centre(anchor.x() + c * reach + c / square * size.width() / 2,
                                 anchor.y() - s * reach - s / square * size.height() / 2);
            const QRectF rect(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                              size.width(), size.height());
            if (!Free(rect, bounds))
                continue;
            const TSpot spot{rect, ring > 0};
            if (Clear(rect)) {
                taken_.push_back(rect);
                return spot;
            }
            if (!covering) {
                covering = spot;
                coveringRing = ring;
            }
        }
    }
    // No room at all (a target far too small): beside the point, whatever it covers.
    const TSpot spot =
        covering ? *covering
                 : TSpot{QRectF(anchor + QPointF(gap_, -gap_ - size.height()), size), false};
    // A covering spot is recorded too, so later labels keep off it.
    taken_.push_back(spot.Rect);
    return spot;
}

// Only the distance to other labels is padded: a label may touch the edge of the bounds.
bool TLabelPlacer::Free(const QRectF& rect, const QRectF& bounds) const {
    if (!bounds.contains(rect))
        return false;
    const QRectF padded = rect.adjusted(-padding_, -padding_, padding_, padding_);
    return std::none_of(taken_.begin(), taken_.end(),
                        [&](const QRectF& other) { return padded.intersects(other); });
}

bool TLabelPlacer::Clear(const QRectF& rect) const {
    return std::none_of(avoided_.begin(), avoided_.end(),
                        [&](const QRectF& other) { return rect.intersects(other); }) &&
           std::none_of(avoidedLines_.begin(), avoidedLines_.end(), [&](const TAvoidedLine& a) {
               const double c = a.Clearance;
               return Crosses(a.Line, rect.adjusted(-c, -c, c, c));
           });
}

// The ends are tested first because a segment wholly inside meets no side.
bool Crosses(const QLineF& line, const QRectF& rect) {
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QLineF sides[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    return std::any_of(std::begin(sides), std::end(sides), [&](const QLineF& side) {
        return line.intersects(side) == QLineF::BoundedIntersection;
    });
}

QRectF Around(QPointF at, double radius) {
    return {at.x() - radius, at.y() - radius, 2 * radius, 2 * radius};
}
