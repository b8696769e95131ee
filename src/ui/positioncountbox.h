// The control that picks how many positions a turn is divided into, the same in every window
// that steps through the course's positions.
#pragma once

class QComboBox;
class QWidget;

// Offers the counts of PositionCounts, DefaultPositionCount chosen; each item's data is its count.
QComboBox* NewPositionCountBox(QWidget* parent = nullptr);
