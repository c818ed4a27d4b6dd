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
// Nearly all entries share one count, and a counter bumped by entry after
// entry makes each bump wait for the one before. So the table is taken as
// eight consecutive parts with counters and cursors of their own, and each
// step of the loops handles one entry of every part; entries of one count
// still go in table order, part after part.
void SortByCount(CrossingTable& table) {
    constexpr std::size_t kParts = 8;
    const auto used = static_cast<std::size_t>(table.CrossingCount);
    const std::size_t partLength = (used + kParts - 1) / kParts;
    const auto entry = [&](std::size_t part, std::size_t i) -> const Crossing* {
        const std::size_t at = part * partLength + i;
        return at < used ? &table.EntryTable[at] : nullptr;
    };
    std::array<std::array<int, 256>, kParts> cursor{};
    for (std::size_t i = 0; i < partLength; ++i) {
        for (std::size_t part = 0; part < kParts; ++part) {
            if (const Crossing* c = entry(part, i)) ++cursor[part][c->Count];
        }
    }
    int next = 0;
    for (std::size_t count = 0; count < 256; ++count) {
        for (std::size_t part = 0; part < kParts; ++part) {
            const int inPart = cursor[part][count];
            cursor[part][count] = next;
            next += inPart;
        }
    }
    for (std::size_t i = 0; i < partLength; ++i) {
        for (std::size_t part = 0; part < kParts; ++part) {
            if (const Crossing* c = entry(part, i)) {
                table.RankScratch[static_cast<std::size_t>(cursor[part][c->Count]++)] = *c;
            }
        }
    }
    std::copy(table.RankScratch.begin(), table.RankScratch.begin() + static_cast<std::ptrdiff_t>(used),
              table.EntryTable.begin());
}

}  // namespace

void RankCrossings(CrossingTable& table) {
    const auto first = table.EntryTable.begin();
    std::for_each(first, first + table.CrossingCount,
                  [](Crossing& crossing) { crossing.Count = kDiagonalsForPairs[crossing.Count]; });
    SortByCount(table);
}

}  // namespace orvandel
