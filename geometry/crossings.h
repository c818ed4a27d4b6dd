// The crossing search of the first sector, and its two steps: where two
// chords cross and whether the point lies in the sector.
#pragma once

#include <optional>

#include "geometry/crossing_rank.h"
#include "geometry/crossing_table.h"
#include "geometry/exact_polygon.h"
#include "geometry/precise_point.h"
#include "geometry/polygon_model.h"

namespace orvandel {

// Fills the table with the crossing points of the model's n-gon that lie in
// the first sector, each with the number of pairs of diagonals through it.
// The other n - 1 sectors are rotated copies of it. The points are computed
// from the exact vertices, not from the model's single-precision table.
void FindCrossings(CrossingTable& table, const PolygonModel& model);

// The crossing of chord a->b with chord c->d strictly inside chord a->b, or
// nothing when the chords are parallel or their lines meet elsewhere.
std::optional<PrecisePoint> ChordCrossing(const ExactPolygon& polygon, int a, int b, int c, int d);

// Whether p lies in the half-open first sector: points on the ray through
// vertex 1 belong to it, points on the ray through vertex 2 do not (their
// rotated copies are the points on the first ray). Being on a ray means
// lying within kRayTolerance of it.
bool InFirstSector(const ExactPolygon& polygon, PrecisePoint p);

}  // namespace orvandel
