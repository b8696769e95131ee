#include "analysis/structure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

int PairIndex(const TStructureTable& table, const std::string& name) {
    for (int k = 0; k < static_cast<int>(table.Pairs.size()); ++k)
        if (table.Pairs[k].Name == name)
            return k;
    return -1;
}

// By hand: five moving links, seven lower pairs, W = 3·5 − 2·7 − 0 = 1; the rod and slider
// (B turning, C turning, the guide sliding: the second kind) come off first, then the block and
// lever (P turning, the slot sliding, A turning: the third kind), leaving the crank on O.
TEST(Structure, TheLinkageByHand) {
    const TStructureTable& table = LinkageStructureTable();
    const TStructure s = AnalyseStructure(table);
    EXPECT_EQ(s.N, 5);
    EXPECT_EQ(s.P5, 7);
    EXPECT_EQ(s.P4, 0);
    EXPECT_EQ(s.W, 1);
    ASSERT_EQ(s.Groups.size(), 2u);
    EXPECT_EQ(s.Groups[0].Links[0], 4);
    EXPECT_EQ(s.Groups[0].Links[1], 5);
    EXPECT_EQ(s.Groups[0].Kind, 2);
    EXPECT_EQ(s.Groups[0].Pairs[0], PairIndex(table, "B"));
    EXPECT_EQ(s.Groups[0].Pairs[1], PairIndex(table, "C"));
    EXPECT_EQ(s.Groups[1].Links[0], 2);
    EXPECT_EQ(s.Groups[1].Links[1], 3);
    EXPECT_EQ(s.Groups[1].Kind, 3);
    EXPECT_EQ(s.Groups[1].Pairs[1], PairIndex(table, "прорезь"));
    for (const TAssurGroup& g : s.Groups) {
        EXPECT_EQ(g.Class, 2);
        EXPECT_EQ(g.Order, 2);
    }
    EXPECT_TRUE(s.Decomposed);
    EXPECT_EQ(s.Class, 2);
    EXPECT_EQ(ChebyshevEquation(s), "3·5 − 2·7 − 0 = 1");
    EXPECT_EQ(StructuralFormula(table, s), "I(0, 1) → II(2, 3) → II(4, 5)");
    const std::string text = Joined(StructureLines(table, s));
    EXPECT_NE(text.find("W = 3n − 2p5 − p4 = 3·5 − 2·7 − 0 = 1."), std::string::npos) << text;
    EXPECT_NE(text.find("Механизм II класса."), std::string::npos) << text;
    EXPECT_NE(text.find("звенья 4 и 5, пары B, C, направляющая; класс II, порядок 2, вид 2."),
              std::string::npos)
        << text;
}

// The structure follows the table: changed tables give their own W, groups and words.
struct TChangedTable {
    const char* Name;
    std::vector<std::string> PairsRemoved;
    int LinkRemoved; // -1 none
    int HigherPair;  // a pair made a higher one (class 4), -1 none
    int W;
    std::size_t Groups;
    const char* Says;
};

class StructureOfATable : public testing::TestWithParam<TChangedTable> {};

TEST_P(StructureOfATable, FollowsThePairs) {
    const TChangedTable& c = GetParam();
    TStructureTable table = LinkageStructureTable();
    for (const std::string& name : c.PairsRemoved)
        table.Pairs.erase(table.Pairs.begin() + PairIndex(table, name));
    if (c.LinkRemoved >= 0)
        std::erase_if(table.Links,
                      [&](const TStructureLink& l) { return l.Number == c.LinkRemoved; });
    if (c.HigherPair >= 0)
        table.Pairs[c.HigherPair].Class = 4;
    const TStructure s = AnalyseStructure(table);
    EXPECT_EQ(s.W, c.W);
    EXPECT_EQ(s.Groups.size(), c.Groups);
    EXPECT_FALSE(s.Decomposed);
    EXPECT_EQ(s.Class, 0);
    const std::string text = Joined(StructureLines(table, s));
    EXPECT_NE(text.find(c.Says), std::string::npos) << text;
    EXPECT_NE(text.find("не раскладывается"), std::string::npos) << text;
    EXPECT_EQ(text.find("Структурная формула"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, StructureOfATable,
    testing::Values(
        // The slider and its pairs C and the guide gone: the rod's end is free.
        TChangedTable{"NoSlider",
                      {"C", "направляющая"},
                      5,
                      -1,
                      2,
                      0u,
                      "W = 3n − 2p5 − p4 = 3·4 − 2·5 − 0 = 2."},
        // The guide gone: the slider hangs on the rod.
        TChangedTable{"NoGuide", {"направляющая"}, -1, -1, 3, 0u, "W = 3: одного ведущего"},
        // The slot made a higher pair: one constraint fewer.
        TChangedTable{"HigherSlot", {}, -1, 2, 2, 1u, "p4 = 1"},
        // The pin P gone as well as the guide: one drive too few.
        TChangedTable{
            "NoPinNoGuide", {"P", "направляющая"}, -1, -1, 5, 0u, "ведущих звеньев должно быть 5"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Three links in a ring on three pairs: a truss.
TEST(Structure, ATrussCannotMove) {
    TStructureTable table;
    table.Links = {{0, "стойка"}, {1, "кривошип"}, {2, "камень"}};
    table.Pairs = {{"O", 0, 1, TPairKind::Turning, 5},
                   {"P", 1, 2, TPairKind::Turning, 5},
                   {"A", 2, 0, TPairKind::Turning, 5}};
    const TStructure s = AnalyseStructure(table);
    EXPECT_EQ(s.W, 0);
    EXPECT_NE(Joined(StructureLines(table, s)).find("ферма"), std::string::npos);
}

} // namespace
