// The mechanism taken apart: the driving link on its frame pair and each Assur group drawn
// apart, side by side in the order the groups are joined, at crank angle Fi0; each panel named
// by its class and links ("I (0, 1)", "II (2, 3)"), each link by its number, the outer pairs
// drawn open where the group meets the links before it. The panels follow the structure found
// from the table of links and pairs.
#pragma once

#include "analysis/structure.h"
#include "analysis/turn.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// What one panel shows: its caption and the links drawn in it.
struct TStructurePanel {
    QString Caption;
    std::vector<int> Links;
    QRectF Box;
};

std::vector<TStructurePanel> DrawStructureGroups(QPainter& painter, const QRectF& area,
                                                 const TLinkageDims& dims,
                                                 const TStructureTable& table,
                                                 const TStructure& structure,
                                                 double textPixels = 14);
