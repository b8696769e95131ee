/*
 * Converts a TDimensionSet to versioned JSON and back, through a table in which each key has its
 * own Read and Write function. Reading checks the size, the syntax, repeated keys and the version
 * before the keys themselves, and unknown top-level keys last; the first fault throws
 * EDimensionSetError. Writing runs every Write function before the file is touched, so a refused
 * set leaves the old file alone. Fields and the interval are kept as typed text, with "." in the
 * file and the caller's decimal separator in memory.
 */
#include "files/dimensionset.h"

#include "analysis/givenvalues.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/numberformat.h"
#include "core/translate.h"
#include "files/fileaccess.h"
#include "files/safewrite.h"
#include "model/fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace {

// The text with one separator character exchanged for another.
std::string Exchanged(std::string text, char from, char to) {
    // With equal characters the loop would change nothing, so it is skipped. Otherwise every
    // occurrence is exchanged: "0,35" with ',' to '.' gives "0.35".
    if (from != to)
        for (char& c : text)
            if (c == from)
                c = to;
    return text;
}

// Callers rely on this never returning: after a failed check they go straight on to use the value,
// for example by dereferencing an optional. A version that returned would let them use a missing
// value.
[[noreturn]] void Bad(const std::string& fileName, const std::string& what) {
    throw EDimensionSetError(FillText(
        Translate("DimensionSet", "Файл %1 не является набором размеров: %2"), {fileName, what}));
}

constexpr const char* VersionKey = "version";
constexpr const char* ClearKey = "CB1";
constexpr const char* DescriptionKey = "description";
constexpr const char* UnitKey = "unit";

// Why the step cannot read a field's text, in the words of a message about a file; empty when it
// can. The rule is the step's own (CheckFieldText).
std::string FieldProblem(TRichagField field, const std::string& text, char separator) {
    // The check is run only for its exceptions. Handlers are tried in written order, so overflow
    // is caught before the general handler could call the text "not a number". The answers are
    // sentence fragments because the callers put them at the end of a longer message.
    try {
        CheckFieldText(field, text, separator);
        return {};
    } catch (const EOverflow&) {
        return FieldInfo(field).Kind == TFieldKind::Degrees
                   ? Translate("DimensionSet",
                               "угол слишком велик: окно хранит его в радианах с одинарной "
                               "точностью (не больше 3,4e38)")
                   : Translate("DimensionSet",
                               "число слишком велико: окно хранит его с одинарной точностью (не "
                               "больше 3,4e38)");
    } catch (const Exception&) {
        return FieldInfo(field).Kind == TFieldKind::Integer
                   ? Translate("DimensionSet", "не является целым числом")
                   : Translate("DimensionSet", "не является числом");
    }
}

// How the reader meets the file: its name for messages, its version and separator.
struct TReading {
    // A reference, not a copy: the name must outlive the reading. ParseDimensionSet makes this
    // object on its own stack and passes it down, and the Read functions do not keep it.
    const std::string& FileName;
    int Version;
    char Separator;
};

// One key of a set: its name, the first version whose files have it, whether a file may leave
// it out whatever its version, and how it is read and written. A file of a version before
// `Since` lacks the key and the set keeps its default (TDimensionSet's initial value); so does
// a file that leaves out an optional key. A new key or section is one row of SetKeys with a
// member of TDimensionSet.
struct TSetKey {
    // Read is called only when the key is present in the file, so it never has to deal with an
    // undefined value; absence is settled in ParseDimensionSet. Read must throw on a value it
    // cannot take, because nothing checks the set afterwards.
    std::string Name;
    int Since = 1;
    bool Optional = false;
    std::function<void(const QJsonValue&, TDimensionSet&, const TReading&)> Read;
    // Adds the key to the object, or leaves it out; may refuse the set with EDimensionSetError.
    std::function<void(const TDimensionSet&, QJsonObject&, char separator)> Write;
};

// A field's text: a JSON string the step reads by the field's kind, with "." in the file.
TSetKey FieldKey(TRichagField field) {
    // The lambdas live on in the static table after this function returns, so they capture the
    // field's number by value and look its information up again when they run.
    const TRichagFieldInfo& info = FieldInfo(field);
    TSetKey key;
    key.Name = std::string(info.Name);
    key.Read = [field](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        const TRichagFieldInfo& info = FieldInfo(field);
        const std::string name(info.Name);
        // A JSON number is refused even where the field is numeric: the set keeps the text as
        // typed, and a JSON number would lose its spelling, such as the trailing zero of "1.50".
        if (!value.isString())
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "значение \"%1\" должно быть строкой"), {name}));
        const std::string stored = value.toString().toStdString();
        // The check is made on the file's form, hence with '.', before the separator is exchanged.
        // With ',' as the user's separator, "0.35" in the file is checked as it stands and then
        // kept as "0,35".
        const std::string problem = FieldProblem(field, stored, '.');
        if (!problem.empty())
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "значение \"%1\" (\"%2\", поле «%3») %4"),
                         {name, EscapedText(stored), CaptionText(info), problem}));
        // Whole numbers have no decimal separator to exchange, so their text passes unchanged in
        // both directions.
        set.Fields[static_cast<int>(field)] =
            info.Kind == TFieldKind::Integer ? stored : Exchanged(stored, '.', reading.Separator);
    };
    // The mirror of Read: the text is checked with the user's separator first and exchanged to '.'
    // afterwards. A set whose field the window could not read is refused here, so that a file is
    // not written which Read would later turn down.
    key.Write = [field](const TDimensionSet& set, QJsonObject& object, char separator) {
        const TRichagFieldInfo& info = FieldInfo(field);
        const std::string& text = set.Fields[static_cast<int>(field)];
        const std::string problem = FieldProblem(field, text, separator);
        if (!problem.empty())
            throw EDimensionSetError(FillText(
                Translate("DimensionSet", "Поле %1 («%2», \"%3\") %4; набор размеров не сохранён"),
                {info.Name, CaptionText(info), EscapedText(text), problem}));
        const std::string stored =
            info.Kind == TFieldKind::Integer ? text : Exchanged(text, separator, '.');
        object.insert(QString::fromStdString(std::string(info.Name)),
                      QString::fromStdString(stored));
    };
    return key;
}

// Why the window's interval field cannot hold the text; empty when it can.
std::string IntervalProblem(const std::string& text, char separator) {
    // EConvertError means that the text is no number. Other exceptions from the check are taken to
    // mean a number outside the interval's range, and for that reason the narrower handler stands
    // first.
    try {
        CheckIntervalText(text, separator);
        return {};
    } catch (const EConvertError&) {
        return Translate("DimensionSet", "не является числом");
    } catch (const Exception&) {
        return Translate("DimensionSet", "должно быть от 0 до 2147483647 миллисекунд");
    }
}

// Works as FieldKey does, but the interval is a member of its own in the set and has its own
// check, so it cannot share the row of the numbered fields. The separator is exchanged without
// asking for the field's kind.
TSetKey IntervalKey() {
    TSetKey key;
    key.Name = std::string(RichagIntervalField.Name);
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        const std::string name(RichagIntervalField.Name);
        if (!value.isString())
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "значение \"%1\" должно быть строкой"), {name}));
        const std::string stored = value.toString().toStdString();
        const std::string problem = IntervalProblem(stored, '.');
        if (!problem.empty())
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "значение \"%1\" (\"%2\", поле «%3») %4"),
                         {name, EscapedText(stored), CaptionText(RichagIntervalField), problem}));
        set.Interval = Exchanged(stored, '.', reading.Separator);
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char separator) {
        // Checked in the form the window holds, before the exchange to '.', since the check is
        // told the user's separator.
        const std::string problem = IntervalProblem(set.Interval, separator);
        if (!problem.empty())
            throw EDimensionSetError(FillText(
                Translate("DimensionSet", "Поле %1 («%2», \"%3\") %4; набор размеров не сохранён"),
                {RichagIntervalField.Name, CaptionText(RichagIntervalField),
                 EscapedText(set.Interval), problem}));
        object.insert(QString::fromStdString(std::string(RichagIntervalField.Name)),
                      QString::fromStdString(Exchanged(set.Interval, separator, '.')));
    };
    return key;
}

// Only a JSON true or false is accepted; 0, 1 and "true" are refused. The key is not optional, so
// Write puts it in the file whether the value is true or false.
TSetKey ClearKeyRow() {
    TSetKey key;
    key.Name = ClearKey;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        if (!value.isBool())
            Bad(reading.FileName,
                Translate("DimensionSet", "значение \"CB1\" должно быть true или false"));
        set.Clear = value.toBool();
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        object.insert(ClearKey, set.Clear);
    };
    return key;
}

TSetKey DescriptionKeyRow() {
    TSetKey key;
    key.Name = DescriptionKey;
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        if (!value.isObject())
            Bad(reading.FileName,
                Translate("DimensionSet",
                          "описание (\"description\") должно быть объектом с ключами ru и en"));
        // The object is held in a local because toObject returns by value: begin() and end() have
        // to come from one and the same object. The other sections that walk their keys do
        // likewise.
        const QJsonObject texts = value.toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (!it.value().isString() || (it.key() != "ru" && it.key() != "en"))
                Bad(reading.FileName,
                    Translate("DimensionSet",
                              "описание (\"description\") должно содержать строки ru и en"));
        // Either language may be missing from the file. The absent value then converts to an empty
        // text, so {"ru": "..."} alone is a valid description.
        set.DescriptionRu = texts.value("ru").toString().toStdString();
        set.DescriptionEn = texts.value("en").toString().toStdString();
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        // One non-empty text is enough for the section to be written, and then both keys go in,
        // the other perhaps empty. Read accepts that form.
        if (set.DescriptionRu.empty() && set.DescriptionEn.empty())
            return;
        QJsonObject description;
        description.insert("ru", QString::fromStdString(set.DescriptionRu));
        description.insert("en", QString::fromStdString(set.DescriptionEn));
        object.insert(DescriptionKey, description);
    };
    return key;
}

// The length unit of the course analyses: "m", "dm", "cm" or "mm"; a set without it is in metres,
// and a set in metres is written without it.
TSetKey UnitKeyRow() {
    TSetKey key;
    key.Name = UnitKey;
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        // A value that is no string is treated as an unknown unit, so both mistakes end in the
        // same message listing the codes.
        const auto parsed = value.isString() ? ParseLengthUnit(value.toString().toStdString())
                                             : std::optional<TLengthUnit>();
        if (!parsed)
            Bad(reading.FileName,
                Translate("DimensionSet",
                          "единица длины (\"unit\") должна быть \"m\", \"dm\", \"cm\" или \"mm\""));
        set.Unit = *parsed;
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        if (set.Unit != TLengthUnit::Metre)
            object.insert(UnitKey, LengthUnitCode(set.Unit));
    };
    return key;
}

// "\"slow\", \"increasing\" или \"decreasing\"": the codes of the working strokes, quoted.
std::string WorkingCodes() {
    std::string text;
    // The joiner goes in front of each code, and the test for the first comes before the test for
    // the last, so a list of one code would get no joiner.
    for (std::size_t i = 0; i < WorkingStrokes.size(); ++i)
        text += (i == 0                           ? std::string()
                 : i + 1 == WorkingStrokes.size() ? Translate("DimensionSet", " или ")
                                                  : std::string(", ")) +
                "\"" + std::string(WorkingStrokes[i].Code) + "\"";
    return text;
}

// The force sheet's given values, every one of them, in the lists of the table of given values
// (GivenValues: "m", "J", "F"), each from 0 to MaxGivenValue; gravity and the working stroke.
TSetKey ForcesKeyRow() {
    // The section as a whole may be absent, but once present it must give every value of the
    // table, gravity and the working stroke. Only "following" and "diagram" may be left out of it.
    TSetKey key;
    key.Name = "forces";
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        const auto bad = [&](const std::string& what) {
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "раздел сил (\"forces\"): %1"), {what}));
        };
        const std::vector<std::string_view> lists = GivenValueSetKeys();
        if (!value.isObject()) {
            std::string keys;
            for (const std::string_view list : lists)
                keys += std::string(list) + ", ";
            bad(FillText(
                Translate("DimensionSet", "должен быть объектом с ключами %1gravity и working"),
                {keys}));
        }
        const QJsonObject forces = value.toObject();
        // Unknown names are looked for before any value is read, so a misspelt key is reported by
        // its own name and not as a missing value.
        for (auto it = forces.begin(); it != forces.end(); ++it) {
            const std::string name = it.key().toStdString();
            if (std::find(lists.begin(), lists.end(), name) == lists.end() && name != "gravity" &&
                name != "working" && name != "following" && name != "diagram")
                bad(FillText(Translate("DimensionSet", "неизвестный ключ \"%1\""),
                             {EscapedText(name)}));
        }
        // A key missing from the object arrives here as an undefined value. It fails isDouble, so
        // absence and a wrong type give the same message.
        const auto amount = [&](const QJsonValue& number, const std::string& name) {
            if (!number.isDouble() || !GivenValueRange.Holds(number.toDouble()))
                bad(FillText(Translate("DimensionSet", "\"%1\" должно быть числом %2"),
                             {name, GivenValueRange.Described('.')}));
            return number.toDouble();
        };
        // Collected in a local and handed to the set only after the values and the diagram have
        // passed their checks.
        TForceParams params;
        for (const std::string_view list : lists) {
            const std::string name(list);
            const std::vector<int> rows = GivenValueSetList(list);
            const QJsonValue items = forces.value(QString::fromStdString(name));
            // A list of a single row is stored as a bare number, not as an array of one. Write
            // makes the same distinction, and the two must stay in step for a saved set to be read
            // again.
            if (rows.size() == 1) {
                SetGivenValue(params, rows[0], amount(items, name));
                continue;
            }
            // The length must match exactly: a shorter list would leave values unset, and a longer
            // one would have numbers with no row to go to.
            if (!items.isArray() || static_cast<std::size_t>(items.toArray().size()) != rows.size())
                bad(FillText(Translate("DimensionSet", "\"%1\" должно быть списком из %2 чисел"),
                             {name, std::to_string(rows.size())}));
            for (std::size_t i = 0; i < rows.size(); ++i)
                SetGivenValue(params, rows[i], amount(items.toArray().at(qsizetype(i)), name));
        }
        if (!forces.value("gravity").isBool())
            bad(Translate("DimensionSet", "\"gravity\" должно быть true или false"));
        params.Gravity = forces.value("gravity").toBool();
        // A value of another type converts to an empty text, so it reaches the parser as such
        // instead of needing a type check of its own.
        const auto working = ParseWorkingStroke(forces.value("working").toString().toStdString());
        if (!working)
            bad(FillText(Translate("DimensionSet", "\"working\" должно быть %1"),
                         {WorkingCodes()}));
        params.Working = *working;
        // The diagram of useful resistance, where the set gives one: [[s/H, share of F], ...].
        if (forces.contains("diagram")) {
            const QJsonValue points = forces.value("diagram");
            const std::string shape = Translate(
                "DimensionSet", "\"diagram\" должно быть списком пар чисел [s/H, доля F]");
            if (!points.isArray())
                bad(shape);
            // Each point must be an array of exactly two numbers, such as [0.5, 1]; the first goes
            // to the stroke and the second to the load. The shape is checked here and the points
            // taken together are judged by DiagramFault, whose text becomes the message.
            for (const QJsonValue point : points.toArray()) {
                const QJsonArray pair = point.toArray();
                if (!point.isArray() || pair.size() != 2 || !pair.at(0).isDouble() ||
                    !pair.at(1).isDouble())
                    bad(shape);
                params.Diagram.push_back({pair.at(0).toDouble(), pair.at(1).toDouble()});
            }
            const std::string fault = DiagramFault(params.Diagram);
            if (!fault.empty())
                bad(fault);
        }
        set.Forces = params;
        // Every value counts as typed unless "following" names it. A file without that key
        // therefore gives a set in which all values are the user's own.
        set.ForcesTyped = AllGivenTyped;
        if (forces.contains("following")) {
            const QJsonValue following = forces.value("following");
            const auto badList = [&] {
                std::string names;
                for (const TGivenValueInfo& row : GivenValues)
                    names += (names.empty() ? "" : ", ") + std::string(row.Name);
                bad(FillText(
                    Translate("DimensionSet", "\"following\" должно быть списком имён из %1"),
                    {names}));
            };
            if (!following.isArray())
                badList();
            for (const QJsonValue& item : following.toArray()) {
                // A list item that is no string gives no row, just like an unknown name, and both
                // are answered with the list of allowed names. A name given twice does no harm,
                // since it only clears the same mark again.
                const std::optional<int> row =
                    item.isString() ? GivenValueRow(item.toString().toStdString()) : std::nullopt;
                if (!row)
                    badList();
                set.ForcesTyped[*row] = false;
            }
        }
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        if (!set.Forces)
            return;
        // Rounded to stored digits in a copy; the set itself is const and keeps its values.
        const TForceParams params = ForceParamsAsStored(*set.Forces);
        QJsonObject forces;
        for (const std::string_view list : GivenValueSetKeys()) {
            const std::vector<int> rows = GivenValueSetList(list);
            const QString name = QString::fromStdString(std::string(list));
            if (rows.size() == 1) {
                forces.insert(name, GivenValue(params, rows[0]));
                continue;
            }
            QJsonArray values;
            for (const int row : rows)
                values.append(GivenValue(params, row));
            forces.insert(name, values);
        }
        QJsonArray following;
        // Only exceptions are listed, the values not typed by the user. With none of them the key
        // is left out, which Read takes to mean that all were typed. Their numbers are written
        // above all the same, because Read requires each one.
        for (int row = 0; row < GivenValueCount; ++row)
            if (!set.ForcesTyped[row])
                following.append(QString::fromStdString(std::string(GivenValues[row].Name)));
        if (!following.isEmpty())
            forces.insert("following", following);
        forces.insert("gravity", params.Gravity);
        forces.insert("working",
                      QString::fromStdString(std::string(WorkingStrokeInfo(params.Working).Code)));
        // An empty diagram is shown by the absence of the key, not by an empty array.
        if (!params.Diagram.empty()) {
            QJsonArray points;
            for (const TResistancePoint& p : params.Diagram)
                points.append(QJsonArray{p.Stroke, p.Load});
            forces.insert("diagram", points);
        }
        object.insert("forces", forces);
    };
    return key;
}

// An optional number of the set: read inside its range, written only when `write` says so.
TSetKey NumberKeyRow(const char* name, const TNumberRange& range, double TDimensionSet::*member,
                     bool (*write)(const TDimensionSet& set)) {
    // The lambdas outlive this call, so the range is copied into them, while the name is kept as a
    // bare pointer and has to be a string literal or equally long-lived. The member pointer lets
    // one pair of functions serve several numbers of the set.
    TSetKey key;
    key.Name = name;
    key.Optional = true;
    key.Read = [name, range, member](const QJsonValue& value, TDimensionSet& set,
                                     const TReading& reading) {
        if (!value.isDouble() || !range.Holds(value.toDouble()))
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "\"%1\" должно быть числом %2"),
                         {name, range.Described('.')}));
        set.*member = value.toDouble();
    };
    key.Write = [name, member, write](const TDimensionSet& set, QJsonObject& object, char) {
        // A number left out of the file comes back as the member's initial value. A `write` that
        // leaves out a default must therefore compare with that same initial value, or the number
        // would change between saving and opening.
        if (write(set))
            object.insert(name, set.*member);
    };
    return key;
}

// The flywheel disc's diameter, m: written only when given.
TSetKey DiscKeyRow() {
    // Not a NumberKeyRow, because the diameter may be absent in the set itself: the member is
    // tested before it is dereferenced, and there is no default number to compare with.
    TSetKey key;
    key.Name = "disc";
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        if (!value.isDouble() || !DiscDiameterRange.Holds(value.toDouble()))
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "\"%1\" должно быть числом %2"),
                         {"disc", DiscDiameterRange.Described('.')}));
        set.DiscDiameter = value.toDouble();
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        if (set.DiscDiameter)
            object.insert("disc", *set.DiscDiameter);
    };
    return key;
}

// The note's title page: an object of texts, each key optional; written only when a field is
// given.
TSetKey TitleKeyRow() {
    TSetKey key;
    key.Name = "title";
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        if (!value.isObject())
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "\"%1\" должно быть объектом"), {"title"}));
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string name = it.key().toStdString();
            const TNoteTitleField* field = nullptr;
            // A key has to match a row of the table exactly, letter case included. The pointer
            // stays null when no row matches, and that is the test for an unknown key.
            for (const TNoteTitleField& f : NoteTitleFields)
                if (f.Key == name)
                    field = &f;
            if (!field)
                Bad(reading.FileName,
                    FillText(Translate("DimensionSet", "в \"title\" нет ключа \"%1\""),
                             {EscapedText(name)}));
            if (!it.value().isString())
                Bad(reading.FileName,
                    FillText(Translate("DimensionSet", "\"%1\" должно быть текстом"),
                             {"title." + name}));
            // "->" binds tighter than ".*": the member pointer is taken from the table row first
            // and then applied to the set's title.
            set.Title.*field->Member = it.value().toString().toStdString();
        }
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        QJsonObject title;
        // Empty texts are left out one by one, and a title with none left is not written at all.
        // On reading, a missing key leaves its field as it was, so the result is the same.
        for (const TNoteTitleField& field : NoteTitleFields)
            if (!(set.Title.*field.Member).empty())
                title.insert(
                    QString::fromUtf8(field.Key.data(), static_cast<int>(field.Key.size())),
                    QString::fromStdString(set.Title.*field.Member));
        if (!title.isEmpty())
            object.insert("title", title);
    };
    return key;
}

// The student's scales: an object of numbers by the scales' keys, each optional; written only
// when a scale is typed.
// The diagrams' pole a key of the section "scales" names ("h1", "h2"), or null.
std::optional<double>* PoleOf(TDiagramPoles& poles, const std::string& key) {
    // The pointer leads into the caller's own object, so what is assigned through it lands there.
    // Null means that the key names no pole and may still name a scale.
    return key == "h1" ? &poles.H1 : key == "h2" ? &poles.H2 : nullptr;
}

TSetKey ScalesKeyRow() {
    TSetKey key;
    key.Name = "scales";
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        if (!value.isObject())
            Bad(reading.FileName,
                FillText(Translate("DimensionSet", "\"%1\" должно быть объектом"), {"scales"}));
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string name = it.key().toStdString();
            // Poles are tried first and end the turn with `continue`, because they have a range
            // and a place of storage different from the scales'. Only a key that is neither is
            // unknown.
            if (std::optional<double>* pole = PoleOf(set.Scales.Poles, name)) {
                if (!it.value().isDouble() || !PoleRange.Holds(it.value().toDouble()))
                    Bad(reading.FileName,
                        FillText(Translate("DimensionSet", "\"%1\" должно быть числом %2"),
                                 {"scales." + name, PoleRange.Described('.')}));
                *pole = it.value().toDouble();
                continue;
            }
            const TScaleRow* row = nullptr;
            for (const TScaleRow& r : ScaleRows)
                if (r.Key == name)
                    row = &r;
            if (!row)
                Bad(reading.FileName,
                    FillText(Translate("DimensionSet", "в \"scales\" нет ключа \"%1\""),
                             {EscapedText(name)}));
            if (!it.value().isDouble() || !ScaleRange.Holds(it.value().toDouble()))
                Bad(reading.FileName,
                    FillText(Translate("DimensionSet", "\"%1\" должно быть числом %2"),
                             {"scales." + name, ScaleRange.Described('.')}));
            // Only the scales named in the file are set; the others keep their initial state, so
            // "scales": {} is accepted and changes nothing.
            set.Scales[row->Kind] = it.value().toDouble();
        }
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        QJsonObject scales;
        for (const TScaleRow& row : ScaleRows)
            if (set.Scales[row.Kind])
                scales.insert(QString::fromUtf8(row.Key.data(), qsizetype(row.Key.size())),
                              *set.Scales[row.Kind]);
        // A copy, because PoleOf takes a reference it may hand out for writing and the set here is
        // const.
        TDiagramPoles poles = set.Scales.Poles;
        for (const char* name : {"h1", "h2"})
            if (const std::optional<double>* pole = PoleOf(poles, name); *pole)
                scales.insert(name, **pole);
        if (!scales.isEmpty())
            object.insert("scales", scales);
    };
    return key;
}

// The design from K and H: the targets and the pair it freed.
TSetKey SynthesisKeyRow() {
    TSetKey key;
    key.Name = "synthesis";
    key.Optional = true;
    key.Read = [](const QJsonValue& value, TDimensionSet& set, const TReading& reading) {
        // All faults of this section share one message that describes the whole expected shape, so
        // the checks below need not tell them apart.
        const auto bad = [&] {
            Bad(reading.FileName,
                FillText(Translate("DimensionSet",
                                   "\"%1\" должно быть объектом {\"K\": число больше 1, \"H\": "
                                   "число больше 0, \"free\": два разных имени из %2}"),
                         {"synthesis", DimensionNames(FreeDimensions, ", ")}));
        };
        const QJsonObject object = value.toObject();
        // Three keys in all, with three named ones required, leaves no room for an unknown key, so
        // no separate search for one is needed.
        if (!value.isObject() || object.size() != 3 || !object.value("K").isDouble() ||
            !object.value("H").isDouble() || !object.value("free").isArray())
            bad();
        TSynthesisRecord record;
        record.K = object.value("K").toDouble();
        record.H = object.value("H").toDouble();
        // Written as the negation of what is allowed, with all bounds excluded: a K of exactly 1
        // or an H of 0 is refused.
        if (!(record.K > 1 && record.K < 1e6 && record.H > 0 && record.H < 1e12))
            bad();
        const QJsonArray free = object.value("free").toArray();
        if (free.size() != 2)
            bad();
        for (int i = 0; i < 2; ++i) {
            // A non-string item converts to an empty text, so the check of its type follows in the
            // same condition. A known dimension must also be marked as free.
            const std::optional<TDimension> dim = DimensionByName(free[i].toString().toStdString());
            if (!free[i].isString() || !dim || !DimensionInfo(*dim).Free)
                bad();
            record.Free[static_cast<std::size_t>(i)] = *dim;
        }
        // Two different dimensions are needed: ["x", "x"] would pass the checks of each name and
        // has to be refused as a pair.
        if (record.Free[0] == record.Free[1])
            bad();
        set.Synthesis = record;
    };
    key.Write = [](const TDimensionSet& set, QJsonObject& object, char) {
        if (!set.Synthesis)
            return;
        // Written in the order of the record, which is the order Read stores them in, so the pair
        // comes back unchanged.
        QJsonArray free;
        for (const TDimension dim : set.Synthesis->Free)
            free.append(QString::fromUtf8(DimensionInfo(dim).Name.data(),
                                          static_cast<int>(DimensionInfo(dim).Name.size())));
        object.insert(
            "synthesis",
            QJsonObject{{"K", set.Synthesis->K}, {"H", set.Synthesis->H}, {"free", free}});
    };
    return key;
}

// Every key a set may hold besides "version".
const std::vector<TSetKey>& SetKeys() {
    // Built at the first call and shared by reading and writing from then on. The lambdas call
    // Translate when they run, not when the table is made, so a translation hook installed later
    // still takes effect on the messages.
    static const std::vector<TSetKey> keys = [] {
        // The order of the rows is the order of checking, so it decides which of several faults is
        // reported first. It does not set the order in the file, because QJsonObject keeps its
        // keys sorted.
        std::vector<TSetKey> rows;
        rows.push_back(DescriptionKeyRow());
        // Relies on the field numbers running from 0 without gaps; the same numbers index
        // TDimensionSet's Fields.
        for (int i = 0; i < RichagFieldCount; ++i)
            rows.push_back(FieldKey(static_cast<TRichagField>(i)));
        rows.push_back(IntervalKey());
        rows.push_back(ClearKeyRow());
        rows.push_back(UnitKeyRow());
        rows.push_back(ForcesKeyRow());
        rows.push_back(
            NumberKeyRow("rpm", CrankSpeedRange, &TDimensionSet::Rpm,
                         [](const TDimensionSet& set) { return set.Rpm != DefaultCrankSpeed; }));
        rows.push_back(
            NumberKeyRow("delta", FluctuationRange, &TDimensionSet::Delta,
                         [](const TDimensionSet& set) { return set.Delta != DefaultFluctuation; }));
        rows.push_back(DiscKeyRow());
        rows.push_back(TitleKeyRow());
        rows.push_back(SynthesisKeyRow());
        rows.push_back(NumberKeyRow(
            "allowed_error", AllowedErrorRange, &TDimensionSet::AllowedError,
            [](const TDimensionSet& set) { return set.AllowedError != DefaultAllowedError; }));
        rows.push_back(ScalesKeyRow());
        return rows;
    }();
    return keys;
}

// What a JSON value is, for a message.
std::string Described(const QJsonValue& value) {
    if (value.isString())
        return FillText(Translate("DimensionSet", "текст \"%1\""),
                        {EscapedText(value.toString().toStdString())});
    if (value.isBool())
        return value.toBool() ? Translate("DimensionSet", "логическое значение true")
                              : Translate("DimensionSet", "логическое значение false");
    if (value.isNull())
        return "null";
    if (value.isArray())
        return Translate("DimensionSet", "массив");
    if (value.isObject())
        return Translate("DimensionSet", "объект");
    // What remains is a number, and the caller asks only when the version is not whole, so it can
    // be called a fraction: 1.5, for instance.
    return FillText(Translate("DimensionSet", "дробное число %1"),
                    {FormatNumber(value.toDouble())});
}

// The file's version: a whole number the program reads.
int VersionOf(const QJsonObject& object, const std::string& fileName) {
    const QJsonValue version = object.value(VersionKey);
    // Absence is told apart first, since Described has no words for an undefined value.
    if (version.isUndefined())
        Bad(fileName, Translate("DimensionSet", "нет номера версии (\"version\")"));
    // JSON has a single kind of number, so wholeness is tested by value: 2 and 2.0 are both
    // accepted, 2.5 is not.
    const bool whole = version.isDouble() && std::isfinite(version.toDouble()) &&
                       version.toDouble() == std::floor(version.toDouble());
    if (!whole)
        Bad(fileName,
            FillText(Translate("DimensionSet",
                               "номер версии (\"version\") должен быть целым числом, а в файле %1"),
                     {Described(version)}));
    const double number = version.toDouble();
    // Compared as a double before the conversion, because casting something like 1e300 to int
    // would be undefined behaviour.
    if (number < 1 || number > DimensionSetVersion)
        Bad(fileName,
            FillText(Translate("DimensionSet", "версия %1 не поддерживается этой программой"),
                     {FormatNumber(number)}));
    return static_cast<int>(number);
}

// The position just past the JSON string that starts at `at` (a quote).
qsizetype StringEnd(const QByteArray& bytes, qsizetype at) {
    // A backslash takes the next byte with it, so an escaped quote does not end the string: for
    // "a\"b" starting at 0 the result is 6. Text that ends too soon gives the size of the whole
    // array.
    for (qsizetype i = at + 1; i < bytes.size(); ++i) {
        if (bytes[i] == '\\')
            ++i;
        else if (bytes[i] == '"')
            return i + 1;
    }
    return bytes.size();
}

} // namespace

// The first key that appears twice in one object of a valid JSON text, or nothing. The JSON
// reader keeps the last of them without a word.
std::optional<std::string> DuplicateKey(const QByteArray& bytes) {
    struct TLevel {
        bool Object;
        std::set<QString> Keys;
    };
    // One level per open object or array. Keys are compared only within their own level, so the
    // same name in two different objects is no duplicate.
    std::vector<TLevel> levels;
    // True only where the next string would be a key: just after "{", or after a comma inside an
    // object. It is false after the key itself, so a string value is not mistaken for one. It also
    // guarantees an open level when the keys are looked up.
    bool expectKey = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '{') {
            levels.push_back({true, {}});
            expectKey = true;
        } else if (c == '[') {
            levels.push_back({false, {}});
            expectKey = false;
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
            expectKey = false;
        } else if (c == ',') {
            expectKey = !levels.empty() && levels.back().Object;
        } else if (c == '"') {
            const qsizetype end = StringEnd(bytes, i);
            if (expectKey) {
                // The key as the reader decodes it: a string alone in an array.
                const QByteArray token = "[" + bytes.mid(i, end - i) + "]";
                const QString key = QJsonDocument::fromJson(token).array().at(0).toString();
                if (!levels.back().Keys.insert(key).second)
                    return key.toStdString();
                expectKey = false;
            }
            // The whole string is stepped over, so that braces, brackets and commas inside it do
            // not disturb the levels. The loop's own increment then moves past the closing quote.
            i = end - 1;
        }
    }
    return std::nullopt;
}

TForceParams ForceParamsAsStored(TForceParams params) {
    // A value held in single precision (the defaults come from the window's dimensions) is
    // stored with its own shortest digits: "4.2", not "4.199999809265137".
    const auto shortest = [](double& value) {
        // A value that survives the trip through float unchanged is taken as single precision. 0.1
        // held as a double does not survive it and is shortened as a double, so no digits that
        // matter are lost.
        value = ShortestValue(value, double(float(value)) == value ? TNumberPrecision::Single
                                                                   : TNumberPrecision::Double);
    };
    // Only the values of the table are shortened; the rest of the parameters passes through as it
    // came.
    for (int row = 0; row < GivenValueCount; ++row) {
        double value = GivenValue(params, row);
        shortest(value);
        SetGivenValue(params, row, value);
    }
    return params;
}

std::string JsonErrorText(const QJsonParseError& error) {
    struct TJsonError {
        QJsonParseError::ParseError Code;
        const char* Text;
    };
    // The texts are only marked here and translated when one is returned, since a static table is
    // filled once whatever language is chosen. An error not listed is answered with its number
    // below.
    static constexpr TJsonError Texts[] = {
        {QJsonParseError::UnterminatedObject, MarkText("DimensionSet", "незакрытый объект")},
        {QJsonParseError::MissingNameSeparator,
         MarkText("DimensionSet", "нет двоеточия после имени")},
        {QJsonParseError::UnterminatedArray, MarkText("DimensionSet", "незакрытый массив")},
        {QJsonParseError::MissingValueSeparator,
         MarkText("DimensionSet", "нет запятой между значениями")},
        {QJsonParseError::IllegalValue, MarkText("DimensionSet", "недопустимое значение")},
        {QJsonParseError::TerminationByNumber,
         MarkText("DimensionSet", "текст обрывается на числе")},
        {QJsonParseError::IllegalNumber, MarkText("DimensionSet", "недопустимое число")},
        {QJsonParseError::IllegalEscapeSequence,
         MarkText("DimensionSet", "недопустимая escape-последовательность")},
        {QJsonParseError::IllegalUTF8String, MarkText("DimensionSet", "текст не в UTF-8")},
        {QJsonParseError::UnterminatedString, MarkText("DimensionSet", "незакрытая строка")},
        {QJsonParseError::MissingObject, MarkText("DimensionSet", "ожидался объект")},
        {QJsonParseError::DeepNesting, MarkText("DimensionSet", "слишком глубокая вложенность")},
        {QJsonParseError::DocumentTooLarge, MarkText("DimensionSet", "документ слишком велик")},
        {QJsonParseError::GarbageAtEnd, MarkText("DimensionSet", "лишнее после конца документа")},
    };
    for (const TJsonError& text : Texts)
        if (text.Code == error.error)
            return Translate("DimensionSet", text.Text);
    return FillText(Translate("DimensionSet", "ошибка разбора %1"),
                    {std::to_string(int(error.error))});
}

namespace {

// The code point of a bidirectional control (the marks, embeddings, overrides and isolates that
// would turn the text of a box around) that starts at `at` in UTF-8, or 0.
char32_t BidiControlAt(const std::string& text, std::size_t at) {
    // Reading past the end gives 0, which matches none of the bytes sought, so a sequence cut off
    // at the end of the text needs no length check.
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    if (byte(at) == 0xd8 && byte(at + 1) == 0x9c)
        return 0x061c; // the Arabic letter mark
    if (byte(at) != 0xe2 || (byte(at + 1) != 0x80 && byte(at + 1) != 0x81))
        return 0;
    // Puts the code point together from the two trailing bytes. E2 80 AE gives 0x2000 + 0 + 0x2e =
    // 0x202e; E2 81 A6 gives 0x2000 + 0x40 + 0x26 = 0x2066.
    const char32_t code = 0x2000 + ((byte(at + 1) & 0x3f) << 6) + (byte(at + 2) & 0x3f);
    const bool control = code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
                         (code >= 0x2066 && code <= 0x2069);
    // The mask above drops the two top bits, so an ordinary letter could pass for a control: "n"
    // (0x6e) also gives 0x2e. Only a true continuation byte, 10xxxxxx, is accepted.
    return control && (byte(at + 2) & 0xc0) == 0x80 ? code : 0;
}

} // namespace

std::string EscapedText(const std::string& text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Six characters and the closing zero fit, since none of the codes written needs more than
        // four hexadecimal digits.
        char escape[8];
        if (byte < 0x20 || byte == 0x7f) {
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            shown += escape;
        } else if (const char32_t control = BidiControlAt(text, at)) {
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(control));
            shown += escape;
            // Skips the rest of the sequence: one more byte for the two-byte mark, two more for
            // the three-byte ones. The loop adds the first.
            at += control == 0x061c ? 1 : 2;
        } else {
            shown += text[at];
        }
    }
    return shown;
}

TDimensionSet ParseDimensionSet(const QByteArray& bytes, const std::string& fileName,
                                char decimalSeparator) {
    // Stands before the parser so that an oversized text costs no parsing. ReadDimensionSetFile
    // has a limit of its own, but this function can also be given bytes directly.
    if (bytes.size() > DimensionSetMaxBytes)
        Bad(fileName, Translate("DimensionSet", "файл слишком велик"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Bad(fileName, FillText(Translate("DimensionSet", "это не JSON (%1, позиция %2)"),
                               {JsonErrorText(error), std::to_string(error.offset)}));
    if (!document.isObject())
        Bad(fileName, Translate("DimensionSet", "в нём нет объекта JSON"));
    // Has to follow the successful parse, because the scan assumes valid JSON, and runs on the raw
    // bytes, because the parsed object no longer shows the repetition.
    if (const auto key = DuplicateKey(bytes))
        Bad(fileName, FillText(Translate("DimensionSet", "ключ \"%1\" встречается дважды"),
                               {EscapedText(*key)}));
    const QJsonObject object = document.object();
    // The version is settled before any key is looked at, so a file of an unsupported version is
    // told by its version and not by a key this program does not know.
    const TReading reading{fileName, VersionOf(object, fileName), decimalSeparator};

    std::set<std::string> known = {VersionKey};
    TDimensionSet set;
    for (const TSetKey& key : SetKeys()) {
        known.insert(key.Name);
        const QJsonValue value = object.value(QString::fromStdString(key.Name));
        if (value.isUndefined()) {
            // A missing key is accepted when it is optional or newer than the file's version, and
            // the set keeps its initial value. Otherwise the file is incomplete and is refused.
            if (key.Optional || reading.Version < key.Since)
                continue;
            Bad(fileName, FillText(Translate("DimensionSet", "нет ключа \"%1\""), {key.Name}));
        }
        key.Read(value, set, reading);
    }
    // Done last, once `known` holds every name of the table. Nested sections check their own keys
    // in their Read functions, since this loop sees only the top level.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.count(it.key().toStdString()))
            Bad(fileName, FillText(Translate("DimensionSet", "неизвестный ключ \"%1\""),
                                   {EscapedText(it.key().toStdString())}));
    return set;
}

QByteArray FormatDimensionSet(const TDimensionSet& set, char decimalSeparator) {
    QJsonObject object;
    // The current version is written whatever version the set was read from, so saving an older
    // file brings it up to date.
    object.insert(VersionKey, DimensionSetVersion);
    for (const TSetKey& key : SetKeys())
        key.Write(set, object, decimalSeparator);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

TDimensionSet ReadDimensionSetFile(const std::string& fileName, char decimalSeparator) {
    const TFileRead read = ReadRegularFile(fileName, DimensionSetMaxBytes);
    // The file could not be read at all, so the message goes out as it is, without the words about
    // not being a set of dimensions.
    if (!read.Failure.empty())
        throw EDimensionSetError(read.Failure);
    // A large file that does not even begin as a set (a picture given the set's extension) is
    // told as what it is not, rather than by its size; one whose first bytes show nothing but
    // spaces may still be a set, and is told by its size.
    if (read.TooLarge) {
        const QByteArray head = read.Head.trimmed();
        Bad(fileName, head.isEmpty() || head.startsWith('{')
                          ? Translate("DimensionSet", "файл слишком велик")
                          : Translate("DimensionSet", "в нём нет объекта JSON"));
    }
    return ParseDimensionSet(read.Bytes, fileName, decimalSeparator);
}

void WriteDimensionSetFile(const TDimensionSet& set, const std::string& fileName,
                           char decimalSeparator) {
    // The text is complete before WriteFileSafely is entered; a field refused by its Write
    // function throws earlier and no file is opened.
    WriteFileSafely(fileName, FormatDimensionSet(set, decimalSeparator));
}
