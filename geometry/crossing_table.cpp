// The table's checked entries, its reset and its registration of a crossing.
#include "geometry/crossing_table.h"

#include <limits>
#include <stdexcept>

#include "base/checked.h"

namespace orvandel {

// Stops a pair count with an exception before its byte would wrap to 0, and checks entry numbers
// from 1 before they become array positions from 0.
void CountOneMorePair(Crossing& crossing) {
    if (crossing.Count == std::numeric_limits<std::uint8_t>::max()) {
        throw std::overflow_error("overflow check error: crossing pair count exceeds 255");
    }
    ++crossing.Count;
}

Crossing& CrossingTable::Crossings(int i) {
    CheckIndex(i, 1, kMaxCrossingCount, "crossing number");
    return EntryTable[static_cast<std::size_t>(i - 1)];
}

const Crossing& CrossingTable::Crossings(int i) const {
    CheckIndex(i, 1, kMaxCrossingCount, "crossing number");
    return EntryTable[static_cast<std::size_t>(i - 1)];
}

void ResetCrossingTable(CrossingTable& table) {
    for (Crossing& crossing : table.EntryTable) crossing.Count = 0;
    // The count and the index go together: an index still holding old points would send a new
    // crossing to a stale entry.
    table.CrossingCount = 0;
    ClearCrossingIndex(table.Index);
}

}  // namespace orvandel
