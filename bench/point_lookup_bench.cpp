// The benchmark of the tooltip's look-up among the 60-gon's markers.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "render/crossing_marker_corners.h"
#include "render/crossing_markers.h"
#include "render/headless_scene.h"
#include "render/point_description.h"
#include "render/point_lookup.h"

namespace orvandel {
namespace {

// What the tooltip looks up when the pointer comes to rest on the 60-gon
// with its 405,180 markers: the marker under the pixel, the diagonals
// through its point and the text. Half the pixels are markers' middles,
// chosen at random, and half lie anywhere in the square round the circle.
void BM_PointLookup60(benchmark::State& state) {
    HeadlessScene bench(60);
    Scene& scene = *bench.State;
    ShowCrossings(scene);
    const RotationTable rotations = Rotations(scene.Model);
    std::mt19937 random(60);
    std::uniform_int_distribution<int> entry(1, scene.Crossings.CrossingCount);
    std::uniform_int_distribution<int> turn(0, 59);
    std::uniform_int_distribution<int> anywhere(kCentre - kRadius, kCentre + kRadius);
    std::vector<TPoint> pixels;
    for (int i = 0; i < 64; ++i) {
        const Crossing& point = scene.Crossings.Crossings(entry(random));
        const TPoint corner = RotatedDotCorner(rotations[static_cast<std::size_t>(turn(random))], point.X, point.Y);
        pixels.push_back({corner.X + 2, corner.Y + 2});
        pixels.push_back({anywhere(random), anywhere(random)});
    }
    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        const TPoint& at = pixels[next++ % pixels.size()];
        if (const std::optional<MarkedCrossing> marker = MarkerAt(scene, at.X, at.Y)) {
            benchmark::DoNotOptimize(CrossingText(DescribeCrossing(scene, *marker)));
            ++found;
        }
    }
    if (found == 0) state.SkipWithError("no marker was found");
}
BENCHMARK(BM_PointLookup60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvandel
