// The window's picture in vector form: the solved scene drawn as the step draws it, with the
// ground block's hatch as lines, on a white picture of the window's size.
#pragma once

#include "model/kinematics.h"

#include <QByteArray>

QByteArray SceneSvg(const TRichagScene& scene, int width, int height);
