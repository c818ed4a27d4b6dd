// The distances the crossing search decides with, and why they are safe for n
// up to 60.
#pragma once

namespace orvandel {

// Distances in pixels that the crossing search decides with. Distinct
// crossing points of a regular n-gon with n <= 60 are never closer than
// 1.6e-4 px (the closest pair occurs at n = 57), no crossing off a line
// through the centre and a vertex comes nearer to it than 8e-3 px (n = 59),
// and the same point computed from different pairs of diagonals in double
// precision scatters by less than 3e-12 px. A tolerance of 1e-7 px sits over
// three orders of magnitude below the first two and four above the third,
// so it neither merges distinct points nor splits one point into several.

// Two crossings closer than this in both coordinates are the same point.
inline constexpr double kCoincidenceTolerance = 1e-7;

// A crossing within this distance of a ray through a vertex lies on the ray.
inline constexpr double kRayTolerance = 1e-7;

}  // namespace orvandel
