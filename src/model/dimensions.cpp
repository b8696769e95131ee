/*
 * Guards the order of the dimension table at compile time and looks rows up by exact name.
 */
#include "model/dimensions.h"

// DimensionInfo indexes by the enum's value unchecked, so a misplaced row would describe another
// dimension.
static_assert(
    [] {
        for (int i = 0; i < DimensionCount; ++i)
            if (static_cast<int>(Dimensions[i].Dimension) != i)
                return false;
        return true;
    }(),
    "the table of dimensions is in the order of TDimension");

std::optional<TDimension> DimensionByName(std::string_view name) {
    for (const TDimensionInfo& row : Dimensions)
        if (row.Name == name)
            return row.Dimension;
    // Symbols do not match: "M" ends here, "Scale" does not.
    return std::nullopt;
}
