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

// The ranked count of a simple crossing, of two diagonals: nearly every
// entry has it, and no entry that a search leaves has a smaller one.
constexpr std::uint8_t kSimple = 2;

}  // namespace

// Nearly all entries are simple crossings of two diagonals, which keep
// their table order at the front of the ranked table. So one pass ranks
// each entry, moves the simple ones forward in place and sets the others
// aside in order; only those few are then sorted, by a stable counting
// sort, into the place behind the simple ones (counts below 2, from pair
// counts of 0 that no search leaves, in front of them).
void RankCrossings(CrossingTable& table) {
    const auto used = static_cast<std::size_t>(table.CrossingCount);
    Crossing* const entries = table.EntryTable.data();
    Crossing* const others = table.RankScratch.data();
    std::size_t simple = 0;
    std::size_t other = 0;
    // A simple entry takes a few cycles, of which the loop's own count,
    // compare and branch were a good part: unrolled, they are shared.
#pragma GCC unroll 8
    for (std::size_t i = 0; i < used; ++i) {
        Crossing crossing = entries[i];
        crossing.Count = kDiagonalsForPairs[crossing.Count];
        if (crossing.Count == kSimple) [[likely]] {
            entries[simple++] = crossing;
        } else {
            others[other++] = crossing;
        }
    }
    std::array<std::size_t, 256> cursor{};
    for (std::size_t i = 0; i < other; ++i) ++cursor[others[i].Count];
    std::size_t below = 0;
    for (std::size_t count = 0; count < kSimple; ++count) below += cursor[count];
    if (below != 0) std::copy_backward(entries, entries + simple, entries + below + simple);
    std::size_t next = 0;
    for (std::size_t count = 0; count < 256; ++count) {
        if (count == kSimple) next += simple;
        const std::size_t inCount = cursor[count];
        cursor[count] = next;
        next += inCount;
    }
    for (std::size_t i = 0; i < other; ++i) entries[cursor[others[i].Count]++] = others[i];
}

}  // namespace orvandel
