// The arithmetic of the crossing markers' dot corners for many points at
// once: each point turned by a few angles, rounded to a pixel and numbered
// as a bit of a mask, four points at a time where the processor has SSE2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvandel {

// A turn, its sine and cosine each a single widened to double.
struct Turn {
    double Sin;
    double Cos;
};

// A point (x, y) turned is rx = x cos + y sin and ry = y cos - x sin, each
// formed in double and rounded once to single; its bit is number
// (row << PitchShift) + column, with column = ColumnOffset + round(rx) and
// row = RowOffset - round(ry), rounding to nearest with ties to even.
struct BitNumbering {
    std::int32_t ColumnOffset;
    std::int32_t RowOffset;
    int PitchShift;
};

// Writes the numbers of count points (xs, ys, readable three past count)
// under each of the turns (one to four), four points at a time: the
// numbers of points i..i+3 under the first turn, then under the second,
// and so on, the last group holding only the points left. Returns how many
// it wrote, count times the turns; out needs room for three more. The
// result does not depend on the level: a product of two singles is exact
// in double, so each sum is rounded once either way.
std::size_t TurnedBitNumbers(const double* xs, const double* ys, std::size_t count, std::span<const Turn> turns,
                             const BitNumbering& numbering, std::uint32_t* out);

}  // namespace orvandel
