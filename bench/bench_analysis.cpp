// What the analysis of a crank turn costs: one turn at 0.1 degrees with its figures (budget 2 ms);
// and the design from K and H (budget 50 ms a synthesis).
#include "analysis/synthesis.h"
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
