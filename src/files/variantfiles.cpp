/*
 * Turns a ranges file into checked ranges and back, and drawn variants into dimension sets and an
 * answer key. Reading fills default ranges with whatever the JSON gives, refuses keys it does not
 * know, then checks the whole. For the key, each variant becomes one row object holding its
 * figures, many of them cut out of the CSV text that the sheets' own writers print. A static
 * column table then supplies both the header and the cells from that row. The dimension set and
 * the key take their force values from the same helper.
 */
#include "files/variantfiles.h"

#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "analysis/studentcheck.h"
#include "core/numberread.h"
#include "core/present.h"
#include "core/translate.h"
#include "files/analysiscsv.h"
#include "files/fileaccess.h"
#include "files/forcescsv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

namespace {

// Always throws, so the checks that call it need no else: past the call, the value just tested has
// the right form. `what` must arrive translated and with its own places filled.
[[noreturn]] void Bad(const std::string& fileName, const std::string& what) {
    throw EVariantRangesError(FillText(
        Translate("VariantFiles", "Файл %1 не является файлом диапазонов: %2"), {fileName, what}));
}

QJsonObject RangeObject(const TRange& range, bool withStep) {
    QJsonObject object;
    object.insert("min", range.Min);
    object.insert("max", range.Max);
    if (withStep)
        object.insert("step", range.Step);
    return object;
}

// The "name,value" rows or the table a sheet's writer prints, as texts.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        while (true) {
            // Cells are split at every comma with no notion of quotes, so the writers must not
            // print a comma inside a cell. Empty cells are kept, which holds the column numbers
            // steady: "5,,7" gives "5", "" and "7". For the last cell the count passed to substr
            // is huge and is cut at the line's end.
            const auto comma = line.find(',', from);
            cells.push_back(line.substr(from, comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        rows.push_back(cells);
    }
    return rows;
}

// A number the program wrote itself (a drawn value's text, a cell of a sheet's rows), read with
// "." whatever the locale's separator; NaN for "nan" or an empty cell.
double WrittenNumber(const std::string& text) {
    return ReadTypedNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

// The force sheet's given values of a variant: the defaults for its dimensions in the unit, its
// resistance, as its set stores them.
TForceParams VariantForceParams(const TVariant& variant, TLengthUnit unit) {
    TForceParams params = DefaultForceParams(variant.Dims, unit);
    params.Resistance = WrittenNumber(variant.ForceText);
    // Without an overrun text the diagram stays the default one. Both replacements must come
    // before the rounding to stored values below, or the key would be figured with numbers the set
    // does not hold.
    if (!variant.OverrunText.empty())
        params.Diagram = OverrunDiagram(WrittenNumber(variant.OverrunText));
    // The key is figured with the values its set holds.
    return ForceParamsAsStored(params);
}

// The largest |M_b| over the force sheet's rows at whole degrees, with its crank angle, and J_fw
// of the dynamics sheet: the texts those sheets print. Empty where a sheet cannot be made.
std::array<std::string, 3> ForceFigures(const TVariant& variant, const TVariantRanges& ranges) {
    // The texts are filled one by one, so an Exception part of the way leaves what was already
    // found and the rest empty. A failure in the dynamics sheet, for example, still leaves the
    // largest moment and its angle, and the key gets its row either way.
    std::array<std::string, 3> figures;
    try {
        const TLengthUnit unit = ranges.Unit;
        const TForceParams params = VariantForceParams(variant, unit);
        const double rpm = WrittenNumber(variant.RpmText);
        std::ostringstream forces;
        WriteForcesCsv(TForceAnalysis(variant.Dims, params, rpm, unit), 1, forces);
        const std::string header = ForcesHeader;
        // M_b's column in the force sheet's rows.
        const auto mb =
            std::size_t(std::count(header.begin(), header.begin() + header.find(",M_b,"), ',') + 1);
        // Starting below zero lets a moment of 0 count as a largest value. A cell reading "nan"
        // never compares greater and is passed over, and of equal values the first angle is kept.
        double largest = -1;
        for (const auto& row : CsvRows(forces.str())) {
            if (row.size() <= mb || row[mb].empty())
                continue;
            const double value = std::fabs(WrittenNumber(row[mb]));
            if (value > largest) {
                largest = value;
                // The printed text is kept rather than the number read from it, so the key shows
                // the sheet's own digits; the absolute value is taken by dropping the minus sign,
                // "-12.5" becoming "12.5".
                figures[0] = row[mb][0] == '-' ? row[mb].substr(1) : row[mb];
                figures[1] = row[0];
            }
        }
        std::ostringstream dynamics;
        WriteDynamicsSummaryCsv(DynamicsSummary(variant.Dims, params, rpm, unit, ranges.Delta),
                                dynamics);
        for (const auto& row : CsvRows(dynamics.str()))
            if (row.size() == 2 && row[0] == "J_fw")
                figures[2] = row[1];
    } catch (const Exception&) {
    }
    return figures;
}

// The turn's summary as `--summary` prints it: name and value texts.
std::vector<std::pair<std::string, std::string>> SummaryRows(const TVariant& variant) {
    std::ostringstream summary;
    WriteSummaryCsv(variant.Dims, TWorkingStroke::Slow, summary);
    std::istringstream lines(summary.str());
    std::string line;
    std::getline(lines, line); // its header
    std::vector<std::pair<std::string, std::string>> rows;
    while (std::getline(lines, line)) {
        // Only the first comma separates, so a value may hold commas of its own. Every line must
        // have one: without it, name and value would both be the whole line.
        const auto comma = line.find(',');
        rows.emplace_back(line.substr(0, comma), line.substr(comma + 1));
    }
    return rows;
}

} // namespace

TAnswerRow AnswerRow(const TVariant& variant, const TVariantRanges& ranges) {
    // The row holds references to `variant` and `ranges`, not copies, so both must outlive it;
    // passing a temporary would leave it dangling.
    TAnswerRow row{.Variant = variant,
                   .Ranges = ranges,
                   .Summary = SummaryRows(variant),
                   .Force = ForceFigures(variant, ranges),
                   .Input = {.Dims = variant.Dims,
                             .Given = VariantForceParams(variant, ranges.Unit),
                             .Rpm = WrittenNumber(variant.RpmText),
                             .Unit = ranges.Unit,
                             .Delta = ranges.Delta,
                             .Scales = {},
                             .SheetScale = {}},
                   .Positions = {}};
    // One entry is pushed for every stroke, even where there is no position, because the columns
    // look positions up by the stroke's index in TaskStrokes.
    for (const TTaskStrokeInfo& stroke : TaskStrokes)
        row.Positions.push_back(TaskPosition(variant, stroke.Stroke));
    return row;
}

const std::vector<TAnswerColumn>& AnswerColumns() {
    // Built on the first call and shared afterwards. The cells are called long after this
    // function's loops have ended, so they capture the loop values by copy; a reference would
    // dangle.
    static const std::vector<TAnswerColumn> columns = [] {
        using TRow = const TAnswerRow&;
        std::vector<TAnswerColumn> list;
        const auto add = [&](std::string name, std::function<std::string(TRow)> cell) {
            list.push_back({std::move(name), std::move(cell)});
        };
        add("variant", [](TRow r) { return std::to_string(r.Variant.Number); });
        for (const TDimension dim : DrawnDimensions)
            add(std::string(DimensionInfo(dim).Name), [dim](TRow r) {
                // Texts is indexed by the dimension's field number, whereas the ranges' Dims is
                // indexed by the dimension itself; the two indices must not be swapped.
                return r.Variant.Texts[static_cast<int>(DimensionInfo(dim).Field)];
            });
        add("n", [](TRow r) { return r.Variant.RpmText; });
        add("F", [](TRow r) { return r.Variant.ForceText; });
        add("unit", [](TRow r) { return std::string(LengthUnitCode(r.Ranges.Unit)); });
        add("delta", [](TRow r) { return PresentNumber(r.Ranges.Delta, TUse::File); });
        // The figures as the turn's summary prints them for the variant's dimensions.
        for (const char* name :
             {"s_min", "s_max", "phi_s_min", "phi_s_max", "stroke", "forward_angle", "return_angle",
              "time_ratio", "lever_swing", "max_pressure_angle", "phi_max_pressure"})
            add(name, [name = std::string(name)](TRow r) {
                // A name the summary does not print gives an empty cell, so renaming a row in the
                // summary's writer would silently empty its column here.
                for (const auto& [row, value] : r.Summary)
                    if (row == name)
                        return value;
                return std::string();
            });
        const char* const forceNames[] = {"max_abs_M_b", "phi_max_abs_M_b", "J_fw"};
        for (std::size_t i = 0; i < std::size(forceNames); ++i)
            add(forceNames[i], [i](TRow r) { return r.Force[i]; });
        // Appended after the columns the key has always had, so that its readers keep working.
        add("overrun", [](TRow r) {
            return r.Variant.OverrunText.empty() ? std::string("0") : r.Variant.OverrunText;
        });
        for (std::size_t s = 0; s < std::size(TaskStrokes); ++s) {
            const std::string key = std::string("_") + TaskStrokes[s].Key;
            add("position" + key,
                [s](TRow r) { return r.Positions[s] ? r.Positions[s]->Name() : std::string(); });
            add("phi" + key,
                [s](TRow r) { return r.Positions[s] ? DataCell(r.Positions[s]->PhiDeg) : ""; });
            // The quantity is looked up once, while the table is built, and used without a test,
            // so each code in TaskPositionCodes must be one that CheckQuantity knows. The value is
            // figured at the position's full angle, not at the text printed in the phi column.
            // Both a missing position and a missing value give an empty cell.
            for (const char* code : TaskPositionCodes)
                add(code + key, [s, quantity = CheckQuantity(code)](TRow r) {
                    if (!r.Positions[s])
                        return std::string();
                    const std::optional<double> value =
                        ProgramValue(r.Input, *quantity, r.Positions[s]->PhiDeg);
                    return value ? DataCell(*value) : std::string();
                });
        }
        return list;
    }();
    return columns;
}

TVariantRanges ParseVariantRanges(const QByteArray& bytes, const std::string& fileName) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Bad(fileName, FillText(Translate("VariantFiles", "это не JSON (%1, позиция %2)"),
                               {JsonErrorText(error), std::to_string(error.offset)}));
    if (!document.isObject())
        Bad(fileName, Translate("VariantFiles", "в нём нет объекта JSON"));
    // Looked for in the raw bytes, because the parsed object holds a key only once and can no
    // longer show the repeat.
    if (const auto key = DuplicateKey(bytes))
        Bad(fileName, FillText(Translate("VariantFiles", "ключ \"%1\" встречается дважды"),
                               {EscapedText(*key)}));
    const QJsonObject object = document.object();
    TVariantRanges ranges;
    // Collects each key as the code below handles it. The search for unknown keys at the end
    // relies on this, so a new key must be added here before that loop runs.
    std::set<std::string> known = {"version"};
    const QJsonValue version = object.value("version");
    // A version that is not a number reads as 0 and is refused too, so "1" in quotes fails while 1
    // and 1.0 pass.
    if (!version.isUndefined() && version.toDouble() != 1)
        Bad(fileName, Translate("VariantFiles", "версия должна быть 1"));

    // A key that is absent leaves `into` as it was, which is how the defaults survive; `where` is
    // the name shown in the message, such as "a.min".
    const auto number = [&](const QJsonObject& from, const char* key, const std::string& where,
                            double& into) {
        const QJsonValue value = from.value(key);
        if (value.isUndefined())
            return;
        if (!value.isDouble())
            Bad(fileName, FillText(Translate("VariantFiles", "«%1» должно быть числом"), {where}));
        into = value.toDouble();
    };
    // An absent range keeps its default whole, step included. One that is present must name both
    // bounds, so a file's min is never paired with a default max. With `withStep` false, "step" is
    // refused as an unknown key, as for K and H.
    const auto range = [&](const std::string& key, TRange& into, bool withStep) {
        known.insert(key);
        const QJsonValue value = object.value(QString::fromStdString(key));
        if (value.isUndefined())
            return;
        if (!value.isObject())
            Bad(fileName,
                FillText(Translate("VariantFiles", "«%1» должно быть объектом с min и max"),
                         {key}));
        const QJsonObject limits = value.toObject();
        for (auto it = limits.begin(); it != limits.end(); ++it) {
            const std::string name = it.key().toStdString();
            if (name != "min" && name != "max" && !(withStep && name == "step"))
                Bad(fileName, FillText(Translate("VariantFiles", "неизвестный ключ «%1» в «%2»"),
                                       {EscapedText(name), key}));
        }
        for (const char* bound : {"min", "max"})
            if (!limits.contains(bound))
                Bad(fileName, FillText(Translate("VariantFiles", "в «%1» нет «%2»"), {key, bound}));
        // A range given without a step is its min alone; with min below max it is refused.
        into.Step = 0;
        number(limits, "min", key + ".min", into.Min);
        number(limits, "max", key + ".max", into.Max);
        if (withStep)
            number(limits, "step", key + ".step", into.Step);
    };
    for (const TDimension dim : DrawnDimensions)
        range(std::string(DimensionInfo(dim).Name), ranges.Dims[static_cast<int>(dim)], true);
    range("K", ranges.K, false);
    range("H", ranges.H, false);
    range("n", ranges.Rpm, true);
    range("F", ranges.Resistance, true);
    range("overrun", ranges.Overrun, true);
    for (const char* key : {"max_pressure_angle", "delta"}) {
        known.insert(key);
        // The first letter tells the two keys apart, so a third key in this list would need
        // another way of choosing its target.
        number(object, key, key, key[0] == 'm' ? ranges.MaxPressureAngle : ranges.Delta);
    }
    known.insert("unit");
    const QJsonValue unit = object.value("unit");
    if (!unit.isUndefined()) {
        if (!unit.isString())
            Bad(fileName, Translate("VariantFiles", "«unit» должно быть строкой"));
        const std::string text = unit.toString().toStdString();
        const std::optional<TLengthUnit> parsed = ParseLengthUnit(text);
        if (!parsed)
            Bad(fileName,
                FillText(Translate("VariantFiles", "Единица длины «%1» не одна из m, dm, cm, mm"),
                         {EscapedText(text)}));
        ranges.Unit = *parsed;
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.count(it.key().toStdString()))
            Bad(fileName, FillText(Translate("VariantFiles", "неизвестный ключ «%1»"),
                                   {EscapedText(it.key().toStdString())}));
    try {
        // Runs last, over the file's values and the remaining defaults together, so a file that
        // gives only some keys is judged by the ranges that will really be drawn from. The error
        // is raised again with the file's name.
        CheckVariantRanges(ranges);
    } catch (const EVariantError& e) {
        Bad(fileName, e.what());
    }
    return ranges;
}

TVariantRanges ReadVariantRangesFile(const std::string& fileName) {
    // At most 65536 bytes are accepted. A failed read is reported in its own words, without
    // calling the file a bad ranges file, since its content was not judged.
    const TFileRead read = ReadRegularFile(fileName, 64 * 1024);
    if (!read.Failure.empty())
        throw EVariantRangesError(read.Failure);
    if (read.TooLarge)
        Bad(fileName, Translate("VariantFiles", "файл слишком велик"));
    return ParseVariantRanges(read.Bytes, fileName);
}

QByteArray FormatVariantRanges(const TVariantRanges& ranges) {
    QJsonObject object;
    object.insert("version", 1);
    for (const TDimension dim : DrawnDimensions)
        object.insert(QString::fromUtf8(DimensionInfo(dim).Name),
                      RangeObject(ranges.Dims[static_cast<int>(dim)], true));
    object.insert("K", RangeObject(ranges.K, false));
    object.insert("H", RangeObject(ranges.H, false));
    object.insert("max_pressure_angle", ranges.MaxPressureAngle);
    object.insert("n", RangeObject(ranges.Rpm, true));
    object.insert("F", RangeObject(ranges.Resistance, true));
    // An overrun whose max is 0 is left out, and reading the file back then gives the default
    // overrun. The order of the inserts does not matter to the file, as QJsonObject keeps its keys
    // sorted.
    if (ranges.Overrun.Max > 0)
        object.insert("overrun", RangeObject(ranges.Overrun, true));
    object.insert("delta", ranges.Delta);
    object.insert("unit", LengthUnitCode(ranges.Unit));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::string VariantSetFileName(int number) {
    // Two digits are the least, not the limit: 3 gives "variant-03.richag" and 100 gives
    // "variant-100.richag". The longest int still fits in the 32 characters.
    char name[32];
    std::snprintf(name, sizeof name, "variant-%02d.richag", number);
    return name;
}

TDimensionSet VariantDimensionSet(const TVariant& variant, const TVariantRanges& ranges) {
    TDimensionSet set;
    // The drawn texts go in as they are, while n and F are read back from their texts into
    // numbers, by the same reading the answer key uses.
    set.Fields = variant.Texts;
    set.Unit = ranges.Unit;
    set.Forces = VariantForceParams(variant, set.Unit);
    set.Rpm = WrittenNumber(variant.RpmText);
    set.Delta = ranges.Delta;
    set.DescriptionRu = "Вариант " + std::to_string(variant.Number);
    set.DescriptionEn = "Variant " + std::to_string(variant.Number);
    return set;
}

std::string VariantAnswersHeader() {
    std::string header;
    for (const TAnswerColumn& column : AnswerColumns())
        header += (header.empty() ? "" : ",") + column.Name;
    return header;
}

std::string VariantAnswersCsv(const std::vector<TVariant>& variants, const TVariantRanges& ranges) {
    std::string csv = VariantAnswersHeader() + "\n";
    for (const TVariant& variant : variants) {
        const TAnswerRow row = AnswerRow(variant, ranges);
        std::string line;
        // An empty line marks the first cell, which works because the first column is the
        // variant's number and never empty; an empty first cell would lose its comma and shift the
        // row against the header. Cells go in unquoted, so none may contain a comma.
        for (const TAnswerColumn& column : AnswerColumns())
            line += (line.empty() ? "" : ",") + column.Cell(row);
        csv += line + "\n";
    }
    return csv;
}
