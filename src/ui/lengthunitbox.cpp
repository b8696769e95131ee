#include "ui/lengthunitbox.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

constexpr TLengthUnit Units[] = {TLengthUnit::Metre, TLengthUnit::Decimetre,
                                 TLengthUnit::Centimetre, TLengthUnit::Millimetre};

} // namespace

QComboBox* NewLengthUnitBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const TLengthUnit unit : Units)
        box->addItem(QString("1 ед. = 1 ") + QString::fromUtf8(LengthUnitRussian(unit)));
    box->setToolTip("Сколько составляет одна единица длины модели; результаты — в СИ");
    return box;
}

TLengthUnit LengthUnitOf(const QComboBox& box) {
    const int index = box.currentIndex();
    return index >= 0 && index < int(std::size(Units)) ? Units[index] : TLengthUnit::Metre;
}

void ShowLengthUnit(QComboBox& box, TLengthUnit unit) {
    const QSignalBlocker blocker(&box);
    for (int i = 0; i < int(std::size(Units)); ++i)
        if (Units[i] == unit)
            box.setCurrentIndex(i);
}
