#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"
#include "platform/bitmap.h"
#include "render/figure.h"
#include "render/scene.h"

namespace orvandel {
namespace {

// The yardstick: one plain copy of a whole 1001 x 1001 picture.
void BM_FullPictureCopy(benchmark::State& state) {
    TBitmap source(1001, 1001);
    TBitmap target(1001, 1001);
    const TRect whole{0, 0, 1001, 1001};
    for (auto _ : state) {
        target.Canvas().CopyRect(whole, source.Canvas(), whole);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullPictureCopy);

void BM_DrawFigure60(benchmark::State& state) {
    BenchScene bench(60);
    Scene* scene = bench.scene.get();
    for (auto _ : state) {
        DrawFigure(*scene);
        RefreshAll(scene->Pictures);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFigure60);

}  // namespace
}  // namespace orvandel
