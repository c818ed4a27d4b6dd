#pragma once

#include <ostream>

#include "geometry/census.h"

namespace orvandel {

// The census as rows of label, tab and value, a row a line.
void PrintCensusRows(const Census& census, std::ostream& out);

// The census as one JSON object on one line: n, diagonals, interior_points,
// points_by_multiplicity, center_multiplicity, segments, regions and, where
// the regions were walked, regions_by_sides; the keys of the two maps are
// decimal strings.
void PrintCensusJson(const Census& census, std::ostream& out);

// The rows of the statistics panel (edges, diagonals, the points of
// multiplicity 2 to 8 and above 8 off the centre, the centre) for an
// n-gon too large for the window, worked out by the census.
void PrintStatisticsFromCensus(const Census& census, std::ostream& out);

}  // namespace orvandel
