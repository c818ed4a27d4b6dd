#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/ellipse_raster.h"
#include "platform/pixel_fill.h"
#include "platform/range_error.h"
#include "platform/rect.h"
#include "platform/scanline.h"

// What the canvas's raster files share.
namespace orvandel::canvas_raster {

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

// From this length on a run is worth a call of FillLongRun: marker dots,
// a few pixels a row, stay clear of it.
constexpr std::int64_t kLongFill = 32;

// Sets count pixels from p on. Runs of marker pixels are mostly a few pixels
// long, so they are filled with 16-byte stores, the last one overlapping
// the one before it, rather than with a loop of a library call. Long runs,
// such as the rows of the background and of the disc, take the widest
// stores the processor has.
inline void FillPixels(std::uint32_t* p, std::int64_t count, std::uint32_t rgb) {
    if (count >= kLongFill) {
        FillLongRun(p, count, rgb);
        return;
    }
    if (count < 4) {
        for (std::int64_t i = 0; i < count; ++i) p[i] = rgb;
        return;
    }
    const std::uint32_t four[4] = {rgb, rgb, rgb, rgb};
    for (std::int64_t i = 0; i + 4 <= count; i += 4) std::memcpy(p + i, four, sizeof four);
    std::memcpy(p + count - 4, four, sizeof four);
}

// From this length on a copy is worth a call of memmove.
constexpr std::int64_t kLongCopy = 32;

// Copies count pixels from `from` to `to`, which are either apart or the
// same. The pieces around an ellipse are mostly a few pixels long, and a
// call of memmove for each cost more than the copying.
inline void CopyPixels(std::uint32_t* to, const std::uint32_t* from, std::int64_t count) {
    if (count >= kLongCopy) {
        std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    }
    if (count < 4) {
        for (std::int64_t i = 0; i < count; ++i) to[i] = from[i];
        return;
    }
    std::uint32_t four[4];
    for (std::int64_t i = 0; i + 4 <= count; i += 4) {
        std::memcpy(four, from + i, sizeof four);
        std::memcpy(to + i, four, sizeof four);
    }
    std::memcpy(four, from + count - 4, sizeof four);
    std::memcpy(to + count - 4, four, sizeof four);
}

}  // namespace orvandel::canvas_raster
