// What the drawing area says of the point under the pointer, in the user's
// language.
#pragma once

#include <cstdint>

#include <QString>

#include "render/point_lookup.h"

namespace orvandel {

// What the drawing area says of the point under the pointer, in the user's
// language and number format: of a crossing point, how many diagonals pass
// through it, which, and where it lies (its distance from the centre and
// its angle clockwise from the top, through vertex 1); of a region, its
// number of sides and how many regions of the figure have as many.
QString CrossingText(const CrossingPoint& point);
QString RegionText(int sides, std::int64_t alike);

}  // namespace orvandel
