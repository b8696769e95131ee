// Places the texts of a drawing so that none overlaps another: each label is tried beside its
// point first, then on rings farther out (where a leader line to the point is wanted), keeping
// off joints, blocks and the lines of the drawing where it can. The plan of positions, the plans
// of velocities and accelerations, the force sheet and the scheme of the linkage place their
// labels with it.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class TLabelPlacer {
public:
    // `gap` is the distance of a label from its point on the first ring, `step` the distance
    // between rings, `padding` the clearance kept between labels.
    // `patience` is how many rings farther out a clear spot is looked for once a spot that
    // covers a joint or a line has been found.
    TLabelPlacer(double gap, double step, double padding, int patience = 3)
        : gap_(gap), step_(step), padding_(padding), patience_(patience) {}

    // Joints and blocks that labels keep off where they can. A spot that covers one is taken
    // only when every clear spot lies several rings farther away.
    void Avoid(const QRectF& rect) { avoided_.push_back(rect); }
    // A line of the drawing (a link, an arrow, a dimension line) that labels keep the given
    // clearance from, as they keep off joints.
    void AvoidLine(const QLineF& line, double clearance = 1) {
        avoidedLines_.push_back({line, clearance});
    }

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
    int patience_;
    std::vector<QRectF> taken_, avoided_;
    struct TAvoidedLine {
        QLineF Line;
        double Clearance = 0;
    };
    std::vector<TAvoidedLine> avoidedLines_;
};

// Whether the segment crosses the rectangle or lies within it.
bool Crosses(const QLineF& line, const QRectF& rect);

// The square of the given half side about a point: a joint for TLabelPlacer::Avoid.
QRectF Around(QPointF at, double radius);
