// What the canvas's drawing files share: the pen width it allows, the box of
// what a primitive painted, and a span painted into one row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "base/range_error.h"
#include "base/rect.h"
#include "platform/raster/ellipse_raster.h"
#include "platform/raster/scanline.h"

namespace orvandel::canvas_painting {

constexpr int kMaxPenWidth = 5;

inline void CheckPenWidth(int width) {
    if (width < 1 || width > kMaxPenWidth)
        throw RangeError("pen width " + std::to_string(width) + " is outside 1.." +
                         std::to_string(kMaxPenWidth));
}

// The bounding box of what a primitive painted, reported once at its end.
class PaintedBox {
public:
    void Add(std::int64_t first, std::int64_t last, std::int64_t y) {
        left_ = std::min(left_, first);
        right_ = std::max(right_, last);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    TRect Rect() const {
        if (left_ > right_) return {};
        return {static_cast<std::int32_t>(left_), static_cast<std::int32_t>(top_),
                static_cast<std::int32_t>(right_ + 1), static_cast<std::int32_t>(bottom_ + 1)};
    }

private:
    std::int64_t left_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t top_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t right_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom_ = std::numeric_limits<std::int64_t>::min();
};

// Paints the part of span that lies in row y of a surface `width` wide.
inline void PaintSpan(const Rows& rows, std::int64_t width, std::int64_t y, Span span, std::uint32_t rgb,
               PaintedBox& painted) {
    const std::int64_t first = std::max<std::int64_t>(span.First, 0);
    const std::int64_t last = std::min(span.Last, width - 1);
    if (first > last) return;
    std::uint32_t* row = rows[y];
    std::fill(row + first, row + last + 1, rgb);
    painted.Add(first, last, y);
}

}  // namespace orvandel::canvas_painting
