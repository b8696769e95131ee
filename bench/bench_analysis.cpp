// What the analysis of a crank turn costs: one turn at 0.1 degrees with its figures (budget 2 ms).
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

} // namespace
