// Places the texts of a drawing so that none overlaps another: each label is tried beside its
// point first, then on rings farther out (where a leader line to the point is wanted). The plan
// of positions and the force sheet place their labels with it.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class TLabelPlacer {
public:
    // `gap` is the distance of a label from its point on the first ring, `step` the distance
    // between rings, `padding` the clearance kept between labels.
    TLabelPlacer(double gap, double step, double padding)
        : gap_(gap), step_(step), padding_(padding) {}

    // Joints and blocks that labels keep off where they can. A spot that covers one is taken
    // only when every clear spot lies several rings farther away.
    void Avoid(const QRectF& rect) { avoided_.push_back(rect); }

    struct TSpot {
        QRectF Rect;
        bool Away = false; // not beside the point: a leader line is wanted
    };

    // Where a label of the given size goes, within the bounds; taken from then on.
    TSpot Place(QPointF anchor, QSizeF size, const QRectF& bounds);

private:
    bool Free(const QRectF& rect, const QRectF& bounds) const;
    bool Clear(const QRectF& rect) const;

    double gap_, step_, padding_;
    std::vector<QRectF> taken_, avoided_;
};

// The square of the given half side about a point: a joint for TLabelPlacer::Avoid.
QRectF Around(QPointF at, double radius);
