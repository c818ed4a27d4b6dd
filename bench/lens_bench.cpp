// The benchmark of a lens move.
#include <benchmark/benchmark.h>

#include "render/headless_scene.h"
#include "render/magnifier_lens.h"
#include "ui/magnifier_tool.h"

namespace orvandel {
namespace {

// One drag move of the lens at x10 over the 60-gon: the pointer swings
// between two points near the centre, so every move restores the old box,
// draws all the chords' pieces anew and flushes both boxes.
void BM_LensMove60x10(benchmark::State& state) {
    HeadlessScene bench(60);
    Scene* scene = bench.State.get();
    LensState lens;
    lens.ZoomChoice = 2;
    lens.LensX = kCentre;
    lens.LensY = kCentre;
    DrawLens(*scene, lens);
    PointerState pointer;
    pointer.MouseX = kCentre;
    pointer.MouseY = kCentre;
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
