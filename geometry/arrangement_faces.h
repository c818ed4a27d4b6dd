#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "geometry/census_chords.h"
#include "geometry/census_progress.h"
#include "geometry/precise_point.h"

namespace orvandel {

// The regions of the n-gon are walked for n up to this; their number grows
// with n^4, but one representative of each rotation class suffices.
inline constexpr int kMaxFaceEdgeCount = 400;

// One region inside the polygon: a convex polygon whose corners are points
// of the drawing (vertices of the n-gon or crossings of diagonals), in order
// around it, in centred pixel coordinates (X right, Y up, vertex 1 at the
// top, as in the exact polygon). Sides is the number of corners: no two
// neighbouring edges of a region lie on one line.
struct ArrangementFace {
    int Sides = 0;
    std::vector<PrecisePoint> Corners;
};

// What walking the regions counts: the regions by their number of sides,
// the segments around them and the margin of the points they meet at.
struct FaceCensus {
    std::map<int, std::int64_t> RegionsBySides;
    std::int64_t Segments = 0;
    CoincidenceMargin Margin;
};

// Both take n in 3..kMaxFaceEdgeCount (another n throws std::out_of_range)
// and throw CensusError when the arrangement does not close up. Progress,
// if given, is told how far the count has come.
FaceCensus CountFaces(int n, const CensusProgress& progress = {});

// Calls visit once for every region of the n-gon drawn with all diagonals.
void ForEachArrangementFace(int n, const std::function<void(const ArrangementFace&)>& visit);

// Calls visit once for every class of regions that the rotations of the
// n-gon carry onto each other, with one region of the class and the number
// of regions in it: the others are that region turned clockwise by 1, 2,
// ..., copies - 1 central angles. The region is the one ForEachArrangementFace
// visits first of its class.
void ForEachArrangementFaceClass(int n, const std::function<void(const ArrangementFace&, int copies)>& visit);

}  // namespace orvandel
