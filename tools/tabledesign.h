// richag-table's design commands: the linkage from K and H (--synthesize), and a class's
// variants with their answer key (--variants).
#pragma once

#include "analysis/synthesis.h"
#include "model/step.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGuiApplication;

// Text on a picture (a plan, a sheet) needs the fonts of a GUI application: the tool makes a
// headless one when it runs alone, and none inside a program that has one already.
std::unique_ptr<QGuiApplication> HeadlessApplication();

struct TDesignOptions {
    double K = 0;
    double H = 0;
    std::array<TDimension, 2> Free = TSynthesisRequest().Free;
    std::string SaveFile;   // --save: a dimension set with the found pair
    int Variants = 0;       // --variants N
    std::uint64_t Seed = 1; // --seed S
    std::string OutDir;     // --out DIR
    std::string RangesFile; // --ranges FILE
    bool Notes = false;     // --notes: each variant's note beside the answer key
    bool Dxf = false;       // --dxf: each task sheet also as DXF
};

// The texts a run starts from (the window's defaults with the options' texts over them, read
// with `Separator`), what --params named (--save keeps its interval) and whether each step
// starts on a clean picture.
struct TDesignStart {
    std::vector<std::pair<TRichagField, std::string>> Fields;
    char Separator = '.';
    std::string ParamsFile;
    bool Clear = true; // each step starts on a clean picture
};

// --synthesize: "name,value" rows of the found pair and the achieved time_ratio and stroke;
// a note on err when several solutions exist. 1 with the reason on err when there is none.
// A bad field raises EAnalysisInput.
int RunSynthesize(const TDesignOptions& design, const TDesignStart& start, std::ostream& out,
                  std::ostream& err);

// --variants: writes the variants' sets, task sheets and answer key into --out (made when
// missing), with --notes each variant's explanatory note beside the key, and prints the key. 1 with
// the reason on err when the ranges, the folder or a file fail; the folders the run made are
// removed again while they are empty.
int RunVariants(const TDesignOptions& design, std::ostream& out, std::ostream& err);
