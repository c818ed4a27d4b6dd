// The pair counts turned into diagonals and the entries sorted stably.
#include "geometry/crossing_rank.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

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

}  // namespace

void RankCrossings(CrossingTable& table) {
    const auto entries = std::span(table.EntryTable).first(table.CrossingCount);
    for (Crossing& crossing : entries) crossing.Count = kDiagonalsForPairs[crossing.Count];
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Crossing& a, const Crossing& b) { return a.Count < b.Count; });
}

}  // namespace orvandel
