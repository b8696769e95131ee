/*
 * Reads and fills the window's controls for code that knows only the host interface, and turns
 * their texts into input. The free functions use the interface alone: one gathers the texts by
 * field index, one hands them with the decimal separator to the document, one parses the interval.
 * The class forwards each call straight to the controls and keeps no copy of what they hold.
 */
#include "mainwindow/extrashost.h"

#include "analysis/userinput.h"
#include "core/convert.h"
#include "core/errors.h"
#include "ui/widgets.h"

#include <QCoreApplication>

TRichagTexts FieldTexts(const IExtrasHost& host) {
    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = host.FieldText(static_cast<TRichagField>(i));
    return texts;
}

void FollowFields(const IExtrasHost& host, TUserInput& input) {
    input.SetTexts(FieldTexts(host), host.DecimalSeparator());
}

Extended IntervalValue(const IExtrasHost& host) {
    const std::string text = host.IntervalText();
    try {
        return StrToFloat(text, host.DecimalSeparator());
    } catch (const EConvertError&) {
        // The parser's error is replaced by one naming the field and quoting its text: "abc" takes
        // the place of %1.
        throw Exception(
            QCoreApplication::translate("TWindowExtras",
                                        "Неверное значение в поле «Частота( в миллисекундах)»: "
                                        "«%1» — нужно число миллисекунд, например 300")
                .arg(QString::fromStdString(text))
                .toStdString());
    }
}

std::string TExtrasHost::FieldText(TRichagField field) const {
    return controls_.Fields[static_cast<int>(field)]->Text();
}

void TExtrasHost::SetFieldText(TRichagField field, const std::string& text) {
    controls_.Fields[static_cast<int>(field)]->SetText(text);
}

std::string TExtrasHost::IntervalText() const {
    return controls_.Interval->Text();
}

void TExtrasHost::SetIntervalText(const std::string& text) {
    controls_.Interval->SetText(text);
}

bool TExtrasHost::Clear() const {
    return controls_.Clear->Checked();
}

void TExtrasHost::SetClear(bool checked) {
    controls_.Clear->SetChecked(checked);
}

const TOffscreenPicture* TExtrasHost::Picture() const {
    // Asked anew on each call, so a replaced picture is seen; the function must be set.
    return controls_.Picture();
}

QSize TExtrasHost::PictureSize() const {
    return QSize(controls_.PictureArea->Width(), controls_.PictureArea->Height());
}

char TExtrasHost::DecimalSeparator() const {
    return controls_.DecimalSeparator;
}

void TExtrasHost::WatchFieldEdits(const QObject& context, std::function<void()> edited) {
    // Qt's textEdited stays silent when SetFieldText writes, so such callers must follow the
    // fields themselves.
    for (TEdit* field : controls_.Fields)
        QObject::connect(field, &QLineEdit::textEdited, &context, [edited] { edited(); });
}
