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
    std::int64_t First;
    std::int64_t Last;
};

CellRange CellsInReach(const CellPosition& position) {
    const bool near = NearCellEdge(position);
    return {near && position.Within < 0 ? position.Nearest - 1 : position.Nearest,
            near && position.Within > 0 ? position.Nearest + 1 : position.Nearest};
}

}  // namespace

int FindOrAddNearCellEdge(CrossingIndex& index, const CellPosition& xCell, const CellPosition& yCell, double x,
                          double y, int fresh) {
    const CellRange columns = CellsInReach(xCell);
    const CellRange rows = CellsInReach(yCell);
    int lowest = 0;
    for (std::int64_t column = columns.First; column <= columns.Last; ++column) {
        for (std::int64_t row = rows.First; row <= rows.Last; ++row) {
            lowest = LowestMatchInCell(index, column, row, x, y, lowest);
        }
    }
    if (lowest != 0) return lowest;
    std::size_t slot = HomeSlot(xCell.Nearest, yCell.Nearest);
    while (index.Slots[slot] != 0) slot = NextSlot(slot);
    return AddEntry(index, slot, x, y, fresh);
}

}  // namespace crossing_index_detail
}  // namespace orvandel
