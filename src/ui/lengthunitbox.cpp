/*
 * Ties a combo box to the LengthUnits table by position alone: row i stands for entry i, so the
 * rows must not be sorted or added to elsewhere.
 */
#include "ui/lengthunitbox.h"

#include "ui/tabletext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

QComboBox* NewLengthUnitBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const TLengthUnitInfo& info : LengthUnits)
        box->addItem(QCoreApplication::translate("LengthUnitBox", "1 ед. = 1 %1")
                         .arg(TableText("LengthUnits", info.Russian)));
    box->setToolTip(QCoreApplication::translate(
        "LengthUnitBox", "Сколько составляет одна единица длины модели; результаты — в СИ"));
    return box;
}

TLengthUnit LengthUnitOf(const QComboBox& box) {
    // The index is -1 when nothing is selected, which reads as metres.
    const int index = box.currentIndex();
    return index >= 0 && index < int(LengthUnits.size()) ? LengthUnits[index].Unit
                                                         : TLengthUnit::Metre;
}

void ShowLengthUnit(QComboBox& box, TLengthUnit unit) {
    // Blocks the box's signals until return, so showing a unit does not come back as a user's
    // choice.
    const QSignalBlocker blocker(&box);
    for (int i = 0; i < int(LengthUnits.size()); ++i)
        if (LengthUnits[i].Unit == unit)
            box.setCurrentIndex(i);
}
