// The window's picture in vector form: the solved scenes drawn as the step draws them, in order
// (one scene, or the trail the picture shows with CB1 off), with the ground block's hatch as
// lines cut at the block's edges, on a white picture of the window's size.
#pragma once

#include "model/kinematics.h"

#include <QByteArray>

#include <vector>

QByteArray SceneSvg(const std::vector<TRichagScene>& scenes, int width, int height);
