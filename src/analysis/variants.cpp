#include "analysis/variants.h"

#include "analysis/turn.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace {

constexpr std::array<const char*, VariantDimCount> DimNames = {"a",  "b",  "d",  "Lambda", "Fi0",
                                                               "L1", "L2", "L3", "L22"};
constexpr std::array<TRichagField, VariantDimCount> DimFields = {
    TRichagField::Ca,      TRichagField::Cb,   TRichagField::Cd,
    TRichagField::Clambda, TRichagField::CFi0, TRichagField::CL1,
    TRichagField::CL2,     TRichagField::CL3,  TRichagField::CL22};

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

// How many steps fit in the range.
std::uint64_t Steps(const TRange& range) {
    if (!(range.Step > 0))
        return 0;
    return static_cast<std::uint64_t>(std::floor((range.Max - range.Min) / range.Step + 1e-9));
}

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void CheckRange(const TRange& range, const std::string& name) {
    if (!std::isfinite(range.Min) || !std::isfinite(range.Max) || !std::isfinite(range.Step) ||
        range.Min > range.Max || range.Step < 0)
        throw EVariantError("Неверный диапазон «" + name + "»: от " + Num(range.Min) + " до " +
                            Num(range.Max) + " с шагом " + Num(range.Step));
    if (Steps(range) > 1000000)
        throw EVariantError("Слишком мелкий шаг диапазона «" + name + "»");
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

const char* VariantDimName(TVariantDim dim) {
    return DimNames[static_cast<std::size_t>(dim)];
}

TRichagField VariantDimField(TVariantDim dim) {
    return DimFields[static_cast<std::size_t>(dim)];
}

std::string RangeText(const TRange& range, std::uint64_t k) {
    const int decimals = std::max(Decimals(range.Min), Decimals(range.Step));
    double value = range.Min + static_cast<double>(k) * range.Step;
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // never "-0.0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void CheckVariantRanges(const TVariantRanges& ranges) {
    for (int i = 0; i < VariantDimCount; ++i)
        CheckRange(ranges.Dims[i], DimNames[i]);
    for (const TVariantDim dim : {TVariantDim::L1, TVariantDim::L2, TVariantDim::L3})
        if (!(ranges.Dims[int(dim)].Min > 0))
            throw EVariantError(std::string("Длина ") + VariantDimName(dim) +
                                " должна быть больше 0");
    CheckRange(ranges.K, "K");
    CheckRange(ranges.H, "H");
    CheckRange(ranges.Rpm, "n");
    CheckRange(ranges.Resistance, "F");
    if (!(ranges.K.Max > 1))
        throw EVariantError("Коэффициент K бывает только больше 1");
    if (!(ranges.H.Max > 0))
        throw EVariantError("Ход H бывает только больше 0");
    if (!(ranges.Rpm.Min > 0))
        throw EVariantError("Частота вращения n должна быть больше 0");
    if (!(ranges.MaxPressureAngle > 0 && ranges.MaxPressureAngle <= 90))
        throw EVariantError("Наибольший угол давления должен лежать в (0, 90] градусов");
    if (!(ranges.Delta > 0 && ranges.Delta < 1))
        throw EVariantError("Коэффициент неравномерности delta должен лежать в (0, 1)");
    if (ranges.Unit != "m" && ranges.Unit != "dm" && ranges.Unit != "cm" && ranges.Unit != "mm")
        throw EVariantError("Единица длины «" + ranges.Unit + "» не одна из m, dm, cm, mm");
}

std::optional<std::vector<TVariant>> MakeVariants(const TVariantRanges& ranges, int count,
                                                  std::uint64_t seed,
                                                  const std::function<bool(int)>& progress) {
    CheckVariantRanges(ranges);
    if (count < 1 || count > 99)
        throw EVariantError("Число вариантов должно быть от 1 до 99");
    TVariantRandom random(seed);
    const auto draw = [&](const TRange& range) {
        return RangeText(range, random.Below(Steps(range) + 1));
    };
    std::vector<TVariant> variants;
    std::set<TRichagTexts> seen;
    for (int number = 1; number <= count; ++number) {
        bool made = false;
        for (int tries = 0; tries < MaxTries && !made; ++tries) {
            TVariant variant;
            variant.Number = number;
            variant.Texts = DefaultRichagTexts();
            for (int i = 0; i < VariantDimCount; ++i)
                variant.Texts[static_cast<int>(DimFields[i])] = draw(ranges.Dims[i]);
            variant.RpmText = draw(ranges.Rpm);
            variant.ForceText = draw(ranges.Resistance);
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
            seen.insert(variant.Texts);
            variants.push_back(std::move(variant));
            made = true;
        }
        if (!made)
            throw EVariantError("Вариант " + std::to_string(number) + " не найден за " +
                                std::to_string(MaxTries) +
                                " попыток: в заданных диапазонах размеров механизм почти не "
                                "собирается на всём обороте с K, H и углом давления в их "
                                "пределах. Расширьте диапазоны.");
        if (progress && !progress(number))
            return std::nullopt;
    }
    return variants;
}
