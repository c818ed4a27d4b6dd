// A reference for the census's regions, found without its chord arrangement.
#pragma once

#include <map>
#include <vector>

namespace orvandel::test {

// The regions of the whole n-gon figure, found without the census's chord
// arrangement: every crossing of every pair of chords is worked out in
// coordinates, coinciding ones are merged by a grid, each chord is cut at
// the points on it, and the faces of the plane graph this makes are walked
// by the angles of the edges at each point.
struct RegionStatistics {
    std::map<int, long long> RegionsBySides;
    // Regions up to congruence, told apart by each region's side lengths
    // and angles, rounded, in the turn and mirror image that sorts first:
    // the regions of each shape, in ascending order.
    std::vector<long long> RegionsByShape;
};

RegionStatistics BruteForceRegions(int n);

}  // namespace orvandel::test
