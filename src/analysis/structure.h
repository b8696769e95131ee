// The structure of the mechanism, found from its table of links and pairs: the number of moving
// links n, the lower and higher pairs p5 and p4, the degrees of freedom by Chebyshev's formula
// W = 3n - 2 p5 - p4, the Assur groups in the order the force sheet solves them (detached one by
// one from the end of the chain until the driving link and the frame are left), the structural
// formula and the mechanism's class. A table with other links or pairs gives its own answer.
#pragma once

#include <string>
#include <vector>

enum class TPairKind { Turning, Sliding };

struct TStructureLink {
    int Number;       // 0 the frame
    const char* Name; // Russian, marked in the context "Structure"
};

struct TStructurePair {
    const char* Name;  // "O", "P", "A", ...: Russian where it is a word, marked like the links
    int First, Second; // the links it joins
    TPairKind Kind;
    int Class; // 5 a lower pair, 4 a higher one
};

struct TStructureTable {
    std::vector<TStructureLink> Links;
    std::vector<TStructurePair> Pairs;
    int Driver = 1; // the link the drive turns, in a pair with the frame
};

// The linkage's own table: 0 frame, 1 crank, 2 block, 3 lever, 4 rod, 5 slider; the pairs O,
// P, the slot, A, B, C and the guide.
const TStructureTable& LinkageStructureTable();

// One Assur group of two links (class II, order 2): its links, its pairs outer-inner-outer, and
// its kind by the pairs' kinds (1 turning-turning-turning, 2 one outer sliding, 3 the inner
// sliding, 4 both outer sliding, 5 an outer and the inner sliding).
struct TAssurGroup {
    int Links[2];
    int Pairs[3]; // indices into the table's pairs: outer of Links[0], inner, outer of Links[1]
    int Class = 2;
    int Order = 2;
    int Kind = 1;
};

struct TStructure {
    int N = 0, P5 = 0, P4 = 0;
    int W = 0;
    // In the order they are detached, which is the order the forces solve them.
    std::vector<TAssurGroup> Groups;
    // The groups leave the driving link with the frame and nothing else.
    bool Decomposed = false;
    int Class = 0; // the largest group class, 1 with no group; 0 when not decomposed
};

TStructure AnalyseStructure(const TStructureTable& table);

// The link's and the pair's names in the run's language.
std::string StructureLinkName(const TStructureLink& link);
std::string StructurePairName(const TStructurePair& pair);
// "вращательная" or "поступательная" in the run's language.
std::string PairKindName(TPairKind kind);

// "3·5 − 2·7 − 0 = 1"
std::string ChebyshevEquation(const TStructure& structure);
// "I(0, 1) → II(2, 3) → II(4, 5)": the groups in the order they are joined to the driver.
std::string StructuralFormula(const TStructureTable& table, const TStructure& structure);
// The whole account in sentences, one a line, in the run's language: n, p5, p4, W and what W
// means, each group, the formula and the class.
std::vector<std::string> StructureLines(const TStructureTable& table, const TStructure& structure);
