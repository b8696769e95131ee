#include "analysis/variants.h"

#include "analysis/forces.h"
#include "analysis/givenvalues.h"
#include "analysis/turn.h"
#include "core/errors.h"
#include "core/language.h"
#include "core/numberformat.h"
#include "core/present.h"
#include "core/translate.h"
#include "model/fields.h"
#include "model/limits.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Tries per variant before the ranges are judged too narrow.
constexpr int MaxTries = 2000;

// The decimals a number needs, up to six.
int Decimals(double value) {
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::fabs(scaled)))
            return decimals;
    }
    return 6;
}

// The largest number of steps a range may hold.
constexpr double MaxSteps = 1000000;

// How many whole steps past Min fit in the range, as a real number (Max - Min) / Step, or 0.
// Rounding in the subtraction is forgiven up to a few units in the last place of the bounds,
// so that a Max that is a whole number of steps away is drawn too.
double StepCount(const TRange& range) {
    if (!(range.Step > 0))
        return 0;
    const double slack = 1e-9 + 1e-12 * (std::fabs(range.Min) + std::fabs(range.Max)) / range.Step;
    return std::floor((range.Max - range.Min) / range.Step + slack);
}

// How many steps fit in the range (CheckRange has kept it within MaxSteps).
std::uint64_t Steps(const TRange& range) {
    return static_cast<std::uint64_t>(StepCount(range));
}

// A value of the ranges quoted in a message: its shortest digits, with the run's sign.
std::string Num(double value) {
    return FormatNumber(value, RunDecimalSeparator());
}

// A drawn range (withStep) gives its min alone only when its max is the min.
void CheckRange(const TRange& range, const std::string& name, bool withStep) {
    if (!std::isfinite(range.Min) || !std::isfinite(range.Max) || !std::isfinite(range.Step) ||
        range.Min > range.Max || range.Step < 0)
        throw EVariantError(
            FillText(Translate("Variants", "Неверный диапазон «%1»: от %2 до %3 с шагом %4"),
                     {name, Num(range.Min), Num(range.Max), Num(range.Step)}));
    if (withStep && range.Step == 0 && range.Min < range.Max)
        throw EVariantError(
            FillText(Translate("Variants", "У диапазона «%1» от %2 до %3 шаг 0: "
                                           "нужен шаг больше 0 (или max, равный min)"),
                     {name, Num(range.Min), Num(range.Max)}));
    // Compared as a real number: a count past 2^64 cannot even be held.
    if (!(StepCount(range) <= MaxSteps))
        throw EVariantError(
            FillText(Translate("Variants", "Слишком мелкий шаг диапазона «%1»"), {name}));
}

// A range whose every value must lie within [low, high].
void CheckBounds(const TRange& range, const std::string& name, double low, double high) {
    if (range.Min < low || range.Max > high)
        throw EVariantError(FillText(
            Translate("Variants", "Диапазон «%1» от %2 до %3 выходит за пределы от %4 до %5"),
            {name, Num(range.Min), Num(range.Max), Num(low), Num(high)}));
}

// Why the force sheet's given values of a drawn variant would be refused by a set, or empty.
std::string GivenValuesProblem(const TLinkageDims& dims, TLengthUnit unit) {
    TForceParams params = DefaultForceParams(dims, unit);
    params.Resistance = 0; // the variant draws its own
    double largest = 0;
    for (int row = 0; row < GivenValueCount; ++row)
        largest = std::max(largest, GivenValue(params, row));
    if (!(largest <= MaxGivenValue))
        return FillText(Translate("Variants", "массы и моменты инерции по умолчанию для таких "
                                              "размеров больше %1 (уменьшите длины или возьмите "
                                              "единицу длины поменьше)"),
                        {Num(MaxGivenValue)});
    return {};
}

// How many different sets of dimensions the ranges hold (capped at a value above any count).
double DimensionSetsHeld(const TVariantRanges& ranges) {
    double held = 1;
    for (const TDimension dim : DrawnDimensions)
        held = std::min(held * (StepCount(ranges.Dims[static_cast<int>(dim)]) + 1), 1e9);
    return held;
}

} // namespace

std::uint64_t TVariantRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t TVariantRandom::Below(std::uint64_t count) {
    // Rejection of the top's incomplete block keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    std::uint64_t value;
    do
        value = Next();
    while (value >= limit);
    return value % count;
}

std::string RangeText(const TRange& range, std::uint64_t k) {
    const int decimals = std::max(Decimals(range.Min), Decimals(range.Step));
    double value = range.Min + static_cast<double>(k) * range.Step;
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // never "-0.0"
    // With ".", whatever the process's locale: the field texts read with it.
    return PresentFixed(value, decimals, '.');
}

void CheckVariantRanges(const TVariantRanges& ranges) {
    for (const TDimension dim : DrawnDimensions) {
        const TDimensionInfo& row = DimensionInfo(dim);
        const TRange& range = ranges.Dims[static_cast<int>(dim)];
        const std::string name(row.Name);
        CheckRange(range, name, true);
        // Both ends as the window's fields take them (the drawn values lie between).
        for (const double end : {range.Min, range.Max}) {
            try {
                CheckFieldText(row.Field, RangeText({end, end, range.Step}, 0), '.');
            } catch (const Exception&) {
                throw EVariantError(
                    FillText(Translate("Variants", "Диапазон «%1»: значение %2 окно не примет"),
                             {name, Num(end)}));
            }
        }
    }
    for (const TDimension dim : DrawnDimensions)
        if (DimensionInfo(dim).Positive && !(ranges.Dims[static_cast<int>(dim)].Min > 0))
            throw EVariantError(FillText(Translate("Variants", "Длина %1 должна быть больше 0"),
                                         {std::string(DimensionInfo(dim).Name)}));
    CheckRange(ranges.K, "K", false);
    CheckRange(ranges.H, "H", false);
    CheckRange(ranges.Rpm, "n", true);
    CheckRange(ranges.Resistance, "F", true);
    if (!(ranges.K.Max > 1))
        throw EVariantError(Translate("Variants", "Коэффициент K бывает только больше 1"));
    if (!(ranges.H.Max > 0))
        throw EVariantError(Translate("Variants", "Ход H бывает только больше 0"));
    CheckBounds(ranges.Rpm, "n", MinCrankSpeed, MaxCrankSpeed);
    CheckBounds(ranges.Resistance, "F", 0, MaxGivenValue);
    CheckRange(ranges.Overrun, "overrun", true);
    CheckBounds(ranges.Overrun, "overrun", 0, MaxOverrun);
    if (!(ranges.Overrun.Max < MaxOverrun))
        throw EVariantError(
            FillText(Translate("Variants", "Перебег бывает только меньше %1"), {Num(MaxOverrun)}));
    if (!(ranges.MaxPressureAngle > 0 && ranges.MaxPressureAngle <= 90))
        throw EVariantError(
            Translate("Variants", "Наибольший угол давления должен лежать в (0, 90] градусов"));
    if (!FluctuationAccepted(ranges.Delta))
        throw EVariantError(FillText(
            Translate("Variants",
                      "Коэффициент неравномерности delta должен быть не меньше %1 и меньше 1"),
            {FormatNumber(MinFluctuation)}));
}

std::optional<std::vector<TVariant>> MakeVariants(const TVariantRanges& ranges, int count,
                                                  std::uint64_t seed,
                                                  const std::function<bool(int)>& progress) {
    CheckVariantRanges(ranges);
    if (count < 1 || count > 99)
        throw EVariantError(Translate("Variants", "Число вариантов должно быть от 1 до 99"));
    if (DimensionSetsHeld(ranges) < count)
        throw EVariantError(
            FillText(Translate("Variants", "В диапазонах размеров всего %1 различных "
                                           "наборов, а вариантов нужно %2: "
                                           "расширьте диапазоны."),
                     {Num(DimensionSetsHeld(ranges)), std::to_string(count)}));
    TVariantRandom random(seed);
    const auto draw = [&](const TRange& range) {
        return RangeText(range, random.Below(Steps(range) + 1));
    };
    std::vector<TVariant> variants;
    std::set<TRichagTexts> seen;
    // Why the last variant that fitted the bounds was still not taken, if it was a limit.
    std::string limitProblem;
    for (int number = 1; number <= count; ++number) {
        bool made = false;
        for (int tries = 0; tries < MaxTries && !made; ++tries) {
            TVariant variant;
            variant.Number = number;
            variant.Texts = DefaultRichagTexts();
            for (const TDimension dim : DrawnDimensions)
                variant.Texts[static_cast<int>(DimensionInfo(dim).Field)] =
                    draw(ranges.Dims[static_cast<int>(dim)]);
            variant.RpmText = draw(ranges.Rpm);
            variant.ForceText = draw(ranges.Resistance);
            // Drawn only when asked: the variants of ranges without it stay as they were.
            if (ranges.Overrun.Max > 0)
                variant.OverrunText = draw(ranges.Overrun);
            if (seen.count(variant.Texts))
                continue;
            variant.Dims = ReadLinkageDims(variant.Texts, '.');
            variant.Figures = TurnFigures(variant.Dims);
            const TTurnFigures& f = variant.Figures;
            // One forward and one return stroke a turn, as a course's linkage has.
            const bool fits = f.HasMotion && f.Unassemblable.empty() && !f.ReversesMoreThanTwice &&
                              !f.LeverJumps && !f.SliderStill && f.TimeRatio >= ranges.K.Min &&
                              f.TimeRatio <= ranges.K.Max && f.Stroke >= ranges.H.Min &&
                              f.Stroke <= ranges.H.Max &&
                              f.MaxPressureAngle <= ranges.MaxPressureAngle;
            if (!fits)
                continue;
            if (const std::string problem = GivenValuesProblem(variant.Dims, ranges.Unit);
                !problem.empty()) {
                limitProblem = problem;
                continue;
            }
            seen.insert(variant.Texts);
            variants.push_back(std::move(variant));
            made = true;
        }
        if (!made && !limitProblem.empty())
            throw EVariantError(FillText(Translate("Variants", "Вариант %1 не найден: %2."),
                                         {std::to_string(number), limitProblem}));
        if (!made)
            throw EVariantError(FillText(
                Translate("Variants", "Вариант %1 не найден за %2 попыток: в заданных диапазонах "
                                      "размеров механизм почти не собирается на всём обороте с K, "
                                      "H и углом давления в их пределах. Расширьте диапазоны."),
                {std::to_string(number), std::to_string(MaxTries)}));
        if (progress && !progress(number))
            return std::nullopt;
    }
    return variants;
}

std::optional<TCoursePosition> TaskPosition(const TVariant& variant, TTaskStroke stroke) {
    const double working = WorkingStrokeAngle(TWorkingStroke::Slow, variant.Figures);
    const double step = 360.0 / TaskPositionCount;
    // A step within a millionth of a degree of the working stroke's end is that extreme.
    constexpr double Near = 1e-6;
    std::vector<TCoursePosition> inside;
    for (const TCoursePosition& position :
         CoursePositions(variant.Dims, TWorkingStroke::Slow, TaskPositionCount)) {
        const double from = step * position.Number; // the crank's turn from position 0
        const bool isWorking = position.Number > 0 && from < working - Near;
        const bool isIdle = from > working + Near;
        if (!position.Prime && (stroke == TTaskStroke::Working ? isWorking : isIdle))
            inside.push_back(position);
    }
    if (inside.empty() || variant.Number < 1)
        return std::nullopt;
    return inside[std::size_t(variant.Number - 1) % inside.size()];
}
