/*
 * Fills a combo box with PositionCounts, each count doubling as item data for findData.
 */
#include "ui/positioncountbox.h"

#include "analysis/positions.h"

#include <QComboBox>

QComboBox* NewPositionCountBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const int n : PositionCounts)
        box->addItem(QString::number(n), n);
    box->setCurrentIndex(box->findData(DefaultPositionCount));
    return box;
}
