/*
 * Computes a linkage's mobility from a table of links and pairs, splits it into a driver and
 * two-link groups, and words the result. AnalyseStructure counts the links and pairs, then calls
 * FindDyad repeatedly, striking each group found from the standing and present marks until none is
 * left; what remains decides whether the split succeeded. Groups keep indices into the table's
 * pairs, so the text functions must be given the same table the structure was computed from. Link
 * 0 is the frame throughout.
 */
#include "analysis/structure.h"

#include "core/translate.h"

#include <algorithm>
#include <array>

namespace {

// Counts and link numbers are whole; this is the one way the account writes them.
std::string Count(int value) {
    return std::to_string(value);
}

// Values outside the numerals fall back to ordinary digits.
std::string Roman(int value) {
    static const std::array<const char*, 6> numerals = {"0", "I", "II", "III", "IV", "V"};
    return value >= 0 && value < static_cast<int>(numerals.size()) ? numerals[value] : Count(value);
}

// The pairs still standing that touch a link.
std::vector<int> PairsOf(const TStructureTable& table, const std::vector<bool>& standing,
                         int link) {
    // Holds indices into table.Pairs, in increasing order, not link numbers.
    std::vector<int> pairs;
    for (int k = 0; k < static_cast<int>(table.Pairs.size()); ++k)
        if (standing[k] && (table.Pairs[k].First == link || table.Pairs[k].Second == link))
            pairs.push_back(k);
    return pairs;
}

int Other(const TStructurePair& pair, int link) {
    return pair.First == link ? pair.Second : pair.First;
}

// The kind follows from where the sliding pairs are. With a turning inner pair: 1 for no sliding
// pair, 2 for one outer, 4 for both outer. With a sliding inner pair: 3 when both outer pairs
// turn, 5 when one slides. 0 tells FindDyad to pass the candidate over.
int DyadKind(TPairKind outer1, TPairKind inner, TPairKind outer2) {
    const bool s1 = outer1 == TPairKind::Sliding;
    const bool si = inner == TPairKind::Sliding;
    const bool s2 = outer2 == TPairKind::Sliding;
    if (!si)
        return s1 && s2 ? 4 : (s1 || s2 ? 2 : 1);
    if (s1 && s2)
        return 0; // three sliding pairs: no group
    return s1 || s2 ? 5 : 3;
}

// A dyad at the end of the chain: two links joined by a pair, each with one pair more and no
// other, neither the frame nor the driver. Searched from the last links back, so the group
// farthest from the driver goes first.
bool FindDyad(const TStructureTable& table, const std::vector<bool>& standing,
              const std::vector<bool>& present, TAssurGroup& group) {
    for (int k = static_cast<int>(table.Pairs.size()) - 1; k >= 0; --k) {
        if (!standing[k])
            continue;
        const TStructurePair& inner = table.Pairs[k];
        const int i = std::min(inner.First, inner.Second);
        const int j = std::max(inner.First, inner.Second);
        // Since i is the smaller number, testing it alone is enough to exclude the frame.
        if (i == 0 || i == table.Driver || j == table.Driver || !present[i] || !present[j])
            continue;
        const std::vector<int> pi = PairsOf(table, standing, i);
        const std::vector<int> pj = PairsOf(table, standing, j);
        // Exactly two standing pairs each: the shared one and one outer. In the linkage below,
        // link 3 starts with three pairs, so it cannot join link 2 in a group until links 4 and 5
        // are gone and pair B with them.
        if (pi.size() != 2 || pj.size() != 2)
            continue;
        // Of the two pairs on each link, the one that is not k is its outer pair.
        const int oi = pi[0] == k ? pi[1] : pi[0];
        const int oj = pj[0] == k ? pj[1] : pj[0];
        // An outer pair leading back to the partner would join the same two links twice and leave
        // them unattached to the rest.
        if (Other(table.Pairs[oi], i) == j || Other(table.Pairs[oj], j) == i)
            continue;
        // A group of the course's kinds has lower pairs only.
        if (inner.Class != 5 || table.Pairs[oi].Class != 5 || table.Pairs[oj].Class != 5)
            continue;
        const int kind = DyadKind(table.Pairs[oi].Kind, inner.Kind, table.Pairs[oj].Kind);
        if (kind == 0)
            continue;
        // The pairs go in as outer, inner, outer, with the outer ones matching the order of the
        // links; StructureLines prints them in this order.
        group = {{i, j}, {oi, k, oj}, 2, 2, kind};
        return true;
    }
    return false;
}

} // namespace

// Built once, on the first call. The names are stored in their marked source form and translated
// when StructureLinkName or StructurePairName is called. The 1 after the two lists is the driver's
// number.
const TStructureTable& LinkageStructureTable() {
    static const TStructureTable table = {
        {
            {0, MarkText("Structure", "стойка")},
            {1, MarkText("Structure", "кривошип")},
            {2, MarkText("Structure", "камень")},
            {3, MarkText("Structure", "кулиса")},
            {4, MarkText("Structure", "шатун")},
            {5, MarkText("Structure", "ползун")},
        },
        {
            {"O", 0, 1, TPairKind::Turning, 5},
            {"P", 1, 2, TPairKind::Turning, 5},
            {MarkText("Structure", "прорезь"), 2, 3, TPairKind::Sliding, 5},
            {"A", 3, 0, TPairKind::Turning, 5},
            {"B", 3, 4, TPairKind::Turning, 5},
            {"C", 4, 5, TPairKind::Turning, 5},
            {MarkText("Structure", "направляющая"), 5, 0, TPairKind::Sliding, 5},
        },
        1,
    };
    return table;
}

// For the table above N = 5, P5 = 7 and P4 = 0, so W = 15 - 14 = 1. The first pass takes links 4
// and 5 (kind 2), the second links 2 and 3 (kind 3), and pair O between the frame and link 1
// remains, so the mechanism decomposes with class 2.
TStructure AnalyseStructure(const TStructureTable& table) {
    TStructure s;
    int largest = 0;
    for (const TStructureLink& link : table.Links)
        largest = std::max(largest, link.Number);
    // Sized by the largest number, not the count of links, since it is indexed by link number and
    // numbers may have gaps.
    std::vector<bool> present(largest + 1, false);
    for (const TStructureLink& link : table.Links) {
        present[link.Number] = true;
        // The frame does not move, so it is not counted.
        s.N += link.Number != 0;
    }
    for (const TStructurePair& pair : table.Pairs) {
        s.P5 += pair.Class == 5;
        s.P4 += pair.Class == 4;
    }
    s.W = 3 * s.N - 2 * s.P5 - s.P4;

    std::vector<bool> standing(table.Pairs.size(), true);
    TAssurGroup group;
    // Each group strikes out three standing pairs, so the loop ends. Removing one group can free
    // the next, which is why the search starts afresh each time.
    while (FindDyad(table, standing, present, group)) {
        s.Groups.push_back(group);
        for (int k : group.Pairs)
            standing[k] = false;
        present[group.Links[0]] = present[group.Links[1]] = false;
    }
    // Left: the driver in one pair with the frame, and no other link or pair.
    int links = 0, pairs = 0;
    for (int l = 1; l <= largest; ++l)
        links += present[l] && l != table.Driver;
    for (std::size_t k = 0; k < standing.size(); ++k)
        pairs += standing[k];
    const std::vector<int> driverPairs = PairsOf(table, standing, table.Driver);
    // W = 1 alone is not enough: a linkage may have that mobility and still contain links that no
    // dyad accounts for.
    s.Decomposed = s.W == 1 && links == 0 && pairs == 1 && driverPairs.size() == 1 &&
                   Other(table.Pairs[driverPairs[0]], table.Driver) == 0 &&
                   table.Pairs[driverPairs[0]].Class == 5;
    // The mechanism's class is the highest among its groups, starting from 1 for the driver alone,
    // and is set only when the split succeeded.
    if (s.Decomposed) {
        s.Class = 1;
        for (const TAssurGroup& g : s.Groups)
            s.Class = std::max(s.Class, g.Class);
    }
    return s;
}

std::string StructureLinkName(const TStructureLink& link) {
    return Translate("Structure", link.Name);
}

std::string StructurePairName(const TStructurePair& pair) {
    return Translate("Structure", pair.Name);
}

std::string PairKindName(TPairKind kind) {
    return kind == TPairKind::Turning ? Translate("Structure", "вращательная")
                                      : Translate("Structure", "поступательная");
}

std::string ChebyshevEquation(const TStructure& s) {
    return "3·" + Count(s.N) + " − 2·" + Count(s.P5) + " − " + Count(s.P4) + " = " + Count(s.W);
}

std::string StructuralFormula(const TStructureTable& table, const TStructure& s) {
    // Groups were found from the far end inward, so they are walked in reverse to read outward
    // from the driver: I(0, 1) → II(2, 3) → II(4, 5) for the linkage above.
    std::string formula = "I(0, " + Count(table.Driver) + ")";
    for (auto g = s.Groups.rbegin(); g != s.Groups.rend(); ++g)
        formula +=
            " → " + Roman(g->Class) + "(" + Count(g->Links[0]) + ", " + Count(g->Links[1]) + ")";
    return formula;
}

std::vector<std::string> StructureLines(const TStructureTable& table, const TStructure& s) {
    std::vector<std::string> lines;
    lines.push_back(
        FillText(Translate("Structure", "Число подвижных звеньев n = %1, низших пар p5 = "
                                        "%2, высших пар p4 = %3."),
                 {Count(s.N), Count(s.P5), Count(s.P4)}));
    lines.push_back(FillText(
        Translate("Structure", "Степень подвижности по формуле Чебышева: W = 3n − 2p5 − p4 = %1."),
        {ChebyshevEquation(s)}));
    // The driver's name is looked up by position, so the links must be listed so that each link's
    // number equals its index.
    if (s.W == 1)
        lines.push_back(
            FillText(Translate("Structure", "W = 1: механизму нужно одно ведущее звено, %1 %2."),
                     {StructureLinkName(table.Links[table.Driver]), Count(table.Driver)}));
    else if (s.W < 1)
        lines.push_back(FillText(
            Translate("Structure", "W = %1: звенья не могут двигаться, это ферма, а не механизм."),
            {Count(s.W)}));
    else
        lines.push_back(FillText(
            Translate("Structure", "W = %1: одного ведущего звена мало, движение не определено "
                                   "(ведущих звеньев должно быть %1)."),
            {Count(s.W)}));
    // Groups are numbered in the order they were removed, farthest from the driver first, the
    // opposite of the structural formula. They are listed even when the whole does not decompose.
    for (std::size_t i = 0; i < s.Groups.size(); ++i) {
        const TAssurGroup& g = s.Groups[i];
        lines.push_back(FillText(
            Translate("Structure", "Группа Ассура %1: звенья %2 и %3, пары %4, %5, %6; класс %7, "
                                   "порядок %8, вид %9."),
            {Count(static_cast<int>(i) + 1), Count(g.Links[0]), Count(g.Links[1]),
             StructurePairName(table.Pairs[g.Pairs[0]]), StructurePairName(table.Pairs[g.Pairs[1]]),
             StructurePairName(table.Pairs[g.Pairs[2]]), Roman(g.Class), Count(g.Order),
             Count(g.Kind)}));
    }
    // The formula and the class are written only for a complete split, since s.Class is not
    // computed otherwise.
    if (s.Decomposed) {
        lines.push_back(FillText(Translate("Structure", "Структурная формула: %1."),
                                 {StructuralFormula(table, s)}));
        lines.push_back(FillText(Translate("Structure", "Механизм %1 класса."), {Roman(s.Class)}));
    } else {
        lines.push_back(Translate("Structure", "Механизм не раскладывается на ведущее звено и "
                                               "группы Ассура."));
    }
    return lines;
}
