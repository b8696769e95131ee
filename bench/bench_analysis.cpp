// What the analysis of a crank turn costs: one turn at 0.1 degrees with its figures (budget 2 ms),
// and every link's kinematics over one turn at 0.1 degrees (budget 2 ms).
#include "analysis/linkmotion.h"
// What the analysis of a crank turn costs: one turn at 0.1 degrees with its figures (budget 2 ms);
// the forces of one turn at 0.1 degrees (budget 5 ms); the whole dynamics of a turn, the flywheel
// included (budget 20 ms); the design from K and H (budget 50 ms a synthesis).
#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "analysis/synthesis.h"
#include "analysis/turn.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

void BM_AnalyseTurnTenthDegree(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    for (auto _ : state) {
        TTurnAnalysis analysis = AnalyseTurn(dims, 0.1, 60);
        benchmark::DoNotOptimize(analysis);
    }
}
BENCHMARK(BM_AnalyseTurnTenthDegree)->Unit(benchmark::kMillisecond);

void BM_TurnFigures(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    for (auto _ : state) {
        TTurnFigures figures = TurnFigures(dims);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_TurnFigures)->Unit(benchmark::kMicrosecond);

void BM_KinematicsTurnTenthDegree(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    for (auto _ : state) {
        for (int i = 0; i < 3600; ++i) {
            TLinkKinematics k =
                LinkKinematicsAt(dims, i * (3.14159265358979323846 / 1800), 60, TLengthUnit::Metre);
            benchmark::DoNotOptimize(k);
        }
    }
}
BENCHMARK(BM_KinematicsTurnTenthDegree)->Unit(benchmark::kMillisecond);
// The force analysis set up (its working stroke found) and asked at 3600 angles.
void BM_ForcesTurnTenthDegree(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceParams params = DefaultForceParams(dims, TLengthUnit::Metre);
    for (auto _ : state) {
        const TForceAnalysis forces(dims, params, 60, TLengthUnit::Metre);
        double sum = 0;
        for (int i = 0; i < 3600; ++i)
            sum += forces.At(i * (std::numbers::pi / 1800)).Mb;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ForcesTurnTenthDegree)->Unit(benchmark::kMillisecond);

// The summary of the dynamics sheet: reduced quantities, energy, exact and approximate flywheel.
void BM_DynamicsSummary(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceParams params = DefaultForceParams(dims, TLengthUnit::Metre);
    for (auto _ : state) {
        TDynamicsSummary summary = DynamicsSummary(dims, params, 60, TLengthUnit::Metre, 0.02);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_DynamicsSummary)->Unit(benchmark::kMillisecond);

// The window's linkage designed for K = 1.5 and H = 0.8 with a and L2 free.
void BM_SynthesizeDefault(benchmark::State& state) {
    TSynthesisRequest request;
    request.Dims = DefaultLinkageDims();
    request.K = 1.5;
    request.H = 0.8;
    for (auto _ : state) {
        TSynthesisResult result = SynthesizeFromKH(request);
        if (!result.Found)
            state.SkipWithError("no solution");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SynthesizeDefault)->Unit(benchmark::kMillisecond);

} // namespace
