// A reference for the crossing search that tries every four vertices, without
// its sectors or index.
#pragma once

#include <map>

namespace orvandel::test {

// What the whole n-gon figure contains, found without the crossing search:
// every four vertices p < q < r < s give one crossing, of the diagonals p-r
// and q-s, and crossings that coincide form one point.
struct FigureStatistics {
    std::map<int, long long> PointsByMultiplicity;  // diagonals through a point -> points; centre left out
    int CentreMultiplicity = 0;                     // diameters through the centre, 0 when none cross there
    int UnevenPoints = 0;                           // points whose pair count is no k(k-1)/2
};

FigureStatistics BruteForceStatistics(int n);

}  // namespace orvandel::test
