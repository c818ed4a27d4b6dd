#pragma once

// The regions inside the n-gon drawn with all its diagonals, walked one
// rotation class at a time over the chord arrangement: counted by their
// number of sides, grouped by shape, or visited one by one.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "geometry/census_chords.h"
#include "geometry/census_progress.h"
#include "geometry/precise_point.h"
#include "geometry/region_shapes.h"

namespace orvandel {

// The regions are walked for n up to the first, and grouped by shape up to
// the second. The arrangement takes eight bytes for each of the n^3 / 12 or
// so crossings on the representatives, twelve while it is built: 1 GB at
// n = 1000. The shapes of the 400-gon take as much again, and their margin
// narrows as n grows (distinct shapes of the 391-gon come within 74 times
// the tolerance).
inline constexpr int kMaxFaceEdgeCount = 1000;
inline constexpr int kMaxShapeEdgeCount = 400;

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
// the segments around them and the margin of the points they meet at; with
// shapes, the shapes of the regions and the margin that parts them.
struct FaceCensus {
    std::map<int, std::int64_t> RegionsBySides;
    std::int64_t Segments = 0;
    CoincidenceMargin Margin;
    std::optional<std::vector<RegionShape>> Shapes;
    CoincidenceMargin ShapeMargin;
};

struct FaceCensusOptions {
    bool Shapes = false;  // for n up to kMaxShapeEdgeCount
    int Threads = 1;
    ProgressStage Progress = {};
};

// All three take n in 3..kMaxFaceEdgeCount (another n, or shapes asked for
// above kMaxShapeEdgeCount, throws std::out_of_range) and throw CensusError
// when the arrangement does not close up. The count's outcome is the same
// for every number of threads.
FaceCensus CountFaces(int n, const FaceCensusOptions& options = {});

// Calls visit once for every region of the n-gon drawn with all diagonals.
void ForEachArrangementFace(int n, const std::function<void(const ArrangementFace&)>& visit);

// Calls visit once for every class of regions that the rotations of the
// n-gon carry onto each other, with one region of the class and the number
// of regions in it: the others are that region turned clockwise by 1, 2,
// ..., copies - 1 central angles. The region is the one ForEachArrangementFace
// visits first of its class.
void ForEachArrangementFaceClass(int n, const std::function<void(const ArrangementFace&, int copies)>& visit);

}  // namespace orvandel
