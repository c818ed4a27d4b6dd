#include <benchmark/benchmark.h>

#include "geometry/census.h"

namespace orvandel {
namespace {

// The points, their multiplicities, the segments and the regions, on one
// thread; the regions are not walked one by one at either size, so the two
// give the growth of the chord-by-chord count between them.
void RunCensus(benchmark::State& state, int n) {
    for (auto _ : state) {
        const Census census = TakeCensus(n, {.Depth = CensusDepth::Totals});
        benchmark::DoNotOptimize(census.Regions);
    }
}

void BM_Census250(benchmark::State& state) { RunCensus(state, 250); }
BENCHMARK(BM_Census250)->Unit(benchmark::kMillisecond);

void BM_Census1000(benchmark::State& state) { RunCensus(state, 1000); }
BENCHMARK(BM_Census1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
