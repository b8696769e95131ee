/*
 * Builds, checks, evaluates and writes out a load curve kept as a plain vector of points. The
 * functions share no state, so the order of calls rests with the caller: ParseDiagramText only
 * tests that the text reads as pairs of numbers, while DiagramFault tests the ranges and the
 * ordering that the search in DiagramLoad and the duplicate filter in DiagramBreaks rely on.
 */
#include "analysis/resistancediagram.h"

#include "core/numberread.h"
#include "core/present.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>

TResistanceDiagram OverrunDiagram(double overrun) {
    // Written as a negation so that NaN, like zero and negative values, gives the empty diagram.
    if (!(overrun > 0))
        return {};
    // An overrun of 0.1 steps up at 0.1 and down at 0.9. At 0.5 four points would share one
    // stroke, which DiagramFault refuses.
    return {{0, 0}, {overrun, 0}, {overrun, 1}, {1 - overrun, 1}, {1 - overrun, 0}, {1, 0}};
}

std::string DiagramFault(const TResistanceDiagram& diagram) {
    if (diagram.empty())
        return {};
    if (diagram.size() < 2)
        return Translate("Resistance", "в диаграмме сопротивления нужно не меньше двух точек");
    if (diagram.front().Stroke != 0 || diagram.back().Stroke != 1)
        return Translate("Resistance",
                         "диаграмма сопротивления должна начинаться при s/H = 0 и кончаться при "
                         "s/H = 1");
    for (std::size_t i = 0; i < diagram.size(); ++i) {
        const TResistancePoint& p = diagram[i];
        // The negated ranges refuse NaN as well.
        if (!(p.Stroke >= 0 && p.Stroke <= 1) || !(p.Load >= 0 && p.Load <= 1))
            return Translate("Resistance",
                             "в диаграмме сопротивления s/H и доля F должны быть от 0 до 1");
        if (i > 0 && p.Stroke < diagram[i - 1].Stroke)
            return Translate("Resistance", "в диаграмме сопротивления s/H не должно убывать");
        // The strokes are already known not to decrease up to here, so equality with the point two
        // back means three points at one stroke.
        if (i > 1 && p.Stroke == diagram[i - 2].Stroke)
            return Translate("Resistance",
                             "в диаграмме сопротивления при одном s/H не больше двух точек");
    }
    return {};
}

double DiagramLoad(const TResistanceDiagram& diagram, double stroke) {
    if (diagram.empty())
        return 1;
    const double s = std::clamp(stroke, 0.0, 1.0);
    // The first point beyond s; at a step (two points at s) that is past both, so the later load.
    const auto after =
        std::upper_bound(diagram.begin(), diagram.end(), s,
                         [](double v, const TResistancePoint& p) { return v < p.Stroke; });
    // At s = 1 no point lies beyond, so the last load holds.
    if (after == diagram.end())
        return diagram.back().Load;
    if (after == diagram.begin())
        return after->Load;
    const TResistancePoint& a = *(after - 1);
    const TResistancePoint& b = *after;
    if (b.Stroke == a.Stroke)
        return a.Load;
    return a.Load + (b.Load - a.Load) * (s - a.Stroke) / (b.Stroke - a.Stroke);
}

std::vector<double> DiagramBreaks(const TResistanceDiagram& diagram) {
    std::vector<double> breaks;
    // Equal strokes stand next to each other in an ordered diagram, so comparing with the last
    // break kept is enough to list a step once.
    for (const TResistancePoint& p : diagram)
        if (p.Stroke > 0 && p.Stroke < 1 && (breaks.empty() || breaks.back() != p.Stroke))
            breaks.push_back(p.Stroke);
    return breaks;
}

std::string DiagramText(const TResistanceDiagram& diagram) {
    std::string text;
    for (const TResistancePoint& p : diagram) {
        if (!text.empty())
            text += ',';
        text += PresentNumber(p.Stroke, TUse::File) + ":" + PresentNumber(p.Load, TUse::File);
    }
    return text;
}

std::optional<TResistanceDiagram> ParseDiagramText(std::string_view text) {
    TResistanceDiagram diagram;
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return diagram;
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing comma yields one more, empty pair, which
    // has no colon and fails the parse.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        const std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const auto s = ReadTypedNumber(pair.substr(0, colon));
        const auto f = ReadTypedNumber(pair.substr(colon + 1));
        if (!s || !f)
            return std::nullopt;
        diagram.push_back({*s, *f});
        start = end + 1;
    }
    return diagram;
}
