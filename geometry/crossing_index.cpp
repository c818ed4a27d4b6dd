// The index's probes over the cells a point may match in.
#include "geometry/crossing_index.h"

namespace orvandel {

void ClearCrossingIndex(CrossingIndex& index) { index.Slots.fill(0); }

namespace crossing_index_detail {
namespace {

// Every entry of the cell lies on its probe sequence before the first empty
// slot; entries of other cells met on the way are simply tested as well.
int LowestMatchInCell(const CrossingIndex& index, std::int64_t column, std::int64_t row, double x,
                      double y, int lowest) {
    for (std::size_t slot = HomeSlot(column, row); index.Slots[slot] != 0; slot = NextSlot(slot)) {
        const int entry = index.Slots[slot];
        if ((lowest == 0 || entry < lowest) &&
            Coincide(index.ExactPoints[static_cast<std::size_t>(entry - 1)], x, y)) {
            lowest = entry;
        }
    }
    return lowest;
}

// The cells along one axis in which a match of the position may lie.
struct CellRange {
    std::int64_t Nearest;
    std::int64_t First;
    std::int64_t Last;
};

CellRange CellsInReach(double value) {
    const double scaled = CellUnits(value);
    const std::int64_t cell = std::llrint(scaled);
    const double within = scaled - static_cast<double>(cell);
    return {cell, within < kReachInCells - 0.5 ? cell - 1 : cell,
            within > 0.5 - kReachInCells ? cell + 1 : cell};
}

}  // namespace

int FindOrAddNearCellEdge(CrossingIndex& index, double x, double y, int fresh) {
    const CellRange columns = CellsInReach(x);
    const CellRange rows = CellsInReach(y);
    int lowest = 0;
    for (std::int64_t column = columns.First; column <= columns.Last; ++column) {
        for (std::int64_t row = rows.First; row <= rows.Last; ++row) {
            lowest = LowestMatchInCell(index, column, row, x, y, lowest);
        }
    }
    if (lowest != 0) return lowest;
    std::size_t slot = HomeSlot(columns.Nearest, rows.Nearest);
    while (index.Slots[slot] != 0) slot = NextSlot(slot);
    return AddEntry(index, slot, x, y, fresh);
}

}  // namespace crossing_index_detail
}  // namespace orvandel
