#include "geometry/crossing_rank.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvandel {
namespace {

// k diagonals through one point make k (k - 1) / 2 pairs; other pair
// counts stay as they are. A table, since the search ranks thousands of
// entries of mixed counts.
constexpr std::array<std::uint8_t, 256> kDiagonalsForPairs = [] {
    std::array<std::uint8_t, 256> diagonals{};
    for (int pairs = 0; pairs < 256; ++pairs) diagonals[pairs] = static_cast<std::uint8_t>(pairs);
    for (int k = 2; k <= 8; ++k) diagonals[k * (k - 1) / 2] = static_cast<std::uint8_t>(k);
    return diagonals;
}();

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
    const auto first = table.EntryTable.begin();
    std::for_each(first, first + table.CrossingCount,
                  [](Crossing& crossing) { crossing.Count = kDiagonalsForPairs[crossing.Count]; });
    SortByCount(table);
}

}  // namespace orvandel
