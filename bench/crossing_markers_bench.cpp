#include <memory>

#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "render/crossing_markers.h"
#include "render/scene.h"

namespace orvandel {
namespace {

// The search, the ranking and all 405,180 dots of the 60-gon, each put on
// ScreenPicture and on the drawing area.
void BM_ShowCrossings60(benchmark::State& state) {
    TBitmap drawingArea(1001, 1001);
    auto scene = std::make_unique<Scene>();
    SetEdgeCount(scene->Model, 60);
    CreateScene(*scene, drawingArea.Canvas());
    for (auto _ : state) {
        ShowCrossings(*scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShowCrossings60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
