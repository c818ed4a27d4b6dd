// The hash of cells that finds the crossing a new one coincides with, so that
// the search never scans its table.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "base/checked.h"
#include "geometry/crossing_tolerance.h"
#include "geometry/precise_point.h"

namespace orvandel {

// The crossing table holds at most this many entries.
inline constexpr int kMaxCrossingCount = 10000;

// Finds the table entry a crossing coincides with without scanning the
// table. Space is cut into square cells of kCellSpan times the coincidence
// tolerance, and each entry's number sits in an open-addressing hash table
// (linear probing, Fibonacci hashing of the cell) keyed by the cell nearest
// to its exact coordinates. A match is less than the tolerance away, so it
// lies in the point's own cell unless the point is that near an edge of it;
// most look-ups search one cell, none more than a 2 x 2 block. Cells are
// about 1e-4 px wide, so only 1 look-up in 250 comes that near an edge,
// while distinct crossings (at least 1.6e-4 px apart) rarely share a cell.
// Entries are never removed, so a probe sequence ends at the first empty
// slot. The storage is fixed, so a search allocates nothing.
struct CrossingIndex {
    static constexpr int kCellSpan = 1024;
    static constexpr int kSlotBits = 15;
    static constexpr int kSlotCount = 1 << kSlotBits;  // keeps the load below one third

    std::array<PrecisePoint, kMaxCrossingCount> ExactPoints{};  // entry i at i - 1
    std::array<std::uint16_t, kSlotCount> Slots{};               // entry numbers, 0 when empty
};

// Forgets every entry.
void ClearCrossingIndex(CrossingIndex& index);

// The lowest entry number whose point coincides with (x, y). When none
// does, the point becomes entry fresh (1..kMaxCrossingCount, not yet added;
// any other number throws std::out_of_range) and fresh is returned.
int FindOrAddCrossingEntry(CrossingIndex& index, double x, double y, int fresh);

namespace crossing_index_detail {

inline constexpr double kCellsPerPixel = 1 / (CrossingIndex::kCellSpan * kCoincidenceTolerance);

// A match lies less than this many cells away in each coordinate: the
// tolerance and a little slack for rounding the scaled positions, which
// err by under 1e-8 cells (crossings lie within 1e3 px of the centre, 1e7
// cells).
inline constexpr double kReachInCells = 1.0 / CrossingIndex::kCellSpan + 1.0 / (1 << 20);

// A position along one axis scaled to cell units, in which a cell's centre
// is an integer: the nearest cell and the offset from its centre, -0.5 to 0.5.
struct CellPosition {
    std::int64_t Nearest;
    double Within;
};

inline CellPosition CellOf(double value) {
    const double scaled = value * kCellsPerPixel;
    const std::int64_t cell = std::llrint(scaled);
    return {cell, scaled - static_cast<double>(cell)};
}

// A match of a point may lie in the neighbouring cell on that side only when
// the point is within reach of the cell's edge.
inline bool NearCellEdge(const CellPosition& position) { return std::fabs(position.Within) > 0.5 - kReachInCells; }

inline std::size_t HomeSlot(std::int64_t column, std::int64_t row) {
    const std::uint64_t mixed = (static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ULL) ^
                                (static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<std::size_t>((mixed * 0x9E3779B97F4A7C15ULL) >> (64 - CrossingIndex::kSlotBits));
}

inline std::size_t NextSlot(std::size_t slot) {
    return (slot + 1) & static_cast<std::size_t>(CrossingIndex::kSlotCount - 1);
}

inline bool Coincide(const PrecisePoint& a, double x, double y) {
    return std::fabs(a.X - x) < kCoincidenceTolerance && std::fabs(a.Y - y) < kCoincidenceTolerance;
}

inline int AddEntry(CrossingIndex& index, std::size_t freeSlot, double x, double y, int fresh) {
    CheckIndex(fresh, 1, kMaxCrossingCount, "indexed crossing number");
    index.ExactPoints[static_cast<std::size_t>(fresh - 1)] = {x, y};
    index.Slots[freeSlot] = static_cast<std::uint16_t>(fresh);
    return fresh;
}

// The look-up of a point near a cell's edge, whose matches may lie in up to
// four cells.
int FindOrAddNearCellEdge(CrossingIndex& index, const CellPosition& xCell, const CellPosition& yCell, double x,
                          double y, int fresh);

}  // namespace crossing_index_detail

// Searches register thousands of crossings, so the common case is inline.
// Far from the cell's edges every match shares the cell and so the home
// slot, and entries of one home slot lie along its probe sequence in the
// order they were added: the first match met is the lowest, and the first
// empty slot is where the point goes.
inline int FindOrAddCrossingEntry(CrossingIndex& index, double x, double y, int fresh) {
    using namespace crossing_index_detail;
    const CellPosition xCell = CellOf(x);
    const CellPosition yCell = CellOf(y);
    if (NearCellEdge(xCell) || NearCellEdge(yCell)) [[unlikely]] {
        return FindOrAddNearCellEdge(index, xCell, yCell, x, y, fresh);
    }
    std::size_t slot = HomeSlot(xCell.Nearest, yCell.Nearest);
    for (; index.Slots[slot] != 0; slot = NextSlot(slot)) {
        const int entry = index.Slots[slot];
        if (Coincide(index.ExactPoints[static_cast<std::size_t>(entry - 1)], x, y)) return entry;
    }
    return AddEntry(index, slot, x, y, fresh);
}

}  // namespace orvandel
