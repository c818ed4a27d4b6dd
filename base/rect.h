// TRect, the rectangle of pixels every layer passes around, and its
// intersection and unions.
#pragma once

#include <algorithm>
#include <cstdint>

namespace orvandel {

// Left, Top, Right, Bottom in pixels. Right and Bottom are exclusive: the
// rectangle covers columns Left..Right-1 and rows Top..Bottom-1, so
// (0, 0, 1001, 1001) is a 1001 x 1001 area. A rectangle with Right <= Left
// or Bottom <= Top covers no pixel.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int64_t Width() const { return std::int64_t{Right} - Left; }
    constexpr std::int64_t Height() const { return std::int64_t{Bottom} - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Intersection(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// The smallest rectangle holding both.
constexpr TRect Union(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The smallest rectangle holding the pixels of both: an empty one adds
// none, wherever its corners lie.
constexpr TRect Joined(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Union(a, b);
}

}  // namespace orvandel
