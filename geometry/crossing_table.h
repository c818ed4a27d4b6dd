// The crossing table: the points of the first sector with the pairs or
// diagonals through each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "geometry/crossing_index.h"

namespace orvandel {

// One crossing point of the first sector. Count is the number of pairs of
// diagonals that cross there while the search runs, and the number of
// diagonals through it once RankCrossings has run. X and Y are its centred
// coordinates rounded to single, for drawing.
struct Crossing {
    std::uint8_t Count;
    float X;
    float Y;
};

// The crossings found by the last search: entries 1..CrossingCount are in use.
// All storage is inside the struct, so a search allocates nothing.
struct CrossingTable {
    std::array<Crossing, kMaxCrossingCount> EntryTable{};
    std::uint16_t CrossingCount = 0;
    CrossingIndex Index;  // exact points of entries 1..CrossingCount

    // Entries are numbered 1..10000; any other number throws std::out_of_range.
    Crossing& Crossings(int i);
    const Crossing& Crossings(int i) const;
};

// Adds 1 to Count; a Count of 255 throws std::overflow_error.
void CountOneMorePair(Crossing& crossing);

// Sets every entry's Count to 0, keeping its X and Y, and empties the table
// and its index.
void ResetCrossingTable(CrossingTable& table);

// Counts one more pair of diagonals crossing at (x, y): into the first entry
// in table order that coincides with the point, or else into a new entry.
// A new entry beyond 10000 throws std::out_of_range, and a Count beyond 255
// throws std::overflow_error. The table must not have been ranked since the
// last reset, because ranking reorders the entries behind the index's back.
// Searches register thousands of crossings, so this is inline.
inline void RegisterCrossing(CrossingTable& table, double x, double y) {
    const int fresh = table.CrossingCount + 1;
    const int entry = FindOrAddCrossingEntry(table.Index, x, y, fresh);
    Crossing& crossing = table.EntryTable[static_cast<std::size_t>(entry - 1)];
    if (entry != fresh) {
        CountOneMorePair(crossing);
        return;
    }
    crossing = {1, static_cast<float>(x), static_cast<float>(y)};
    table.CrossingCount = static_cast<std::uint16_t>(entry);
}

}  // namespace orvandel
