// The force sheet drawn for one crank position: the rod-slider group, the block-lever group and
// the crank drawn apart with every force as a scaled arrow (given, inertia, reactions), the force
// polygon of each to a round scale, and the Zhukovsky lever (the plan of velocities turned through
// 90 degrees with the forces at the images of their points). One routine draws on any painter, so
// the screen, PNG, SVG and PDF show the same sheet.
#pragma once

#include "analysis/forces.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <functional>
#include <string>

class QPainter;

// A round scale: 1, 2 or 5 times a power of ten, the smallest not below `atLeast`.
double RoundScale(double atLeast);

// Draws the sheet into the target rectangle. Without assembly only a line saying so.
void DrawForceSheet(QPainter& painter, const QRectF& target, const TForceDetail& detail);

// A drawing made on a painter as the bytes of a PNG picture (white background) or an SVG
// document of the given size in pixels. (PDF pages: picture/sheetpage.h.)
QByteArray DrawingPng(QSize size, const std::function<void(QPainter&)>& draw);
QByteArray DrawingSvg(QSize size, const std::string& title,
                      const std::function<void(QPainter&)>& draw);
