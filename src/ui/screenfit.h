// Where a window goes on a screen that may be smaller than the window as laid out.
#pragma once

#include <QRect>

// The frame rectangle for a window whose frame, as laid out, is `laidOut`, on a screen whose
// free area (the screen less its task bars) is `available`: the laid-out rectangle where the
// area holds it; else moved just far enough to lie inside the area, each direction on its own;
// and where even that cannot hold it, cut to the area's width or height, for the window to
// scroll what no longer shows.
QRect FitWindowToScreen(const QRect& laidOut, const QRect& available);
