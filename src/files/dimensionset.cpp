#include "files/dimensionset.h"

#include "core/convert.h"
#include "core/errors.h"
#include "files/safewrite.h"
#include "model/step.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <set>

namespace {

enum class TKind { Integer, Real };

TKind KindOf(int field) {
    return RichagFields[field].Kind == TFieldKind::Integer ? TKind::Integer : TKind::Real;
}

// The text with one separator character exchanged for another.
std::string Exchanged(std::string text, char from, char to) {
    if (from != to)
        for (char& c : text)
            if (c == from)
                c = to;
    return text;
}

bool IsNumberOfKind(const std::string& text, TKind kind, char separator) {
    try {
        if (kind == TKind::Integer)
            StrToInt(text);
        else
            StrToFloat(text, separator);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

[[noreturn]] void Bad(const std::string& fileName, const std::string& what) {
    throw EDimensionSetError("Файл " + fileName + " не является набором размеров: " + what);
}

const std::string IntervalKey(RichagIntervalField.Name);
constexpr const char* TrailKey = "CB1";
constexpr const char* VersionKey = "version";
constexpr const char* DescriptionKey = "description";

} // namespace

TDimensionSet ParseDimensionSet(const QByteArray& bytes, const std::string& fileName,
                                char decimalSeparator) {
    if (bytes.size() > DimensionSetMaxBytes)
        Bad(fileName, "файл слишком велик");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Bad(fileName, "это не JSON (" + error.errorString().toStdString() + ", позиция " +
                          std::to_string(error.offset) + ")");
    if (!document.isObject())
        Bad(fileName, "в нём нет объекта JSON");
    const QJsonObject object = document.object();

    const QJsonValue version = object.value(VersionKey);
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()))
        Bad(fileName, "нет номера версии (\"version\")");
    if (version.toDouble() < 1 || version.toDouble() > DimensionSetVersion)
        Bad(fileName, "версия " + QString::number(version.toDouble()).toStdString() +
                          " не поддерживается этой программой");

    std::set<std::string> known = {VersionKey, DescriptionKey, IntervalKey, TrailKey};
    TDimensionSet set;
    const auto text = [&](const std::string& key, TKind kind) {
        const QJsonValue value = object.value(QString::fromStdString(key));
        if (value.isUndefined())
            Bad(fileName, "нет ключа \"" + key + "\"");
        if (!value.isString())
            Bad(fileName, "значение \"" + key + "\" должно быть строкой");
        const std::string stored = value.toString().toStdString();
        if (!IsNumberOfKind(stored, kind, '.'))
            Bad(fileName, "значение \"" + key + "\" (\"" + stored + "\") не является " +
                              (kind == TKind::Integer ? "целым числом" : "числом"));
        return kind == TKind::Real ? Exchanged(stored, '.', decimalSeparator) : stored;
    };
    for (int i = 0; i < RichagFieldCount; ++i) {
        const std::string key(RichagFields[i].Name);
        known.insert(key);
        set.Fields[i] = text(key, KindOf(i));
    }
    set.Interval = text(IntervalKey, TKind::Real);
    const QJsonValue trail = object.value(TrailKey);
    if (trail.isUndefined())
        Bad(fileName, "нет ключа \"CB1\"");
    if (!trail.isBool())
        Bad(fileName, "значение \"CB1\" должно быть true или false");
    set.Trail = trail.toBool();

    const QJsonValue description = object.value(DescriptionKey);
    if (!description.isUndefined()) {
        if (!description.isObject())
            Bad(fileName, "описание (\"description\") должно быть объектом с ключами ru и en");
        const QJsonObject texts = description.toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if (!it.value().isString() || (it.key() != "ru" && it.key() != "en"))
                Bad(fileName, "описание (\"description\") должно содержать строки ru и en");
        }
        set.DescriptionRu = texts.value("ru").toString().toStdString();
        set.DescriptionEn = texts.value("en").toString().toStdString();
    }

    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.count(it.key().toStdString()))
            Bad(fileName, "неизвестный ключ \"" + it.key().toStdString() + "\"");
    return set;
}

QByteArray FormatDimensionSet(const TDimensionSet& set, char decimalSeparator) {
    QJsonObject object;
    object.insert(VersionKey, DimensionSetVersion);
    if (!set.DescriptionRu.empty() || !set.DescriptionEn.empty()) {
        QJsonObject description;
        description.insert("ru", QString::fromStdString(set.DescriptionRu));
        description.insert("en", QString::fromStdString(set.DescriptionEn));
        object.insert(DescriptionKey, description);
    }
    const auto put = [&](const std::string& key, const std::string& text, TKind kind) {
        if (!IsNumberOfKind(text, kind, decimalSeparator))
            throw EDimensionSetError("Поле " + key + " (\"" + text + "\") не является " +
                                     (kind == TKind::Integer ? "целым числом" : "числом") +
                                     "; набор размеров не сохранён");
        const std::string stored =
            kind == TKind::Real ? Exchanged(text, decimalSeparator, '.') : text;
        object.insert(QString::fromStdString(key), QString::fromStdString(stored));
    };
    for (int i = 0; i < RichagFieldCount; ++i)
        put(std::string(RichagFields[i].Name), set.Fields[i], KindOf(i));
    put(IntervalKey, set.Interval, TKind::Real);
    object.insert(TrailKey, set.Trail);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

TDimensionSet ReadDimensionSetFile(const std::string& fileName, char decimalSeparator) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EDimensionSetError("Не удаётся открыть файл " + fileName + ": " +
                                 file.errorString().toStdString());
    if (file.size() > DimensionSetMaxBytes)
        Bad(fileName, "файл слишком велик");
    const QByteArray bytes = file.read(DimensionSetMaxBytes + 1);
    return ParseDimensionSet(bytes, fileName, decimalSeparator);
}

void WriteDimensionSetFile(const TDimensionSet& set, const std::string& fileName,
                           char decimalSeparator) {
    WriteFileSafely(fileName, FormatDimensionSet(set, decimalSeparator));
}
