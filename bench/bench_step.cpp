// What a step costs without a window, and what drawing and encoding a frame add; what the table
// tool's kinematics table costs.
#include "core/fpu.h"
#include "files/bmp.h"
#include "files/kinematicscsv.h"
#include "model/headlesshost.h"
#include "model/step.h"
#include "picture/picture.h"
#include "table.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

// One step of the default linkage: read thirteen fields, solve, format the status line.
void BM_Step(benchmark::State& state) {
    THeadlessHost host;
    for (auto _ : state)
        host.Step();
    benchmark::DoNotOptimize(host.Status);
}
BENCHMARK(BM_Step);

// The solution alone.
void BM_SolveRichag(benchmark::State& state) {
    THeadlessHost host;
    host.Step();
    for (auto _ : state) {
        auto scene = SolveRichag(host.Model.Params, host.Model.State, 665, 654, host);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_SolveRichag);

// The table tool's 10,000 steps with frames off, CSV included.
void BM_Table10000(benchmark::State& state) {
    TTableOptions options;
    options.Steps = 10000;
    for (auto _ : state) {
        std::ostringstream out;
        RunTable(options, out);
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_Table10000)->Unit(benchmark::kMillisecond);

// The table tool's kinematics of every link over one turn at 0.1 degrees, written as CSV: against
// the computation alone (BM_KinematicsTurnTenthDegree), what writing the rows adds.
void BM_KinematicsTableTenthDegree(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    for (auto _ : state) {
        std::ostringstream out;
        WriteKinematicsCsv(dims, 0.1, 60, TLengthUnit::Metre, out);
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_KinematicsTableTenthDegree)->Unit(benchmark::kMillisecond);

// Drawing one scene into the picture area's picture, and encoding it as BMP.
void BM_RenderScene(benchmark::State& state) {
    THeadlessHost host;
    host.Step();
    TOffscreenPicture picture;
    picture.SetWidth(665);
    picture.SetHeight(654);
    for (auto _ : state)
        RenderScene(picture, *host.LastScene, true);
}
BENCHMARK(BM_RenderScene);

void BM_EncodeBmp(benchmark::State& state) {
    TOffscreenPicture picture;
    picture.SetWidth(665);
    picture.SetHeight(654);
    for (auto _ : state) {
        QByteArray bytes = EncodeBmp(picture.Image());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeBmp);

} // namespace
