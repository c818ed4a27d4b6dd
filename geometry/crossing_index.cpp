#include "geometry/crossing_index.h"

#include <array>
#include <cmath>

#include "geometry/checked.h"
#include "geometry/crossing_tolerance.h"

namespace orvandel {
namespace {

constexpr double kCellsPerPixel = static_cast<double>(1 / (4 * kCoincidenceTolerance));

struct Cell {
    std::int64_t Column;
    std::int64_t Row;
};

// Position in cell units, split into the cell and the offset within it.
struct CellPosition {
    std::int64_t Cell;
    double Within;
};

CellPosition Locate(double value) {
    const double scaled = value * kCellsPerPixel;
    const double cell = std::floor(scaled);
    return {static_cast<std::int64_t>(cell), scaled - cell};
}

// The cell of the position and its neighbour on the nearer side, where any
// match of it lies; the quarter cell of slack absorbs rounding.
std::array<std::int64_t, 2> NearestTwo(double value) {
    const CellPosition at = Locate(value);
    return {at.Cell, at.Within < 0.5 ? at.Cell - 1 : at.Cell + 1};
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

bool Coincide(PrecisePoint a, PrecisePoint b) {
    return std::fabs(a.X - b.X) < kCoincidenceTolerance && std::fabs(a.Y - b.Y) < kCoincidenceTolerance;
}

// Every entry of the cell lies on its probe sequence before the first empty
// slot; entries of other cells met on the way are simply tested as well.
int LowestMatchInCell(const CrossingIndex& index, Cell cell, PrecisePoint p, int lowest) {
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

int FindCrossingEntry(const CrossingIndex& index, PrecisePoint p) {
    int lowest = 0;
    for (const std::int64_t column : NearestTwo(p.X)) {
        for (const std::int64_t row : NearestTwo(p.Y)) lowest = LowestMatchInCell(index, {column, row}, p, lowest);
    }
    return lowest;
}

void AddCrossingEntry(CrossingIndex& index, int entry, PrecisePoint p) {
    CheckIndex(entry, 1, kMaxCrossingCount, "indexed crossing number");
    index.ExactPoints[static_cast<std::size_t>(entry - 1)] = p;
    std::size_t slot = HomeSlot({Locate(p.X).Cell, Locate(p.Y).Cell});
    while (index.Slots[slot] != 0) slot = NextSlot(slot);
    index.Slots[slot] = static_cast<std::uint16_t>(entry);
}

}  // namespace orvandel
