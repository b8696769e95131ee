// The diagram of useful resistance as a sheet draws it: F over the share of the working stroke
// covered, s/H from 0 to 1, with F's value at full load and every share where the load turns or
// steps marked on the stroke's axis (the ends of an overrun: 0.05 and 0.95).
#pragma once

#include "analysis/resistancediagram.h"

class QPainter;
class QRectF;

// Draws into `area` (painter units) with texts `textSize` units high; the empty diagram is the
// whole stroke at full F.
void DrawResistanceDiagram(QPainter& painter, const QRectF& area, const TResistanceDiagram& diagram,
                           double force, char separator, double textSize);
