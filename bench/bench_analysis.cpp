// What the analysis of a crank turn costs: one turn at 0.1 degrees with its figures (budget 2 ms),
// and every link's kinematics over one turn at 0.1 degrees (budget 2 ms).
#include "analysis/linkmotion.h"
#include "analysis/turn.h"

#include <benchmark/benchmark.h>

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

} // namespace
