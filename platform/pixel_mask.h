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
    void Set(std::int64_t x, std::int64_t y) {
        const auto column = static_cast<std::uint64_t>(x);
        Row(y)[column >> 6] |= std::uint64_t{1} << (column & 63);
    }
    bool RowHasAny(std::int64_t y) const;
    void Clear();

    // ORs row sourceY of a mask of the same width into row y.
    void OrRow(std::int64_t y, const PixelMask& source, std::int64_t sourceY);

    // ORs row sourceY of source, moved right by shift pixels (left when
    // negative), into row y; bits moved past either edge drop out.
    void OrShifted(std::int64_t y, const PixelMask& source, std::int64_t sourceY, std::int64_t shift);

    // Applies pixel(x) to every set pixel x of row y, left to right. A word
    // of 64 set pixels goes to span(first, count) instead, for a block fill
    // or copy.
    template <typename Pixel, typename Span>
    void ForEachSet(std::int64_t y, Pixel&& pixel, Span&& span) const {
        const std::uint64_t* row = Row(y);
        for (std::int64_t w = 0; w < words_; ++w) {
            std::uint64_t bits = row[w];
            if (bits == ~std::uint64_t{0}) {
                span(w * 64, std::int64_t{64});
                continue;
            }
            while (bits != 0) {
                pixel(w * 64 + std::countr_zero(bits));
                bits &= bits - 1;
            }
        }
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
