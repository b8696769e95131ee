// The linkage's dimensions in one table: each one's name, the window's field that holds it (and
// so its caption, its text at start and how its text is read), its kind, whether the synthesis
// may free it and a class's variants draw it, and its limits. The window's parameters, the
// analyses' dimensions, the turn, the synthesis, the variants, their files and the table tool
// read it; a new dimension is a row here, a member of TDimensionValues and its field.
#pragma once

#include "model/fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The dimensions, in the order of the table (the order of their fields).
enum class TDimension { a, b, d, Lambda, Fi0, L1, L2, L3, L22, Scale };
constexpr int DimensionCount = 10;

// One value for each dimension, by name (values.a) or by the table (values[TDimension::a]); all
// 0 at start. The window stores singles (TRichagParams), the analyses doubles (TLinkageDims).
template <typename T> struct TDimensionValues {
    T a{};      // x of the lever's pivot A relative to the crank centre O
    T b{};      // y of the pivot A
    T d{};      // y-axis intercept of the slider's guide
    T Lambda{}; // inclination of the guide, radians
    T Fi0{};    // initial crank angle, radians
    T L1{};     // crank length O-P
    T L2{};     // lever length A-B
    T L3{};     // rod length B-C
    T L22{};    // drawn length of the lever A-S
    T Scale{};  // pixels per model unit

    T& operator[](TDimension dimension) { return this->*Members[static_cast<int>(dimension)]; }
    const T& operator[](TDimension dimension) const {
        return this->*Members[static_cast<int>(dimension)];
    }

private:
    static constexpr std::array<T TDimensionValues::*, DimensionCount> Members = {
        &TDimensionValues::a,      &TDimensionValues::b,   &TDimensionValues::d,
        &TDimensionValues::Lambda, &TDimensionValues::Fi0, &TDimensionValues::L1,
        &TDimensionValues::L2,     &TDimensionValues::L3,  &TDimensionValues::L22,
        &TDimensionValues::Scale};
};

// What a dimension is: a coordinate of the frame (a, b, d), an angle, a length of a link, or the
// picture's scale.
enum class TDimensionKind { Offset, Angle, Length, Scale };

// A range a variant's value is drawn from: Min + k Step for a whole k from 0 while it stays within
// Max (Step 0: Min alone). For a figure's bounds only Min and Max count.
struct TDrawRange {
    double Min = 0;
    double Max = 0;
    double Step = 0;
};

struct TDimensionInfo {
    TDimension Dimension;
    std::string_view Name;   // "a", "Lambda", "L1": in the synthesis, the variants and their files
    std::string_view Symbol; // "λ, °": the heading of its column on the sheets
    TRichagField Field;      // the window's field that holds it
    TDimensionKind Kind;
    bool Free;        // the synthesis may change it
    bool Swing;       // it sets the lever's swing, and so the time ratio first of all
    bool Drawn;       // a class's variants draw it
    bool Positive;    // a variant's value must lie above 0
    TDrawRange Class; // the range a class's variants draw it from by default (Lambda and Fi0 in
                      // degrees), around the window's own value
};

// Indexed by TDimension.
inline constexpr std::array<TDimensionInfo, DimensionCount> Dimensions = {{
    // clang-format off
    //  dimension        name      symbol   field                  kind                    free   swing  drawn  positive class
    {TDimension::a,      "a",      "a",     TRichagField::Ca,      TDimensionKind::Offset, true,  true,  true,  false, {4, 6, 0.1}},
    {TDimension::b,      "b",      "b",     TRichagField::Cb,      TDimensionKind::Offset, true,  true,  true,  false, {0, 1.5, 0.1}},
    {TDimension::d,      "d",      "d",     TRichagField::Cd,      TDimensionKind::Offset, true,  false, true,  false, {-11, -9, 0.5}},
    {TDimension::Lambda, "Lambda", "λ, °",  TRichagField::Clambda, TDimensionKind::Angle,  false, false, true,  false, {50, 60, 1}},
    {TDimension::Fi0,    "Fi0",    "φ₀, °", TRichagField::CFi0,    TDimensionKind::Angle,  false, false, true,  false, {60, 60, 0}},
    {TDimension::L1,     "L1",     "L1",    TRichagField::CL1,     TDimensionKind::Length, true,  true,  true,  true,  {1.6, 2.4, 0.1}},
    {TDimension::L2,     "L2",     "L2",    TRichagField::CL2,     TDimensionKind::Length, true,  false, true,  true,  {1.6, 2.4, 0.1}},
    {TDimension::L3,     "L3",     "L3",    TRichagField::CL3,     TDimensionKind::Length, true,  false, true,  true,  {8, 10, 0.5}},
    {TDimension::L22,    "L22",    "L22",   TRichagField::CL22,    TDimensionKind::Length, false, false, true,  false, {7, 9, 0.5}},
    {TDimension::Scale,  "Scale",  "M",     TRichagField::Mashtab, TDimensionKind::Scale,  false, false, false, false, {}},
    // clang-format on
}};

constexpr const TDimensionInfo& DimensionInfo(TDimension dimension) {
    return Dimensions[static_cast<int>(dimension)];
}

// The dimension of a name, or nothing.
std::optional<TDimension> DimensionByName(std::string_view name);

// The dimensions with the column set, in the table's order: FreeDimensions() a, b, d, L1, L2,
// L3; DrawnDimensions() all but Scale.
template <bool TDimensionInfo::*Column> constexpr auto DimensionsWith() {
    constexpr int count = [] {
        int n = 0;
        for (const TDimensionInfo& row : Dimensions)
            n += row.*Column ? 1 : 0;
        return n;
    }();
    std::array<TDimension, count> list{};
    int i = 0;
    for (const TDimensionInfo& row : Dimensions)
        if (row.*Column)
            list[i++] = row.Dimension;
    return list;
}
inline constexpr auto FreeDimensions = DimensionsWith<&TDimensionInfo::Free>();
inline constexpr auto DrawnDimensions = DimensionsWith<&TDimensionInfo::Drawn>();

// The names of a list of dimensions between separators: "a, b, d, L1, L2, L3".
template <std::size_t N>
std::string DimensionNames(const std::array<TDimension, N>& list, std::string_view separator) {
    std::string text;
    for (const TDimension dimension : list) {
        if (!text.empty())
            text += separator;
        text += DimensionInfo(dimension).Name;
    }
    return text;
}
