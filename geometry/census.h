#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "geometry/arrangement_faces.h"
#include "geometry/census_chords.h"
#include "geometry/census_error.h"
#include "geometry/census_progress.h"

namespace orvandel {

inline constexpr int kMaxCensusEdgeCount = 1000;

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
    CoincidenceMargin Margin;
};

// Counts the n-gon (3..kMaxCensusEdgeCount; another n throws
// std::out_of_range) chord by chord: every chord is a rotation of one from
// vertex 0, so the points on those n/2 representatives, weighted by the
// size of their rotation class, give the whole figure. A point where k
// diagonals meet lies on k of them, which the sum over chords counts k
// times. The points are checked against the closed forms, the segments and
// regions follow by Euler's formula, and up to kMaxFaceEdgeCount the regions
// are also walked one by one; any disagreement throws CensusError.
// With CensusDepth::Totals the regions are not walked and RegionsBySides
// stays empty. Progress, if given, is told how far the count has come.
enum class CensusDepth { Totals, RegionsBySides };

Census TakeCensus(int n, CensusDepth depth = CensusDepth::RegionsBySides, const CensusProgress& progress = {});

}  // namespace orvandel
