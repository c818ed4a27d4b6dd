// The census as the command prints it: rows, JSON, or the statistics panel's
// rows.
#pragma once

#include <ostream>

#include "geometry/census.h"

namespace orvandel {

// The census as rows of label, tab and value, a row a line; with the
// shapes, the number of shapes and then a row for each: "shape K", its
// number of sides, its regions, its side lengths and its angles in
// degrees, the lengths and the angles separated by spaces.
void PrintCensusRows(const Census& census, std::ostream& out, bool withShapes = false);

// The census as one JSON object on one line: n, diagonals, interior_points,
// points_by_multiplicity, center_multiplicity, segments, regions and, where
// the regions were walked, regions_by_sides, and where they were grouped,
// region_shapes; the keys of the maps are decimal strings. With the shapes,
// "shapes" lists them as objects of sides, regions, side_lengths and angles.
void PrintCensusJson(const Census& census, std::ostream& out, bool withShapes = false);

// The rows of the statistics panel (edges, diagonals, the points of
// multiplicity 2 to 8 and above 8 off the centre, the centre) for an
// n-gon too large for the window, worked out by the census.
void PrintStatisticsFromCensus(const Census& census, std::ostream& out);

}  // namespace orvandel
