// The census of the regular n-gon with all its diagonals: its counts, how
// deep it goes, and the one call that takes it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "geometry/arrangement_faces.h"
#include "geometry/census_chords.h"
#include "geometry/census_error.h"
#include "geometry/census_progress.h"
#include "geometry/region_shapes.h"

namespace orvandel {

inline constexpr int kMaxCensusEdgeCount = 2000;

// The regular n-gon with all its diagonals, counted.
struct Census {
    int EdgeCount = 0;
    std::int64_t Diagonals = 0;
    std::int64_t InteriorPoints = 0;                    // crossing points inside, the centre among them
    std::map<int, std::int64_t> PointsByMultiplicity;  // diagonals through a point -> points
    int CentreMultiplicity = 0;                         // diagonals through the centre, 0 when none cross there
    std::int64_t Segments = 0;                          // the n sides and the pieces of the diagonals
    std::int64_t Regions = 0;                           // inside the polygon
    std::optional<std::map<int, std::int64_t>> RegionsBySides;  // for n up to kMaxFaceEdgeCount
    std::optional<std::vector<RegionShape>> Shapes;             // for n up to kMaxShapeEdgeCount
    CoincidenceMargin Margin;       // of the points
    CoincidenceMargin ShapeMargin;  // of the shapes
    int RefinedChords = 0;          // representatives whose points needed quadruple precision
};

// How deep the census goes: the totals alone, the regions by their number
// of sides too (up to kMaxFaceEdgeCount), or also their shapes (up to
// kMaxShapeEdgeCount); above those limits it goes as deep as it can.
enum class CensusDepth { Totals, RegionsBySides, RegionShapes };

struct CensusOptions {
    CensusDepth Depth = CensusDepth::RegionShapes;
    int Threads = 1;
    CensusProgress Progress = {};
};

// Counts the n-gon (3..kMaxCensusEdgeCount; another n throws
// std::out_of_range) chord by chord: every chord is a rotation of one from
// vertex 0, so the points on those n/2 representatives, weighted by the
// size of their rotation class, give the whole figure. A point where k
// diagonals meet lies on k of them, which the sum over chords counts k
// times. The points are checked against the closed forms, the segments and
// regions follow by Euler's formula, and the regions walked one by one must
// agree with both; any disagreement, and any grouping of points or shapes
// without a clear margin, throws CensusError. The outcome is the same for
// every number of threads.
Census TakeCensus(int n, const CensusOptions& options = {});

}  // namespace orvandel
