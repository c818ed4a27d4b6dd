// The crossing search's benchmarks, beside the table scan it replaced.
#include <array>
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "geometry/crossing_tolerance.h"
#include "geometry/crossings.h"
#include "geometry/sector_pairs.h"

namespace orvandel {
namespace {

// Times two ways of filling a CrossingTable for n = 60: FindCrossings, and a scan that tests every
// crossing against the entries so far, passing each sector pair through ChordCrossing and
// InFirstSector to RegisterByScan. Both benchmarks then call RankCrossings, so the gap between
// their times comes from the search. Model and table are made before the timed loop and reused by
// its passes.
PolygonModel SixtyGon() {
    PolygonModel model;
    SetEdgeCount(model, 60);
    return model;
}

void BM_FindAndRank60(benchmark::State& state) {
    const PolygonModel model = SixtyGon();
    auto table = std::make_unique<CrossingTable>();
    for (auto _ : state) {
        FindCrossings(*table, model);
        RankCrossings(*table);
        benchmark::DoNotOptimize(table->CrossingCount);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FindAndRank60);

// The baseline: the same search, but every crossing finds its entry by
// scanning the table from the start, as the search did before the index.
struct LinearSearch {
    CrossingTable Table;
    // The point that opened entry i, at index i - 1, kept because the table itself holds the
    // coordinates only as floats.
    std::array<PrecisePoint, kMaxCrossingCount> ExactPoints{};
};

void RegisterByScan(LinearSearch& search, PrecisePoint p) {
    CrossingTable& table = search.Table;
    for (int i = 1; i <= table.CrossingCount; ++i) {
        const PrecisePoint& q = search.ExactPoints[static_cast<std::size_t>(i - 1)];
        // Both coordinates must differ by less than the tolerance; the first match wins, and its
        // stored point stays where it was.
        if (std::fabs(q.X - p.X) < kCoincidenceTolerance && std::fabs(q.Y - p.Y) < kCoincidenceTolerance) {
            ++table.Crossings(i).Count;
            return;
        }
    }
    const int entry = table.CrossingCount + 1;
    table.Crossings(entry) = {1, static_cast<float>(p.X), static_cast<float>(p.Y)};
    search.ExactPoints[static_cast<std::size_t>(entry - 1)] = p;
    table.CrossingCount = static_cast<std::uint16_t>(entry);
}

void FindByScan(LinearSearch& search, const PolygonModel& model) {
    // ExactPoints needs no clearing: the scan reads only the first CrossingCount points, each
    // written when its entry was added.
    ResetCrossingTable(search.Table);
    const ExactPolygon polygon = MakeExactPolygon(model.EdgeCount);
    ForEachSectorPair(model.EdgeCount, [&](int a, int b, int c, int d) {
        if (const auto p = ChordCrossing(polygon, a, b, c, d); p && InFirstSector(polygon, *p)) {
            RegisterByScan(search, *p);
        }
    });
}

void BM_FindLinear60(benchmark::State& state) {
    const PolygonModel model = SixtyGon();
    auto search = std::make_unique<LinearSearch>();
    for (auto _ : state) {
        FindByScan(*search, model);
        RankCrossings(search->Table);
        benchmark::DoNotOptimize(search->Table.CrossingCount);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FindLinear60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
