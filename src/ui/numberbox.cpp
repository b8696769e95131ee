/*
 * Carries numbers between line edits and values: ShownNumber makes the text, ReadTypedNumber
 * parses it, and the crank speed goes through the document's own rule.
 */
#include "ui/numberbox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

void ShowNumber(QLineEdit& box, double value, char separator) {
    box.setText(QString::fromStdString(ShownNumber(value, separator)));
}

bool ShowsNumber(const QLineEdit& box, double value, char separator) {
    return box.text() == QString::fromStdString(ShownNumber(value, separator));
}

double ReadNumberBox(const QLineEdit& box, std::string_view caption, const TNumberRange& range,
                     char separator) {
    return ReadTypedNumber(box.text().toStdString(), caption, range, separator);
}

void ReadRpmBox(QLineEdit& box, TUserInput& input) {
    // An unchanged text is not parsed again, so leaving the box alone cannot alter the document's
    // value.
    if (ShowsNumber(box, input.Rpm(), input.Separator()))
        return;
    try {
        input.SetRpmText(box.text().toStdString());
    } catch (...) {
        ShowNumber(box, input.Rpm(), input.Separator());
        throw;
    }
}

void KeepDigitsShown(QLineEdit& box, int characters) {
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    // Measures that many zeros plus 8 pixels, so 7 characters means "0000000"; the style then adds
    // its frame.
    const QSize text(box.fontMetrics().horizontalAdvance(QString(characters, '0')) + 8,
                     box.fontMetrics().height());
    box.setMinimumWidth(
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, &box).width());
}
