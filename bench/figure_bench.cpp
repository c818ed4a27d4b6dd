// The yardstick, one copy of a whole picture, and the figure's benchmark.
#include <benchmark/benchmark.h>

#include "platform/canvas/bitmap.h"
#include "render/figure.h"
#include "render/headless_scene.h"
#include "render/pictures.h"

namespace orvandel {
namespace {

// The yardstick: one plain copy of a whole picture.
void BM_FullPictureCopy(benchmark::State& state) {
    // Both bitmaps are made before the loop, so allocation stays out of the measured time.
    TBitmap source(kAreaSize, kAreaSize);
    TBitmap target(kAreaSize, kAreaSize);
    for (auto _ : state) {
        target.Canvas().CopyRect(kFullRect, source.Canvas(), kFullRect);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullPictureCopy);

void BM_DrawFigure60(benchmark::State& state) {
    HeadlessScene bench(60);
    Scene* scene = bench.State.get();
    for (auto _ : state) {
        RedrawFigure(*scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFigure60);

}  // namespace
}  // namespace orvandel
