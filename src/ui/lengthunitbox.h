// The control that picks what one model unit is in the course analyses (м, дм, см, мм), the same
// in every analysis window.
#pragma once

#include "analysis/linkmotion.h"

class QComboBox;
class QWidget;

QComboBox* NewLengthUnitBox(QWidget* parent = nullptr);
TLengthUnit LengthUnitOf(const QComboBox& box);
// Shows the unit without announcing a change.
void ShowLengthUnit(QComboBox& box, TLengthUnit unit);
