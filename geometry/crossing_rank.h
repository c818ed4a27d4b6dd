// The ranking of the crossing table by the number of diagonals through each
// point.
#pragma once

#include "geometry/crossing_table.h"

namespace orvandel {

// Turns each pair count of entries 1..CrossingCount into the number of
// diagonals through the point (k diagonals make k(k-1)/2 pairs; 1, 3, 6, 10,
// 15, 21 and 28 pairs become 2..8 diagonals, any other count stays), then
// orders the entries by ascending Count, keeping the order of equal Counts.
void RankCrossings(CrossingTable& table);

}  // namespace orvandel
