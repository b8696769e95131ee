// richag-table's design commands: the linkage from K and H (--synthesize), and a class's
// variants with their answer key (--variants).
#pragma once

#include "analysis/synthesis.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

struct TTableOptions;

struct TDesignOptions {
    double K = 0;
    double H = 0;
    std::array<TFreeDim, 2> Free = {TFreeDim::a, TFreeDim::L2};
    std::string SaveFile;   // --save: a dimension set with the found pair
    int Variants = 0;       // --variants N
    std::uint64_t Seed = 1; // --seed S
    std::string OutDir;     // --out DIR
    std::string RangesFile; // --ranges FILE
};

extern
    // Takes `name` when it is one of the design's options (reading its value through `value`) and
    // returns true; false for any other option. A bad value raises TUsageError.
    bool
    ParseDesignOption(const std::string& name, const std::function<std::string()>& value,
                      TTableOptions& options);

// --synthesize: "name,value" rows of the found pair and the achieved time_ratio and stroke;
// a note on err when several solutions exist. 1 with the reason on err when there is none.
int RunSynthesize(const TTableOptions& options, std::ostream& out, std::ostream& err);

// --variants: writes the variants' sets, task sheets and answer key into --out (made when
// missing) and prints the answer key. 1 with the reason on err when the ranges or a file fail.
int RunVariants(const TTableOptions& options, std::ostream& out, std::ostream& err);
