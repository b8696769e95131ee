/*
 * Finds values for two free dimensions of a linkage so that it has a wanted time ratio K and
 * stroke H. SynthesizeFromKH checks the request, samples a grid of value pairs, refines the grid's
 * local minima with a damped least-squares solver and orders the distinct solutions by distance
 * from the current values. The first that still meets the tolerance once rounded to single
 * precision is returned; otherwise the ranges of K and H seen on the grid choose the explanation.
 * Solver and rounding step both judge a linkage by TurnFigures and Designable, so they reject the
 * same ones.
 */
#include "analysis/synthesis.h"

#include "analysis/turn.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/language.h"
#include "core/numberformat.h"
#include "core/present.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Separates the dimensions that must stay positive in the search from those that may also go
// negative.
bool IsLength(TDimension dim) {
    return DimensionInfo(dim).Kind == TDimensionKind::Length;
}

std::string Name(TDimension dim) {
    return std::string(DimensionInfo(dim).Name);
}

// A value quoted in a message, with the run's decimal sign.
std::string Num(double value) {
    return PresentNumber(value, TUse::Message, RunDecimalSeparator());
}

// A linkage the design may give: assembled over the whole turn, with one forward and one return
// stroke (a slider that reverses more than twice a turn is no quick-return linkage).
bool Designable(const TTurnFigures& figures) {
    // The finite test matters because the time ratio is divided by the target later, and a NaN
    // would slip through the comparisons there.
    return figures.HasMotion && figures.Unassemblable.empty() && std::isfinite(figures.TimeRatio) &&
           !figures.ReversesMoreThanTwice && !figures.LeverJumps && !figures.SliderStill;
}

// K and H of a linkage for the search: the turn analysis's own, which solves for them in closed
// form and so costs about a microsecond.
struct TQuickFigures {
    bool Ok = false;
    double K = 0;
    double H = 0;
};

TQuickFigures QuickFigures(const TLinkageDims& dims) {
    const TTurnFigures figures = TurnFigures(dims);
    // The empty result has Ok false, which callers must test before using K or H: both are zero
    // then.
    if (!Designable(figures))
        return {};
    return {true, figures.TimeRatio, figures.Stroke};
}

using TPair = std::array<double, 2>;

// The search over the free pair: residuals of K and H relative to the targets.
class TSearch {
public:
    // Keeps a reference to the request, so the request must outlive the search.
    TSearch(const TSynthesisRequest& request) : request_(request) {
        const TLinkageDims& d = request.Dims;
        // The largest dimension sets the size against which bounds, grid steps, difference steps
        // and the test for equal solutions are measured, so the search works alike for any length
        // unit.
        scale_ = std::max({std::fabs(d.a), std::fabs(d.b), std::fabs(d.d), std::fabs(d.L1),
                           std::fabs(d.L2), std::fabs(d.L3)});
        // A linkage whose dimensions are all zero would otherwise give bounds and steps of zero.
        if (!(scale_ > 0))
            scale_ = 1;
        for (int k = 0; k < 2; ++k) {
            const bool length = IsLength(request.Free[k]);
            // With a scale of 0.5 a length runs from 0.0005 to 10, and any other dimension from
            // -10 to 10. The positive lower bound keeps a length from reaching zero or changing
            // sign.
            lo_[k] = length ? 1e-3 * scale_ : -20 * scale_;
            hi_[k] = 20 * scale_;
            // A current value outside the bounds is pulled to the nearest one, so the grid always
            // has at least this point to start from.
            current_[k] = std::clamp(d[request.Free[k]], lo_[k], hi_[k]);
        }
    }

    double Scale() const { return scale_; }
    const TPair& Current() const { return current_; }
    double Lo(int k) const { return lo_[k]; }
    double Hi(int k) const { return hi_[k]; }

    TLinkageDims At(const TPair& x) const {
        TLinkageDims dims = request_.Dims;
        dims[request_.Free[0]] = x[0];
        dims[request_.Free[1]] = x[1];
        return dims;
    }

    // Keeps the solver's steps inside the same box the grid covers, which is also the range quoted
    // in the messages.
    TPair Clamp(const TPair& x) const {
        return {std::clamp(x[0], lo_[0], hi_[0]), std::clamp(x[1], lo_[1], hi_[1])};
    }

    // False where the linkage does not assemble over the whole turn.
    bool Residual(const TPair& x, TPair& r, TQuickFigures* figures = nullptr) const {
        // A K of 1.8 against a target of 1.5 gives a residual of 0.2. Being relative, the two
        // residuals can be summed although one is a ratio and the other a length. On failure r is
        // left untouched.
        const TQuickFigures q = QuickFigures(At(x));
        if (figures)
            *figures = q;
        if (!q.Ok)
            return false;
        r = {q.K / request_.K - 1, q.H / request_.H - 1};
        return true;
    }

    // The grid of starting values for one of the pair: the current value and steps from it of
    // 1/64 to 16 times the linkage's size either way in half octaves, and halves of a length down
    // to a sixty-fourth.
    std::vector<double> Candidates(int k) const {
        std::vector<double> values = {current_[k]};
        for (int e = -12; e <= 8; ++e) {
            // Two steps of e double the distance: e = -12 gives 1/64 of the scale, e = 0 the scale
            // itself and e = 8 sixteen times it. The grid is thus dense near the current value and
            // sparse far away.
            const double step = scale_ * std::exp2(e / 2.0);
            values.push_back(current_[k] + step);
            values.push_back(current_[k] - step);
        }
        // Subtracting steps of the linkage's size soon passes zero for a short length; repeated
        // shrinking still samples the small positive values.
        if (IsLength(request_.Free[k]))
            for (int e = 1; e <= 12; ++e)
                values.push_back(current_[k] * std::exp2(-e / 2.0));
        std::vector<double> kept;
        for (const double v : values)
            if (v >= lo_[k] && v <= hi_[k])
                kept.push_back(v);
        // The order matters: the search for local minima takes adjacent indices as adjacent
        // values. Duplicates, for example where a shrunken length equals a subtracted step, would
        // only repeat work.
        std::sort(kept.begin(), kept.end());
        kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
        return kept;
    }

    // Levenberg-Marquardt from x; the solution when the residuals fall below 1e-11.
    std::optional<TPair> Solve(TPair x) const {
        TPair r;
        if (!Residual(x, r))
            return std::nullopt;
        // The damping: a small value gives nearly a Gauss-Newton step, a large one a short,
        // cautious step. It carries over from one iteration to the next.
        double lambda = 1e-3;
        const auto norm2 = [](const TPair& v) { return v[0] * v[0] + v[1] * v[1]; };
        int stalled = 0;
        for (int iteration = 0; iteration < 80 && stalled < 8; ++iteration) {
            if (std::max(std::fabs(r[0]), std::fabs(r[1])) < 1e-11)
                return x;
            // The Jacobian by differences, one-sided toward where the linkage assembles.
            double j[2][2];
            for (int k = 0; k < 2; ++k) {
                // The step follows the size of x, but never falls below 1e-9 of the scale, so a
                // dimension that is now zero still gets a usable difference.
                const double h = 1e-7 * std::max(std::fabs(x[k]), scale_ * 1e-2);
                TPair xs = x;
                TPair rs;
                xs[k] = x[k] + h;
                double sign = 1;
                if (!Residual(xs, rs)) {
                    xs[k] = x[k] - h;
                    // After a backward step the difference has the opposite sign, and this factor
                    // restores the slope. If neither side assembles, there is no derivative and
                    // the start is given up.
                    sign = -1;
                    if (!Residual(xs, rs))
                        return std::nullopt;
                }
                j[0][k] = sign * (rs[0] - r[0]) / h;
                j[1][k] = sign * (rs[1] - r[1]) / h;
            }
            // The normal equations of least squares: a00, a11 and a01 are the entries of J'J, and
            // g0 and g1 those of J'r. With two unknowns the damped system is solved directly by
            // determinants.
            const double a00 = j[0][0] * j[0][0] + j[1][0] * j[1][0];
            const double a11 = j[0][1] * j[0][1] + j[1][1] * j[1][1];
            const double a01 = j[0][0] * j[0][1] + j[1][0] * j[1][1];
            const double g0 = j[0][0] * r[0] + j[1][0] * r[1];
            const double g1 = j[0][1] * r[0] + j[1][1] * r[1];
            // Keeps a damped diagonal entry above zero when one of the dimensions has no effect on
            // K or H at this point; without it the determinant would vanish and no step could be
            // made.
            const double floor = 1e-12 * (a00 + a11) + 1e-300;
            bool accepted = false;
            for (int tries = 0; tries < 16 && !accepted; ++tries) {
                const double m00 = a00 + lambda * (a00 + floor);
                const double m11 = a11 + lambda * (a11 + floor);
                const double det = m00 * m11 - a01 * a01;
                if (det > 0) {
                    const TPair next = Clamp(
                        {x[0] - (m11 * g0 - a01 * g1) / det, x[1] - (m00 * g1 - a01 * g0) / det});
                    TPair rn;
                    // A step counts only if the linkage still assembles and the sum of squares
                    // falls, so x never leaves the designable region and r always belongs to x.
                    if (Residual(next, rn) && norm2(rn) < norm2(r)) {
                        // A step that gains little is a start sliding along a valley floor.
                        stalled = norm2(rn) > 0.9 * norm2(r) ? stalled + 1 : 0;
                        x = next;
                        r = rn;
                        lambda = std::max(lambda / 10, 1e-12);
                        accepted = true;
                        // Skips the increase of the damping below; the loop then ends because its
                        // condition sees the accepted step.
                        continue;
                    }
                }
                // Ten times the damping for the next try shortens the step, which can bring it
                // back to where the linkage assembles. After sixteen refused tries the start is
                // dropped.
                lambda *= 10;
            }
            if (!accepted)
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    const TSynthesisRequest& request_;
    double scale_ = 1;
    TPair lo_{}, hi_{}, current_{};
};

// How far the figures are from the targets, relatively; infinite where the linkage comes apart.
double FigureError(const TTurnFigures& figures, double k, double h) {
    // The infinite error loses every comparison in AsStored, so a linkage that does not qualify
    // can never become the best one.
    if (!Designable(figures))
        return std::numeric_limits<double>::infinity();
    return std::max(std::fabs(figures.TimeRatio / k - 1), std::fabs(figures.Stroke / h - 1));
}

// The solution as the window's fields store it: each value rounded to single precision, with
// the neighbouring singles tried when the rounding alone moves K or H past the tolerance.
std::optional<TSynthesisResult> AsStored(const TSearch& search, const TPair& x,
                                         const TSynthesisRequest& request) {
    TSynthesisResult best;
    double bestError = std::numeric_limits<double>::infinity();
    const float x0 = static_cast<float>(x[0]);
    const float x1 = static_cast<float>(x[1]);
    // Ring 0 is the plain rounding, ring 1 its 8 neighbours and ring 2 the 16 around those. A
    // wider ring is tried only while the best error is above the tolerance, so the values stay as
    // near the exact solution as possible.
    for (int ring = 0; ring <= 2 && !(bestError <= SynthesisTolerance); ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            for (int k = -ring; k <= ring; ++k) {
                // Leaves only the rim of the square, since the inner pairs were tried in the
                // earlier rings.
                if (std::max(std::abs(i), std::abs(k)) != ring)
                    continue;
                float v0 = x0;
                float v1 = x1;
                for (int n = 0; n < std::abs(i); ++n)
                    v0 = std::nextafter(v0, i > 0 ? INFINITY : -INFINITY);
                for (int n = 0; n < std::abs(k); ++n)
                    v1 = std::nextafter(v1, k > 0 ? INFINITY : -INFINITY);
                const TPair values = {v0, v1};
                // The figures are computed from the rounded values themselves, so the K and H
                // reported belong to what is stored, not to the solver's exact solution.
                const TLinkageDims dims = search.At(values);
                const TTurnFigures figures = TurnFigures(dims);
                const double error = FigureError(figures, request.K, request.H);
                if (error < bestError) {
                    bestError = error;
                    best.Dims = dims;
                    best.Values = values;
                    best.Figures = figures;
                }
            }
        }
    }
    if (!(bestError <= SynthesisTolerance))
        return std::nullopt;
    best.Found = true;
    return best;
}

std::string PairText(const TSynthesisRequest& request) {
    return FillText(Translate("Synthesis", "%1 и %2"),
                    {Name(request.Free[0]), Name(request.Free[1])});
}

} // namespace

std::string SingleText(double storedValue, char separator) {
    // The shortest digits of the single value; where the field's reading (through double)
    // would round them to another single value, the double's own digits, which are exact.
    const float value = static_cast<float>(storedValue);
    // The trial text uses a point for both writing and reading, whatever separator was asked for,
    // so the round trip tests just the digits. A text that cannot be read back falls through to
    // the longer form.
    const std::string text = FormatNumber(value, '.', TNumberPrecision::Single);
    try {
        if (static_cast<float>(StoreSingle(StrToFloat(text, '.'))) == value)
            return FormatNumber(value, separator, TNumberPrecision::Single);
    } catch (const Exception&) {
    }
    return FormatNumber(static_cast<double>(value), separator);
}

double LeverSwingForTimeRatio(double k) {
    // The inverse of K = (180 + swing) / (180 - swing): K = 1.5 needs 36 degrees and K = 2 needs
    // 60, while K = 1 means no swing at all.
    return 180 * (k - 1) / (k + 1);
}

// Invalid requests return early with a message and the dimensions unchanged. Found is set only by
// AsStored, so a result from any other path must be read through its Message.
TSynthesisResult SynthesizeFromKH(const TSynthesisRequest& request) {
    TSynthesisResult result;
    result.Dims = request.Dims;
    // The negated comparison also catches NaN. K = 1 is refused as well, since it would ask for a
    // lever that does not swing.
    if (!(request.K > 1) || !std::isfinite(request.K)) {
        result.Message = FillText(
            Translate("Synthesis",
                      "Коэффициент изменения скорости K должен быть больше 1 (задано %1)."),
            {Num(request.K)});
        return result;
    }
    if (!(request.H > 0) || !std::isfinite(request.H)) {
        result.Message =
            FillText(Translate("Synthesis", "Ход ползуна H должен быть больше 0 (задано %1)."),
                     {Num(request.H)});
        return result;
    }
    if (!DimensionInfo(request.Free[0]).Free || !DimensionInfo(request.Free[1]).Free) {
        result.Message =
            FillText(Translate("Synthesis", "Свободными могут быть только размеры %1."),
                     {DimensionNames(FreeDimensions, ", ")});
        return result;
    }
    if (request.Free[0] == request.Free[1]) {
        result.Message = Translate("Synthesis", "Свободными должны быть два разных размера.");
        return result;
    }

    const TSearch search(request);
    const std::vector<double> xs = search.Candidates(0);
    const std::vector<double> ys = search.Candidates(1);

    // The coarse look over the grid: residuals where the linkage assembles.
    struct TCell {
        bool ok = false;
        double norm = 0;
    };
    // One flat array, row by row: the cell for xs[i] and ys[k] sits at i * ys.size() + k, and the
    // neighbour search below relies on the same layout.
    std::vector<TCell> cells(xs.size() * ys.size());
    // These ranges cover only the sampled cells that qualify. They do not steer the search and
    // serve the messages when nothing is found.
    double kMin = INFINITY, kMax = -INFINITY, hMin = INFINITY, hMax = -INFINITY;
    int okCount = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        for (std::size_t k = 0; k < ys.size(); ++k) {
            TPair r;
            TQuickFigures q;
            TCell& cell = cells[i * ys.size() + k];
            cell.ok = search.Residual({xs[i], ys[k]}, r, &q);
            if (!cell.ok)
                continue;
            cell.norm = std::hypot(r[0], r[1]);
            ++okCount;
            kMin = std::min(kMin, q.K);
            kMax = std::max(kMax, q.K);
            hMin = std::min(hMin, q.H);
            hMax = std::max(hMax, q.H);
        }
    }

    // Starting points: the grid's local minima of the residual, best first, then the best cells.
    std::vector<std::pair<double, TPair>> starts;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        for (std::size_t k = 0; k < ys.size(); ++k) {
            const TCell& cell = cells[i * ys.size() + k];
            if (!cell.ok)
                continue;
            bool lowest = true;
            for (int di = -1; di <= 1 && lowest; ++di)
                for (int dk = -1; dk <= 1 && lowest; ++dk) {
                    // Signed indices, so that the neighbour before the first row or column is -1
                    // and is filtered out instead of wrapping to a huge unsigned number.
                    const long ni = long(i) + di;
                    const long nk = long(k) + dk;
                    if ((di || dk) && ni >= 0 && nk >= 0 && ni < long(xs.size()) &&
                        nk < long(ys.size())) {
                        const TCell& other = cells[std::size_t(ni) * ys.size() + std::size_t(nk)];
                        // Neighbours that do not qualify, or lie off the grid, do not compete, so
                        // a minimum at the edge of the designable region is kept. Equal neighbours
                        // both stay; their solutions are merged later if they coincide.
                        lowest = !other.ok || other.norm >= cell.norm;
                    }
                }
            if (lowest)
                starts.push_back({cell.norm, {xs[i], ys[k]}});
        }
    }
    std::sort(starts.begin(), starts.end(),
              [](const auto& p, const auto& q) { return p.first < q.first; });
    // Bounds the cost, as each start may take many turn analyses; the starts are sorted first, so
    // those cut are the ones with the largest residuals.
    constexpr std::size_t MaxStarts = 24;
    if (starts.size() > MaxStarts)
        starts.resize(MaxStarts);

    // Every distinct solution the starts lead to.
    std::vector<TPair> solutions;
    const double scale = search.Scale();
    for (const auto& [norm, start] : starts) {
        const auto solved = search.Solve(start);
        if (!solved)
            continue;
        const bool known = std::any_of(solutions.begin(), solutions.end(), [&](const TPair& s) {
            // Several starts often converge to one solution with slightly different last digits.
            // At a scale of 0.5, pairs closer than 5e-7 count as the same.
            return std::hypot(s[0] - (*solved)[0], s[1] - (*solved)[1]) < 1e-6 * scale;
        });
        if (!known)
            solutions.push_back(*solved);
    }
    const TPair current = search.Current();
    const auto distance = [&](const TPair& s) {
        return std::hypot(s[0] - current[0], s[1] - current[1]);
    };
    std::sort(solutions.begin(), solutions.end(),
              [&](const TPair& p, const TPair& q) { return distance(p) < distance(q); });

    // The nearest solution is taken unless rounding moves it past the tolerance, in which case the
    // next one gets its turn. The count in the message includes those passed over.
    for (const TPair& solution : solutions) {
        auto stored = AsStored(search, solution, request);
        if (!stored)
            continue;
        stored->Solutions = int(solutions.size());
        if (solutions.size() > 1)
            stored->Message = FillText(
                Translate("Synthesis", "Найдено решений: %1; взято ближайшее к текущим значениям."),
                {std::to_string(solutions.size())});
        return *stored;
    }

    // None: say why, as far as the look over the grid tells.
    const std::string pair = PairText(request);
    const std::string range =
        FillText(Translate("Synthesis", "%1 от %2 до %3, %4 от %5 до %6"),
                 {Name(request.Free[0]), Num(search.Lo(0)), Num(search.Hi(0)),
                  Name(request.Free[1]), Num(search.Lo(1)), Num(search.Hi(1))});
    const std::string target =
        FillText(Translate("Synthesis", "K = %1 и H = %2"), {Num(request.K), Num(request.H)});
    // This has to be tested first: without a qualifying cell the ranges of K and H are still
    // infinite and could not be quoted.
    if (okCount == 0) {
        result.Message = FillText(
            Translate("Synthesis", "Решения нет: ни при каких %1 в просмотренной области (%2) "
                                   "механизм не собирается на всём обороте — шатун L3 не достаёт "
                                   "до направляющей."),
            {pair, range});
        return result;
    }
    const bool swingFree = std::any_of(request.Free.begin(), request.Free.end(),
                                       [](TDimension f) { return DimensionInfo(f).Swing; });
    // K is first of all the lever's swing, which only the dimensions marked Swing change.
    constexpr auto swingDims = DimensionsWith<&TDimensionInfo::Swing>();
    std::string swingNames;
    // Joins the names as a sentence would: a comma between them and the translated "and" before
    // the last.
    for (std::size_t i = 0; i < swingDims.size(); ++i)
        swingNames += (i == 0                      ? ""
                       : i + 1 == swingDims.size() ? Translate("Synthesis", " и ")
                                                   : ", ") +
                      Name(swingDims[i]);
    // The hint is built only when no dimension that sets the swing is free. The swing quoted is
    // then that of the linkage as given, because the free dimensions do not change it. For K = 1.5
    // the text asks for 36 degrees.
    const std::string swing =
        swingFree
            ? ""
            : FillText(Translate("Synthesis",
                                 " K задаётся прежде всего размахом кулисы, а его определяют %4: "
                                 "для K = %1 нужен размах %2°, а у этого кривошипа он %3°. "
                                 "Освободите один из размеров %5."),
                       {Num(request.K), Num(LeverSwingForTimeRatio(request.K)),
                        Num(TurnFigures(request.Dims).LeverSwing), swingNames,
                        DimensionNames(swingDims, ", ")});
    // The small slack keeps a target that equals the edge of the sampled range from being called
    // unreachable through rounding alone.
    if (request.K < kMin * (1 - 1e-9) || request.K > kMax * (1 + 1e-9)) {
        result.Message =
            FillText(Translate("Synthesis", "Решения нет: при свободных %1 коэффициент K = %2 "
                                            "недостижим — в просмотренной области (%3) он лежит "
                                            "от %4 до %5."),
                     {pair, Num(request.K), range, Num(kMin), Num(kMax)}) +
            swing;
        return result;
    }
    if (request.H < hMin * (1 - 1e-9) || request.H > hMax * (1 + 1e-9)) {
        result.Message = FillText(
            Translate("Synthesis", "Решения нет: при свободных %1 ход H = %2 недостижим — в "
                                   "просмотренной области (%3) при сборке на всём обороте он "
                                   "лежит от %4 до %5."),
            {pair, Num(request.H), range, Num(hMin), Num(hMax)});
        if (request.H > hMax)
            result.Message +=
                Translate("Synthesis", " Для большего хода шатун L3 слишком короток.");
        return result;
    }
    // Reached when K and H each lie inside their sampled ranges but no start led to a pair that
    // gives both and survives the rounding.
    result.Message =
        FillText(Translate("Synthesis", "Решения нет: каждое из значений K и H по отдельности "
                                        "достижимо, но никакие %1 в просмотренной области (%2) не "
                                        "дают вместе %3 при сборке механизма на всём обороте."),
                 {pair, range, target}) +
        swing;
    return result;
}

bool SameDesign(const TLinkageDims& a, const TLinkageDims& b) {
    // Compares exactly, with no tolerance, so a difference in the last digit makes another design.
    // Dimensions of the Scale kind are left out and may differ.
    for (const TDimensionInfo& row : Dimensions)
        if (row.Kind != TDimensionKind::Scale && a[row.Dimension] != b[row.Dimension])
            return false;
    return true;
}
