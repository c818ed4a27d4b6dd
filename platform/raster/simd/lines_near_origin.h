// Which of the lines between points pass near the origin: the magnifier's
// quick test of which chords can reach its lens, four lines a step where
// the processor has SSE2.
#pragma once

#include <cstdint>

namespace orvandel {

// Sets near[i], for each i below count (at most 64), to the bits j > i for
// which the line through points i and j passes within reach of the origin
// by the test cross^2 <= reach^2 |d|^2, d = p_j - p_i and cross = p_i x d,
// computed in float at every level: coordinates below 2^16 move cross by
// less than 2^-6 |d| and |d|^2 by a few parts in 2^24, so a caller allows
// a pixel more than it needs. xs and ys are read up to three values past
// count, whatever those hold.
void LinesNearOrigin(const float* xs, const float* ys, int count, float reach, std::uint64_t* near);

}  // namespace orvandel
