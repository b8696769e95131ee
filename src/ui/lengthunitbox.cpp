#include "ui/lengthunitbox.h"

#include <QComboBox>
#include <QSignalBlocker>

QComboBox* NewLengthUnitBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const TLengthUnitInfo& info : LengthUnits)
        box->addItem(QString("1 ед. = 1 ") + QString::fromUtf8(info.Russian));
    box->setToolTip("Сколько составляет одна единица длины модели; результаты — в СИ");
    return box;
}

TLengthUnit LengthUnitOf(const QComboBox& box) {
    const int index = box.currentIndex();
    return index >= 0 && index < int(LengthUnits.size()) ? LengthUnits[index].Unit
                                                         : TLengthUnit::Metre;
}

void ShowLengthUnit(QComboBox& box, TLengthUnit unit) {
    const QSignalBlocker blocker(&box);
    for (int i = 0; i < int(LengthUnits.size()); ++i)
        if (LengthUnits[i].Unit == unit)
            box.setCurrentIndex(i);
}
