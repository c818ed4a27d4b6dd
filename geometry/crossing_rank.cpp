#include "geometry/crossing_rank.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvandel {
namespace {

std::uint8_t DiagonalsForPairs(std::uint8_t pairs) {
    for (std::uint8_t diagonals = 2; diagonals <= 8; ++diagonals) {
        if (pairs == diagonals * (diagonals - 1) / 2) return diagonals;
    }
    return pairs;
}

// A stable counting sort: Count takes only 256 values, so one histogram
// pass places every entry directly, in linear time and without allocating.
void SortByCount(CrossingTable& table) {
    const auto used = static_cast<std::ptrdiff_t>(table.CrossingCount);
    const auto first = table.EntryTable.begin();
    std::array<int, 257> start{};
    std::for_each(first, first + used, [&](const Crossing& c) { ++start[c.Count + 1u]; });
    for (std::size_t count = 1; count < start.size(); ++count) start[count] += start[count - 1];
    std::for_each(first, first + used, [&](const Crossing& c) {
        table.RankScratch[static_cast<std::size_t>(start[c.Count]++)] = c;
    });
    std::copy(table.RankScratch.begin(), table.RankScratch.begin() + used, first);
}

}  // namespace

void RankCrossings(CrossingTable& table) {
    for (int i = 1; i <= table.CrossingCount; ++i) {
        Crossing& crossing = table.Crossings(i);
        crossing.Count = DiagonalsForPairs(crossing.Count);
    }
    SortByCount(table);
}

}  // namespace orvandel
