// The analysis of a turn on fuzzed finite dimensions: no crash and no undefined behaviour; every
// figure is NaN or within its range.
#include "analysis/turn.h"
#include "fuzzinput.h"

#include <cmath>
#include <numbers>

namespace {

// Takes eight bytes of input. An infinity or NaN bit pattern becomes 0, so the linkage gets finite
// numbers only.
double Finite(TFuzzInput& input) {
    const double value = input.Double();
    return std::isfinite(value) ? value : 0.0;
}

// Both ends count as inside. NaN needs its own test because every comparison with it is false.
bool NanOrWithin(double value, double lo, double hi) {
    return std::isnan(value) || (value >= lo && value <= hi);
}

void CheckFigures(const TTurnFigures& f) {
    // Without motion the stroke and its ends must be NaN, and the remaining figures go unchecked.
    if (!f.HasMotion) {
        FUZZ_CHECK(std::isnan(f.Stroke) && std::isnan(f.SMin) && std::isnan(f.SMax));
        return;
    }
    FUZZ_CHECK(NanOrWithin(f.PhiSMin, 0, 360) && NanOrWithin(f.PhiSMax, 0, 360));
    FUZZ_CHECK(NanOrWithin(f.ForwardAngle, 0, 360) && NanOrWithin(f.ReturnAngle, 0, 360));
    FUZZ_CHECK(std::isnan(f.Stroke) || f.Stroke >= 0);
    FUZZ_CHECK(std::isnan(f.TimeRatio) || f.TimeRatio >= 1);
    FUZZ_CHECK(NanOrWithin(f.LeverSwing, 0, 360));
    FUZZ_CHECK(NanOrWithin(f.MaxPressureAngle, 0, 90) && NanOrWithin(f.PhiMaxPressure, 0, 360));
    for (const TAngleRange& range : f.Unassemblable)
        FUZZ_CHECK(NanOrWithin(range.From, 0, 360) && NanOrWithin(range.To, 0, 360));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    // Most inputs keep most of the window's dimensions and change a few.
    TLinkageDims dims = DefaultLinkageDims();
    double* fields[] = {&dims.a,  &dims.b,  &dims.d,  &dims.Lambda, &dims.Fi0,
                        &dims.L1, &dims.L2, &dims.L3, &dims.L22,    &dims.Scale};
    // Bits 0 to 9 select the fields to replace, in array order: 0x0005 replaces a and d. Exhausted
    // input gives 0 and keeps the defaults.
    const std::uint16_t changed = std::uint16_t(input.Byte() << 8 | input.Byte());
    for (int i = 0; i < 10; ++i)
        if (changed & (1u << i))
            *fields[i] = Finite(input);
    // A step of 1 to 90 degrees, never zero: byte 200 gives 21.
    const double every = 1.0 + input.Byte() % 90;
    const double phi = Finite(input);

    const TPose pose = PoseAt(dims, phi);
    // An assembled pose must also have its lever defined; the reverse is not required.
    FUZZ_CHECK(pose.LeverDefined || !pose.Assembled);
    // Mu is bounded in radians, unlike the degrees in CheckFigures.
    FUZZ_CHECK(!pose.Assembled || std::isnan(pose.Mu) ||
               (pose.Mu >= 0 && pose.Mu <= std::numbers::pi / 2));

    const TTurnAnalysis analysis = AnalyseTurn(dims, every, 60);
    // Samples must exist even for dimensions that never assemble.
    FUZZ_CHECK(!analysis.Samples.empty());
    CheckFigures(analysis.Figures);
    CheckFigures(TurnFigures(dims));
    return 0;
}
