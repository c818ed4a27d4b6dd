// Paints the pixels of a row whose bits are set in a mask row: the last
// step of the dot union, where the union has broken into short runs that
// AVX2 paints eight pixels at a time faster than it finds them.
#pragma once

#include <cstdint>

namespace orvandel {

// The first and last column painted, or -1 for both when none was.
struct PaintedColumns {
    std::int64_t First = -1;
    std::int64_t Last = -1;
};

// Sets the pixels of row, width pixels long, whose bits are set in the
// words bits (pixel x at bit x % 64 of word x / 64); bits at and beyond
// the width must be clear.
PaintedColumns PaintSetBits(std::uint32_t* row, const std::uint64_t* bits, std::int64_t words, std::int64_t width,
                            std::uint32_t rgb);

}  // namespace orvandel
