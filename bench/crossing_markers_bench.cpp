// The benchmark of the 60-gon's crossing markers.
#include <benchmark/benchmark.h>

#include "render/crossing_markers.h"
#include "render/headless_scene.h"

namespace orvandel {
namespace {

// The search, the ranking and all 405,180 dots of the 60-gon, each put on
// ScreenPicture and on the drawing area.
void BM_ShowCrossings60(benchmark::State& state) {
    HeadlessScene bench(60);
    Scene* scene = bench.State.get();
    for (auto _ : state) {
        ShowCrossings(*scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShowCrossings60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
