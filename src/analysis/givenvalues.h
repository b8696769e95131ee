// The force sheet's given values in tables: one row for each number the user gives (its name,
// the box's caption, its unit, the rule of its default, its limits, where a dimension set keeps
// it and which option of the table tool takes it), and one row for each working stroke. The
// given-values box, the dimension set's section "forces", the table tool's options and the task
// and answer sheets read these rows; a new given value is a row here, a member of TForceParams
// and its physics.
#pragma once

#include "analysis/forces.h"
#include "core/numberread.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The captions, units and rules below are in Russian, marked for translation in the context
// "GivenValues": their readers show them through Translate("GivenValues", ...).
struct TGivenValueInfo {
    std::string_view Name;        // "m1": in messages and on the sheets
    std::string_view Caption;     // "m1, кг": the box's caption
    std::string_view Unit;        // "кг"
    std::string_view DefaultRule; // how DefaultForceParams makes it, in words
    std::string_view SetKey;      // the list of the set's section "forces" that holds it ...
    int SetIndex;                 // ... and its place in that list
    std::string_view Option;      // the table tool's option whose list holds it (same place)
    double& (*Value)(TForceParams& params);
};

constexpr int GivenValueCount = 9;
// m1..m5, JS1, JS3, JS4, F, in the box's order.
extern const std::array<TGivenValueInfo, GivenValueCount> GivenValues;

// What every given value accepts: 0 to MaxGivenValue.
extern const TNumberRange GivenValueRange;

double GivenValue(const TForceParams& params, int row);
// Which given values the user typed, by row; the others follow their defaults.
using TGivenTyped = std::array<bool, GivenValueCount>;
constexpr TGivenTyped NoGivenTyped{};
constexpr TGivenTyped AllGivenTyped{true, true, true, true, true, true, true, true, true};
// The given values with every row not typed at its default for the dimensions and the unit
// (DefaultForceParams), the typed rows as they are.
TForceParams FollowingDefaults(const TForceParams& given, const TGivenTyped& typed,
                               const TLinkageDims& dims, TLengthUnit unit);
// The row of a name of GivenValues ("m1", "JS4", "F"), or nothing.
std::optional<int> GivenValueRow(std::string_view name);
void SetGivenValue(TForceParams& params, int row, double value);

// The rows a list holds, in their places' order: the rows of one list of the set's section
// "forces" (GivenValueSetList("m"): m1..m5), or of one option of the table tool
// (GivenValueOptionList("--inertia"): JS1, JS3, JS4).
std::vector<int> GivenValueSetList(std::string_view setKey);
std::vector<int> GivenValueOptionList(std::string_view option);
// The lists of the set's section "forces", in the order of their first rows: "m", "J", "F". A
// list of one value is kept as a number, a longer one as a JSON array.
std::vector<std::string_view> GivenValueSetKeys();

struct TWorkingStrokeInfo {
    TWorkingStroke Stroke;
    std::string_view Code;    // in sets and options: "slow", "increasing", "decreasing"
    std::string_view Caption; // in the box
};
extern const std::array<TWorkingStrokeInfo, 3> WorkingStrokes;
const TWorkingStrokeInfo& WorkingStrokeInfo(TWorkingStroke stroke);
std::optional<TWorkingStroke> ParseWorkingStroke(std::string_view code);
