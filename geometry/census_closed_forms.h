// The closed forms the census checks its counts against.
#pragma once

#include <cstdint>

namespace orvandel {

// Closed forms for the regular n-gon with all its diagonals, from Poonen and
// Rubinstein, "The number of intersection points made by the diagonals of a
// regular polygon" (1998). Both hold for every n >= 3.

// Points inside the polygon where diagonals cross, the centre counted once.
std::int64_t ClosedFormInteriorPoints(std::int64_t n);

// Regions into which the diagonals cut the inside of the polygon.
std::int64_t ClosedFormRegions(std::int64_t n);

}  // namespace orvandel
