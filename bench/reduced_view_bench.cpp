// The benchmarks of the drawing area shown reduced and shown sharp.
#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/raster/area_average.h"
#include "platform/raster/pixel_blocks.h"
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

// The same on a 1920 x 1080 screen at 150 %, rounded to 2, with the window at
// half size: the picture copied one to one into the area's 1002 x 1002
// device pixels, the spare column and row repeating the last.
void BM_SharpAreaRefresh60(benchmark::State& state) {
    HeadlessScene bench(60);
    const QImage& picture = bench.Pictures().ScreenPicture.Image();
    QImage shown(1002, 1002, QImage::Format_RGB32);
    for (auto _ : state) {
        RepeatPixels(picture, shown, shown.rect(), 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SharpAreaRefresh60);

}  // namespace
}  // namespace orvandel
