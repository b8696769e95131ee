// The energy-mass diagram drawn on a page: dT up against J_r across, the curve of the turn and
// its tangents at the extreme speeds, with axes, ticks and a legend in the run's language.
#pragma once

#include "analysis/dynamics.h"

#include <QRectF>

class QPainter;

void DrawEnergyMass(QPainter& painter, const QRectF& area, const TEnergyMassDiagram& diagram);
