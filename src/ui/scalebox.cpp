/*
 * An editable combo box that edits one scale of the shared document. Show puts a value or the
 * automatic text into the box, Read parses it back, and Take passes the result to the document and
 * shows what it then holds. The list of suggestions is rebuilt at each drop-down.
 */
#include "ui/scalebox.h"

#include "core/numberread.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

QString ScaleCaption(TScaleKind kind) {
    const TScaleRow& row = ScaleRowOf(kind);
    return QString::fromUtf8(row.Symbol.data(), qsizetype(row.Symbol.size())) + ", " +
           QCoreApplication::translate("Scales", row.Unit.data());
}

TScaleBox::TScaleBox(TScaleKind kind, std::function<double()> inUse, QWidget* parent)
    : QComboBox(parent), kind_(kind), inUse_(std::move(inUse)) {
    setEditable(true);
    // Typed values stay out of the list, which showPopup alone refills.
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(8);
    setToolTip(tr("Масштаб %1: «авто» — круглый из ряда 1, 2, 2.5, 4, 5, при котором чертёж "
                  "помещается, или введите свой")
                   .arg(ScaleCaption(kind)));
    addItem(AutomaticText());
}

void TScaleBox::Show(const std::optional<double>& typed, char separator) {
    separator_ = separator;
    // Blocked so that showing the document's value is not signalled as an edit by the user.
    const QSignalBlocker block(this);
    setEditText(typed ? QString::fromStdString(ShownNumber(*typed, separator)) : AutomaticText());
}

std::optional<double> TScaleBox::Read(char separator) const {
    const QString text = currentText().trimmed();
    if (text.isEmpty() || text == AutomaticText())
        return std::nullopt;
    return ReadTypedNumber(text.toStdString(), ScaleCaption(kind_).toStdString(), ScaleRange,
                           separator);
}

void TScaleBox::Take(TUserInput& input) {
    try {
        input.SetScale(kind_, Read(input.Separator()));
    } catch (...) {
        // Shown again before the rethrow, so the box already agrees with the document when the
        // caller handles the error.
        Show(input.Scales()[kind_], input.Separator());
        throw;
    }
    Show(input.Scales()[kind_], input.Separator());
}

void TScaleBox::showPopup() {
    // "авто", then the series round the scale the drawing is at.
    const QString text = currentText();
    {
        const QSignalBlocker block(this);
        clear();
        addItem(AutomaticText());
        // Without a callback, or with a zero, negative or non-finite scale, the list holds the
        // automatic entry alone.
        const double now = inUse_ ? inUse_() : 0;
        if (now > 0 && std::isfinite(now))
            for (const double value : NearCourseScales(CourseScale(now)))
                addItem(QString::fromStdString(ShownNumber(value, separator_)));
        const int at = findText(text);
        // A typed value outside the list gives index -1, which empties the edit field, so the
        // saved text must be put back after this call.
        setCurrentIndex(at);
        setEditText(text);
    }
    QComboBox::showPopup();
}
