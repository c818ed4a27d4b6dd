// The census's benchmarks: the totals, the regions walked and the shapes.
#include <benchmark/benchmark.h>

#include "geometry/census.h"

namespace orvandel {
namespace {

// The census on one thread. The totals alone at two sizes give the growth
// of the chord-by-chord count between them; the regions of the 400-gon
// walked one by one, and the shapes of the 60-gon's, the two deeper counts.
void RunCensus(benchmark::State& state, int n, CensusDepth depth) {
    for (auto _ : state) {
        const Census census = TakeCensus(n, {.Depth = depth});
        benchmark::DoNotOptimize(census.Regions);
    }
}

void BM_Census250(benchmark::State& state) { RunCensus(state, 250, CensusDepth::Totals); }
BENCHMARK(BM_Census250)->Unit(benchmark::kMillisecond);

void BM_Census1000(benchmark::State& state) { RunCensus(state, 1000, CensusDepth::Totals); }
BENCHMARK(BM_Census1000)->Unit(benchmark::kMillisecond);

void BM_CensusRegions400(benchmark::State& state) { RunCensus(state, 400, CensusDepth::RegionsBySides); }
BENCHMARK(BM_CensusRegions400)->Unit(benchmark::kMillisecond);

void BM_CensusShapes60(benchmark::State& state) { RunCensus(state, 60, CensusDepth::RegionShapes); }
BENCHMARK(BM_CensusShapes60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
