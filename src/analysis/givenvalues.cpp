/*
 * Holds the force sheet's given values as table rows, each with an accessor that returns a
 * reference into a TForceParams, so one row serves reading, writing and filling in defaults. Row
 * numbers tie the functions together: the searches by name, set key or option return them, and the
 * getter and setter take them, relying on a number from 0 to GivenValueCount - 1. The working
 * strokes have a smaller table, searched by enum value or by code.
 */
#include "analysis/givenvalues.h"

#include "core/translate.h"
#include "model/limits.h"

#include <algorithm>

// TGivenTyped flags are indexed by row, so moving a row here changes which flag belongs to it. The
// default rules are only words; the numbers come from DefaultForceParams, and the two must change
// together.
const std::array<TGivenValueInfo, GivenValueCount> GivenValues = {{
    {"m1", MarkText("GivenValues", "m1, кг"), MarkText("GivenValues", "кг"),
     MarkText("GivenValues", "20 кг на метр длины кривошипа L1"), "m", 0, "--mass",
     [](TForceParams& p) -> double& { return p.Mass[0]; }},
    {"m2", MarkText("GivenValues", "m2, кг"), MarkText("GivenValues", "кг"),
     MarkText("GivenValues", "половина m1"), "m", 1, "--mass",
     [](TForceParams& p) -> double& { return p.Mass[1]; }},
    {"m3", MarkText("GivenValues", "m3, кг"), MarkText("GivenValues", "кг"),
     MarkText("GivenValues", "20 кг на метр длины кулисы L22"), "m", 2, "--mass",
     [](TForceParams& p) -> double& { return p.Mass[2]; }},
    {"m4", MarkText("GivenValues", "m4, кг"), MarkText("GivenValues", "кг"),
     MarkText("GivenValues", "20 кг на метр длины шатуна L3"), "m", 3, "--mass",
     [](TForceParams& p) -> double& { return p.Mass[3]; }},
    {"m5", MarkText("GivenValues", "m5, кг"), MarkText("GivenValues", "кг"),
     MarkText("GivenValues", "как m4"), "m", 4, "--mass",
     [](TForceParams& p) -> double& { return p.Mass[4]; }},
    {"JS1", MarkText("GivenValues", "JS1, кг·м²"), MarkText("GivenValues", "кг·м²"), "m1 L1² / 12",
     "J", 0, "--inertia", [](TForceParams& p) -> double& { return p.J1; }},
    {"JS3", MarkText("GivenValues", "JS3, кг·м²"), MarkText("GivenValues", "кг·м²"), "m3 L22² / 12",
     "J", 1, "--inertia", [](TForceParams& p) -> double& { return p.J3; }},
    {"JS4", MarkText("GivenValues", "JS4, кг·м²"), MarkText("GivenValues", "кг·м²"), "m4 L3² / 12",
     "J", 2, "--inertia", [](TForceParams& p) -> double& { return p.J4; }},
    {"F", MarkText("GivenValues", "F, Н"), MarkText("GivenValues", "Н"),
     MarkText("GivenValues", "десять весов ползуна: 10 g m5"), "F", 0, "--resistance",
     [](TForceParams& p) -> double& { return p.Resistance; }},
}};

const TNumberRange GivenValueRange{0, MaxGivenValue};

double GivenValue(const TForceParams& params, int row) {
    // The accessor needs a non-const object, so it works on a copy; the number is returned by
    // value and outlives that copy.
    TForceParams copy = params;
    return GivenValues[row].Value(copy);
}

// Writes the value as it comes; GivenValueRange is not applied here.
void SetGivenValue(TForceParams& params, int row, double value) {
    GivenValues[row].Value(params) = value;
}

TForceParams FollowingDefaults(const TForceParams& given, const TGivenTyped& typed,
                               const TLinkageDims& dims, TLengthUnit unit) {
    const TForceParams defaults = DefaultForceParams(dims, unit);
    // Starting from the given parameters carries over gravity, the working stroke and the diagram,
    // which have no row. Defaults depend on the dimensions alone: for a 0.1 m crank m1 is 2 kg and
    // m2 is 1 kg, and typing m1 = 5 leaves m2 at 1.
    TForceParams params = given;
    for (int row = 0; row < GivenValueCount; ++row)
        if (!typed[row])
            SetGivenValue(params, row, GivenValue(defaults, row));
    return params;
}

std::optional<int> GivenValueRow(std::string_view name) {
    for (int row = 0; row < GivenValueCount; ++row)
        if (GivenValues[row].Name == name)
            return row;
    return std::nullopt;
}

namespace {

// The rows whose column `list` is `name`, by their places.
std::vector<int> ListRows(std::string_view TGivenValueInfo::*list, std::string_view name) {
    // Stays empty when no row carries the name.
    std::vector<int> rows;
    for (int row = 0; row < GivenValueCount; ++row)
        if (GivenValues[row].*list == name)
            rows.push_back(row);
    // The order comes from SetIndex, not from the table, so a list keeps its places even if its
    // rows are moved.
    std::stable_sort(rows.begin(), rows.end(), [](int a, int b) {
        return GivenValues[a].SetIndex < GivenValues[b].SetIndex;
    });
    return rows;
}

} // namespace

std::vector<int> GivenValueSetList(std::string_view setKey) {
    return ListRows(&TGivenValueInfo::SetKey, setKey);
}

std::vector<int> GivenValueOptionList(std::string_view option) {
    return ListRows(&TGivenValueInfo::Option, option);
}

std::vector<std::string_view> GivenValueSetKeys() {
    std::vector<std::string_view> keys;
    // The linear search keeps the keys in first-seen order, which a sorted set would lose.
    for (const TGivenValueInfo& row : GivenValues)
        if (std::find(keys.begin(), keys.end(), row.SetKey) == keys.end())
            keys.push_back(row.SetKey);
    return keys;
}

const std::array<TWorkingStrokeInfo, 3> WorkingStrokes = {{
    {TWorkingStroke::Slow, "slow", MarkText("GivenValues", "Рабочий ход: медленный")},
    {TWorkingStroke::Increasing, "increasing", MarkText("GivenValues", "Рабочий ход: s растёт")},
    {TWorkingStroke::Decreasing, "decreasing", MarkText("GivenValues", "Рабочий ход: s убывает")},
}};

const TWorkingStrokeInfo& WorkingStrokeInfo(TWorkingStroke stroke) {
    for (const TWorkingStrokeInfo& info : WorkingStrokes)
        if (info.Stroke == stroke)
            return info;
    // Reached only by a value that matches no row; the first row, the slow stroke, is the
    // fallback.
    return WorkingStrokes[0];
}

// The match is exact, so "Slow" gives nothing rather than a default stroke.
std::optional<TWorkingStroke> ParseWorkingStroke(std::string_view code) {
    for (const TWorkingStrokeInfo& info : WorkingStrokes)
        if (code == info.Code)
            return info.Stroke;
    return std::nullopt;
}
