/*
 * Holds the table that ties each entry field's name, caption, starting text and kind together, and
 * reads or checks texts by that kind. A check runs the conversion itself and drops the value, so a
 * text passes when it converts. Failures leave as exceptions.
 */
#include "model/fields.h"

#include "core/convert.h"
#include "core/errors.h"
#include "core/translate.h"

// Rows must keep the order of TRichagField, since FieldInfo indexes by it. constinit makes the
// table ready before any dynamic initialisation that might use it.
constinit const std::array<TRichagFieldInfo, RichagFieldCount> RichagFields = {{
    {"NPeriod", MarkText("RichagFields", "Число точек за период 2 Пи"), "60", TFieldKind::Integer},
    {"KolvoPeriodov", MarkText("RichagFields", "Количество периодов в полоске"), "3",
     TFieldKind::Integer},
    {"Speed", MarkText("RichagFields", "Скорость(точек за шаг)"), "24", TFieldKind::Integer},
    {"Ca", "a", "5", TFieldKind::Real},
    {"Cb", "b", "1", TFieldKind::Real},
    {"Cd", "d", "-10", TFieldKind::Real},
    {"Clambda", MarkText("RichagFields", "Lambda град"), "55", TFieldKind::Degrees},
    {"CFi0", MarkText("RichagFields", "Fi 0 град"), "60", TFieldKind::Degrees},
    {"CL1", "L1", "2", TFieldKind::Real},
    {"CL2", "L2", "2", TFieldKind::Real},
    {"CL3", "L3", "9", TFieldKind::Real},
    {"CL22", MarkText("RichagFields", "Длина палки L2"), "8", TFieldKind::Real},
    {"Mashtab", MarkText("RichagFields", "Масштаб"), "30", TFieldKind::Real},
}};

constinit const TRichagFieldInfo RichagIntervalField = {
    "Edit1", MarkText("RichagFields", "Частота( в миллисекундах)"), "300", TFieldKind::Real};

void CheckIntervalText(std::string_view text, char decimalSeparator) {
    const Extended value = StrToFloat(text, decimalSeparator);
    // The window truncates the value to a whole number of milliseconds; its timer runs only
    // intervals up to 2147483647, and a negative one wraps to one it never runs.
    if (!(value >= 0 && value < 2147483648.0L))
        throw Exception("The interval is out of range");
}

std::optional<TRichagField> RichagFieldByName(std::string_view name) {
    for (int i = 0; i < RichagFieldCount; ++i)
        if (RichagFields[i].Name == name)
            return static_cast<TRichagField>(i);
    return std::nullopt;
}

TRichagTexts DefaultRichagTexts() {
    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = std::string(RichagFields[i].Default);
    return texts;
}

Single ReadRealField(TRichagField field, std::string_view text, char decimalSeparator) {
    const Extended value = StrToFloat(text, decimalSeparator);
    // Degrees are converted before the rounding to single, so the value is rounded to single once:
    // 60 becomes about 1.0472.
    return StoreSingle(FieldInfo(field).Kind == TFieldKind::Degrees ? DegToRad(value) : value);
}

void CheckFieldText(TRichagField field, std::string_view text, char decimalSeparator) {
    if (FieldInfo(field).Kind == TFieldKind::Integer)
        StrToInt(text);
    else
        ReadRealField(field, text, decimalSeparator);
}

std::string CaptionText(const TRichagFieldInfo& info) {
    // The caption is a string_view, which need not end in a null, so it is copied into a string
    // for the C-style argument.
    return Translate("RichagFields", std::string(info.Caption).c_str());
}
