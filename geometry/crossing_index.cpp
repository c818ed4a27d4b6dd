#include "geometry/crossing_index.h"

#include <cmath>

#include "geometry/checked.h"
#include "geometry/crossing_tolerance.h"

namespace orvandel {
namespace {

constexpr long double kCellSize = 4 * kCoincidenceTolerance;

struct Cell {
    std::int64_t Column;
    std::int64_t Row;
};

std::int64_t CellCoordinate(long double value) {
    return static_cast<std::int64_t>(std::floor(value / kCellSize));
}

// The neighbouring cell on the side of value that is nearer, where a match
// of value may lie; the quarter cell of slack absorbs rounding in the division.
std::int64_t NearerNeighbour(long double value, std::int64_t cell) {
    const long double within = value / kCellSize - static_cast<long double>(cell);
    return within < 0.5L ? cell - 1 : cell + 1;
}

std::size_t HomeSlot(Cell cell) {
    const auto column = static_cast<std::uint64_t>(cell.Column);
    const auto row = static_cast<std::uint64_t>(cell.Row);
    const std::uint64_t mixed = (column * 0x9E3779B97F4A7C15ULL) ^ (row * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<std::size_t>((mixed * 0x9E3779B97F4A7C15ULL) >> (64 - CrossingIndex::kSlotBits));
}

std::size_t NextSlot(std::size_t slot) {
    return (slot + 1) & static_cast<std::size_t>(CrossingIndex::kSlotCount - 1);
}

bool Coincide(ExtendedPoint a, ExtendedPoint b) {
    return std::fabs(a.X - b.X) < kCoincidenceTolerance && std::fabs(a.Y - b.Y) < kCoincidenceTolerance;
}

// Every entry of the cell lies on its probe sequence before the first empty
// slot; entries of other cells met on the way are simply tested as well.
int LowestMatchInCell(const CrossingIndex& index, Cell cell, ExtendedPoint p, int lowest) {
    for (std::size_t slot = HomeSlot(cell); index.Slots[slot] != 0; slot = NextSlot(slot)) {
        const int entry = index.Slots[slot];
        if ((lowest == 0 || entry < lowest) &&
            Coincide(index.ExactPoints[static_cast<std::size_t>(entry - 1)], p)) {
            lowest = entry;
        }
    }
    return lowest;
}

}  // namespace

void ClearCrossingIndex(CrossingIndex& index) { index.Slots.fill(0); }

int FindCrossingEntry(const CrossingIndex& index, ExtendedPoint p) {
    const std::int64_t column = CellCoordinate(p.X);
    const std::int64_t row = CellCoordinate(p.Y);
    const std::int64_t columns[] = {column, NearerNeighbour(p.X, column)};
    const std::int64_t rows[] = {row, NearerNeighbour(p.Y, row)};
    int lowest = 0;
    for (const std::int64_t c : columns) {
        for (const std::int64_t r : rows) lowest = LowestMatchInCell(index, {c, r}, p, lowest);
    }
    return lowest;
}

void AddCrossingEntry(CrossingIndex& index, int entry, ExtendedPoint p) {
    CheckIndex(entry, 1, kMaxCrossingCount, "indexed crossing number");
    index.ExactPoints[static_cast<std::size_t>(entry - 1)] = p;
    std::size_t slot = HomeSlot({CellCoordinate(p.X), CellCoordinate(p.Y)});
    while (index.Slots[slot] != 0) slot = NextSlot(slot);
    index.Slots[slot] = static_cast<std::uint16_t>(entry);
}

}  // namespace orvandel
