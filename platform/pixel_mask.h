#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/point.h"

namespace orvandel {

// One bit per pixel of a width x height area, row by row. Shapes stamped by
// the hundred thousand become a union of bits first, so that each pixel of
// the union is painted or copied once however often the shapes overlap.
class PixelMask {
public:
    PixelMask(std::int64_t width, std::int64_t height);

    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }
    // The caller keeps (x, y) inside the area.
    void Set(std::int64_t x, std::int64_t y) { Row(y)[x / 64] |= std::uint64_t{1} << (x % 64); }
    bool RowHasAny(std::int64_t y) const;
    void Clear();

    // ORs row sourceY of a mask of the same width into row y.
    void OrRow(std::int64_t y, const PixelMask& source, std::int64_t sourceY);

    // ORs row sourceY of source, moved right by shift pixels (left when
    // negative), into row y; bits moved past either edge drop out.
    void OrShifted(std::int64_t y, const PixelMask& source, std::int64_t sourceY, std::int64_t shift);

    // Calls run(first, last) for each run of set pixels of row y, left to
    // right; a run may span several words.
    template <typename Run>
    void ForEachRun(std::int64_t y, Run&& run) const {
        const std::uint64_t* row = Row(y);
        std::int64_t start = -1;
        for (std::int64_t w = 0; w < words_; ++w) {
            std::uint64_t bits = row[w];
            std::int64_t x = w * 64;
            const std::int64_t wordEnd = x + 64;
            while (x < wordEnd) {
                if (start < 0) {
                    if (bits == 0) break;
                    const int zeros = std::countr_zero(bits);
                    x += zeros;
                    bits >>= zeros;
                    start = x;
                }
                const int ones = std::countr_one(bits);
                x += ones;
                if (x >= wordEnd) break;
                bits >>= ones;
                run(start, x - 1);
                start = -1;
            }
        }
        if (start >= 0) run(start, words_ * 64 - 1);
    }

private:
    std::uint64_t* Row(std::int64_t y) { return bits_.data() + y * words_; }
    const std::uint64_t* Row(std::int64_t y) const { return bits_.data() + y * words_; }

    std::int64_t width_;
    std::int64_t height_;
    std::int64_t words_;
    std::vector<std::uint64_t> bits_;
};

// One row of a shape: the columns it covers, relative to the shape's
// top-left corner; First > Last for an empty row.
struct ShapeRow {
    std::int64_t First;
    std::int64_t Last;
};

// The pixels of a width x height area that the shape covers when placed
// with its top-left corner at each of the corners moved by (shift, shift).
PixelMask UnionOfShapes(std::int64_t width, std::int64_t height, std::span<const ShapeRow> shape,
                        std::span<const TPoint> corners, std::int64_t shift = 0);

}  // namespace orvandel
