#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/area_average.h"
#include "render/headless_scene.h"

namespace orvandel {
namespace {

// The whole drawing area at n = 60 shown on a 1366 x 768 screen: the picture
// area-averaged to 754 x 754 device pixels, as after every step of n.
void BM_ReducedAreaRefresh60(benchmark::State& state) {
    HeadlessScene bench(60);
    const QImage& picture = bench.Pictures().ScreenPicture.Image();
    QImage shown(754, 754, QImage::Format_RGB32);
    for (auto _ : state) {
        AreaAverage(picture, shown, shown.rect());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReducedAreaRefresh60);

}  // namespace
}  // namespace orvandel
