#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"
#include "ui/magnifier.h"

namespace orvandel {
namespace {

// One drag move of the lens at x10 over the 60-gon: the pointer swings
// between two points near the centre, so every move restores the old box,
// draws all the chords' pieces anew and flushes both boxes.
void BM_LensMove60x10(benchmark::State& state) {
    BenchScene bench(60);
    Scene* scene = bench.scene.get();
    LensState lens;
    lens.ZoomChoice = 2;
    lens.LensX = 500;
    lens.LensY = 500;
    DrawLens(*scene, lens);
    PointerState pointer;
    pointer.MouseX = 500;
    pointer.MouseY = 500;
    LensTool(*scene, pointer, lens, ToolAction::Press);
    bool swung = false;
    for (auto _ : state) {
        pointer.MouseX = swung ? 503 : 497;
        pointer.MouseY = swung ? 502 : 498;
        LensTool(*scene, pointer, lens, ToolAction::Move);
        swung = !swung;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LensMove60x10);

}  // namespace
}  // namespace orvandel
