#include "files/variantfiles.h"

#include "files/analysiscsv.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

// The figures of the answer key, by their names in the turn's summary.
constexpr const char* SummaryColumns[] = {
    "s_min",           "s_max",        "phi_s_min",  "phi_s_max",   "stroke",
    "forward_angle",   "return_angle", "time_ratio", "lever_swing", "max_pressure_angle",
    "phi_max_pressure"};

[[noreturn]] void Bad(const std::string& fileName, const std::string& what) {
    throw EVariantRangesError("Файл " + fileName + " не является файлом диапазонов: " + what);
}

QJsonObject RangeObject(const TRange& range, bool withStep) {
    QJsonObject object;
    object.insert("min", range.Min);
    object.insert("max", range.Max);
    if (withStep)
        object.insert("step", range.Step);
    return object;
}

} // namespace

const char* const VariantAnswersHeader =
    "variant,a,b,d,Lambda,Fi0,L1,L2,L3,L22,n,F,unit,delta,s_min,s_max,phi_s_min,phi_s_max,stroke,"
    "forward_angle,return_angle,time_ratio,lever_swing,max_pressure_angle,phi_max_pressure";

TVariantRanges ParseVariantRanges(const QByteArray& bytes, const std::string& fileName) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Bad(fileName, "это не JSON (" + error.errorString().toStdString() + ", позиция " +
                          std::to_string(error.offset) + ")");
    if (!document.isObject())
        Bad(fileName, "в нём нет объекта JSON");
    const QJsonObject object = document.object();
    TVariantRanges ranges;
    std::set<std::string> known = {"version"};
    const QJsonValue version = object.value("version");
    if (!version.isUndefined() && version.toDouble() != 1)
        Bad(fileName, "версия должна быть 1");

    const auto number = [&](const QJsonObject& from, const char* key, const std::string& where,
                            double& into) {
        const QJsonValue value = from.value(key);
        if (value.isUndefined())
            return;
        if (!value.isDouble())
            Bad(fileName, "«" + where + "» должно быть числом");
        into = value.toDouble();
    };
    const auto range = [&](const std::string& key, TRange& into, bool withStep) {
        known.insert(key);
        const QJsonValue value = object.value(QString::fromStdString(key));
        if (value.isUndefined())
            return;
        if (!value.isObject())
            Bad(fileName, "«" + key + "» должно быть объектом с min и max");
        const QJsonObject limits = value.toObject();
        for (auto it = limits.begin(); it != limits.end(); ++it) {
            const std::string name = it.key().toStdString();
            if (name != "min" && name != "max" && !(withStep && name == "step"))
                Bad(fileName, "неизвестный ключ «" + name + "» в «" + key + "»");
        }
        number(limits, "min", key + ".min", into.Min);
        number(limits, "max", key + ".max", into.Max);
        if (withStep)
            number(limits, "step", key + ".step", into.Step);
    };
    for (int i = 0; i < VariantDimCount; ++i)
        range(VariantDimName(static_cast<TVariantDim>(i)), ranges.Dims[i], true);
    range("K", ranges.K, false);
    range("H", ranges.H, false);
    range("n", ranges.Rpm, true);
    range("F", ranges.Resistance, true);
    for (const char* key : {"max_pressure_angle", "delta"}) {
        known.insert(key);
        number(object, key, key, key[0] == 'm' ? ranges.MaxPressureAngle : ranges.Delta);
    }
    known.insert("unit");
    const QJsonValue unit = object.value("unit");
    if (!unit.isUndefined()) {
        if (!unit.isString())
            Bad(fileName, "«unit» должно быть строкой");
        ranges.Unit = unit.toString().toStdString();
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.count(it.key().toStdString()))
            Bad(fileName, "неизвестный ключ «" + it.key().toStdString() + "»");
    try {
        CheckVariantRanges(ranges);
    } catch (const EVariantError& e) {
        Bad(fileName, e.what());
    }
    return ranges;
}

TVariantRanges ReadVariantRangesFile(const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EVariantRangesError("Не удаётся открыть файл " + fileName + ": " +
                                  file.errorString().toStdString());
    constexpr qint64 MaxBytes = 64 * 1024;
    if (file.size() > MaxBytes)
        Bad(fileName, "файл слишком велик");
    return ParseVariantRanges(file.read(MaxBytes + 1), fileName);
}

QByteArray FormatVariantRanges(const TVariantRanges& ranges) {
    QJsonObject object;
    object.insert("version", 1);
    for (int i = 0; i < VariantDimCount; ++i)
        object.insert(VariantDimName(static_cast<TVariantDim>(i)),
                      RangeObject(ranges.Dims[i], true));
    object.insert("K", RangeObject(ranges.K, false));
    object.insert("H", RangeObject(ranges.H, false));
    object.insert("max_pressure_angle", ranges.MaxPressureAngle);
    object.insert("n", RangeObject(ranges.Rpm, true));
    object.insert("F", RangeObject(ranges.Resistance, true));
    object.insert("delta", ranges.Delta);
    object.insert("unit", QString::fromStdString(ranges.Unit));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::string VariantSetFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "variant-%02d.richag", number);
    return name;
}

TDimensionSet VariantDimensionSet(const TVariant& variant) {
    TDimensionSet set;
    set.Fields = variant.Texts;
    set.DescriptionRu = "Вариант " + std::to_string(variant.Number);
    set.DescriptionEn = "Variant " + std::to_string(variant.Number);
    return set;
}

std::string VariantAnswersCsv(const std::vector<TVariant>& variants, const TVariantRanges& ranges) {
    char delta[32];
    std::snprintf(delta, sizeof delta, "%g", ranges.Delta);
    std::string csv = std::string(VariantAnswersHeader) + "\n";
    for (const TVariant& variant : variants) {
        csv += std::to_string(variant.Number);
        for (int i = 0; i < VariantDimCount; ++i)
            csv +=
                "," + variant.Texts[static_cast<int>(VariantDimField(static_cast<TVariantDim>(i)))];
        csv += "," + variant.RpmText + "," + variant.ForceText + "," + ranges.Unit + "," + delta;
        // The figures as the turn's summary prints them for the variant's dimensions.
        std::ostringstream summary;
        WriteSummaryCsv(variant.Dims, summary);
        std::istringstream lines(summary.str());
        std::string line;
        std::getline(lines, line); // its header
        std::vector<std::pair<std::string, std::string>> rows;
        while (std::getline(lines, line)) {
            const auto comma = line.find(',');
            rows.emplace_back(line.substr(0, comma), line.substr(comma + 1));
        }
        for (const char* column : SummaryColumns)
            for (const auto& [name, value] : rows)
                if (name == column)
                    csv += "," + value;
        csv += "\n";
    }
    return csv;
}
