#pragma once

#include <array>
#include <cstdint>

#include "geometry/precise_point.h"

namespace orvandel {

// The crossing table holds at most this many entries.
inline constexpr int kMaxCrossingCount = 10000;

// Finds the table entry a crossing coincides with without scanning the
// table. Space is cut into square cells of four times the coincidence
// tolerance, and each entry's number sits in an open-addressing hash table
// (linear probing, Fibonacci hashing of the cell) keyed by the cell of its
// exact coordinates. Since a match is less than a quarter cell away, it lies
// in the 2 x 2 block of cells nearest to the point looked up. Entries are
// never removed, so a probe sequence ends at the first empty slot. The
// storage is fixed, so a search allocates nothing.
struct CrossingIndex {
    static constexpr int kSlotBits = 15;
    static constexpr int kSlotCount = 1 << kSlotBits;  // keeps the load below one third

    std::array<PrecisePoint, kMaxCrossingCount> ExactPoints{};  // entry i at i - 1
    std::array<std::uint16_t, kSlotCount> Slots{};               // entry numbers, 0 when empty
};

// Forgets every entry.
void ClearCrossingIndex(CrossingIndex& index);

// The lowest entry number whose point coincides with p, or 0 when none does.
int FindCrossingEntry(const CrossingIndex& index, PrecisePoint p);

// Records that entry (1..kMaxCrossingCount, not yet added) holds point p.
void AddCrossingEntry(CrossingIndex& index, int entry, PrecisePoint p);

}  // namespace orvandel
