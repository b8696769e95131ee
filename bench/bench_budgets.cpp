// The costs that have budgets (scripts/bench checks them): the window's whole step against a
// bare fill of its picture, the solution and the reading of the texts, BMP encoding against a
// plain copy of its bytes, a turn's GIF, a plan of positions, a sheet of the plans of velocities
// and accelerations, and a class's variants with their key.
#include "analysis/turn.h"
#include "files/bmp.h"
#include "files/variantfiles.h"
#include "model/headlesshost.h"
#include "model/step.h"
#include "picture/motionplansdrawing.h"
#include "picture/picture.h"
#include "picture/plan.h"
#include "picture/turngif.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstring>

namespace {

// The step as the window makes it: draws into the one off-screen picture, sized as the picture
// area, and presents it by taking one copy of it, as the window hands its picture area a copy.
class TWindowLikeHost : public THeadlessHost {
public:
    TWindowLikeHost(int width, int height) {
        Width = width;
        Height = height;
        Picture.SetWidth(width);
        Picture.SetHeight(height);
    }
    void RenderScene(const TRichagScene& scene) override { ::RenderScene(Picture, scene, true); }
    void PresentPicture() override { Shown = Picture.Copy(Width, Height); }

    TOffscreenPicture Picture;
    QImage Shown;
};

void SizeArgs(benchmark::internal::Benchmark* b) {
    b->Args({665, 654})->Args({1920, 1080})->Args({3840, 2160});
}

void BM_WindowStep(benchmark::State& state) {
    TWindowLikeHost host(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        host.Step();
    benchmark::DoNotOptimize(host.Shown);
}
BENCHMARK(BM_WindowStep)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// The floor of a step that clears its picture: filling it white.
void BM_PictureFill(benchmark::State& state) {
    TOffscreenPicture picture;
    picture.SetWidth(int(state.range(0)));
    picture.SetHeight(int(state.range(1)));
    for (auto _ : state) {
        picture.Image().fill(Qt::white);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PictureFill)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// One copy of the picture into a new image, the least a presentation can take.
void BM_PictureCopy(benchmark::State& state) {
    TOffscreenPicture picture;
    picture.SetWidth(int(state.range(0)));
    picture.SetHeight(int(state.range(1)));
    const QImage& source = picture.Image();
    for (auto _ : state) {
        QImage copy(source.size(), source.format());
        std::memcpy(copy.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_PictureCopy)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

void BM_SolveRichagDefault(benchmark::State& state) {
    THeadlessHost host;
    host.Step();
    for (auto _ : state) {
        auto scene = SolveRichag(host.Model.Params, host.Model.State, 665, 654, host);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_SolveRichagDefault)->Unit(benchmark::kNanosecond);

void BM_ReadRichagParams(benchmark::State& state) {
    THeadlessHost host;
    for (auto _ : state) {
        ReadRichagParams(host.Model, host);
        benchmark::DoNotOptimize(host.Model.Params);
    }
}
BENCHMARK(BM_ReadRichagParams)->Unit(benchmark::kNanosecond);

// The picture after the first step of the window's linkage.
QImage DefaultPicture() {
    TWindowLikeHost host(665, 654);
    host.Step();
    return host.Picture.Image();
}

void BM_EncodeBmpDefault(benchmark::State& state) {
    const QImage image = DefaultPicture();
    for (auto _ : state) {
        QByteArray bytes = EncodeBmp(image);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeBmpDefault)->Unit(benchmark::kMicrosecond);

// The same number of bytes copied into a new array.
void BM_CopyBmpBytes(benchmark::State& state) {
    const QByteArray file = EncodeBmp(DefaultPicture());
    for (auto _ : state) {
        QByteArray bytes(file.constData(), file.size());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_CopyBmpBytes)->Unit(benchmark::kMicrosecond);

void BM_TurnGif60(benchmark::State& state) {
    TTurnGifRequest request;
    qsizetype size = 0;
    for (auto _ : state) {
        const auto bytes = MakeTurnGif(request);
        size = bytes ? bytes->size() : -1;
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_TurnGif60)->Unit(benchmark::kMillisecond);

void BM_PlanImage(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    for (auto _ : state) {
        QImage plan = PlanImage(dims, 12, 1000, 750);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_PlanImage)->Unit(benchmark::kMillisecond);

// The plans of velocities and accelerations at one position, drawn as the PNG file has them.
void BM_MotionPlansImage(benchmark::State& state) {
    const TLinkageDims dims = DefaultLinkageDims();
    for (auto _ : state) {
        QImage sheet = MotionPlansImage(dims, 1.75, 60, TLengthUnit::Metre, 1754, 1240);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_MotionPlansImage)->Unit(benchmark::kMillisecond);

// Thirty variants of the default ranges with their answer key (the turn, force and dynamics
// sheets of each).
void BM_Variants30WithKey(benchmark::State& state) {
    const TVariantRanges ranges;
    for (auto _ : state) {
        const auto variants = MakeVariants(ranges, 30, 2026);
        std::string key = VariantAnswersCsv(*variants, ranges);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_Variants30WithKey)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The plan draws text, which needs the application's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
