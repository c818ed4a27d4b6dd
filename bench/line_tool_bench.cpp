// The benchmarks of a line drag's move and of the copies it cannot avoid.
#include <benchmark/benchmark.h>

#include "render/figure.h"
#include "render/headless_scene.h"
#include "render/pictures.h"
#include "ui/line_tool.h"

namespace orvandel {
namespace {

// One rubber-band step of a 200-pixel diagonal line of width 3 over the
// densest figure: restore the last band, draw the new one, flush both. The
// end swaps between two points so every move really redraws.
void BM_LineDragMove60(benchmark::State& state) {
    HeadlessScene bench(60);
    Scene* scene = bench.State.get();
    scene->Pen.PenWidthChoice = 3;
    PointerState pointer;
    LineToolState line;
    pointer.MouseX = 400;
    pointer.MouseY = 400;
    LineTool(*scene, pointer, line, ToolAction::Move, false);
    LineTool(*scene, pointer, line, ToolAction::Press, false);

    const std::int16_t ends[2][2] = {{541, 541}, {259, 541}};
    int next = 0;
    for (auto _ : state) {
        pointer.MouseX = ends[next][0];
        pointer.MouseY = ends[next][1];
        next ^= 1;
        LineTool(*scene, pointer, line, ToolAction::Move, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LineDragMove60);

// The two copies that each move above makes, without drawing the band:
// the last band's box restored, then both boxes flushed. However fast the
// band is drawn, a move costs at least this.
void BM_LineDragCopies60(benchmark::State& state) {
    HeadlessScene bench(60);
    PictureSet& pictures = bench.State->Pictures;
    const TRect bands[2] = {LineBounds(400, 400, 541, 541), LineBounds(400, 400, 259, 541)};
    AddRestoreRect(pictures, bands[1]);
    int next = 0;
    for (auto _ : state) {
        RestoreScreen(pictures);
        AddRestoreRect(pictures, bands[next]);
        AddFlushRect(pictures, bands[next]);
        FlushScreen(pictures);
        next ^= 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LineDragCopies60);

}  // namespace
}  // namespace orvandel
