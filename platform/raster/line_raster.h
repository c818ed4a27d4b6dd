// Bresenham's line clipped arithmetically: the run of steps that falls in a
// window, found without walking the rest.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orvandel {

// Inclusive bounds of the pixel centres a caller wants to hear about.
struct PixelWindow {
    std::int64_t Left, Top, Right, Bottom;
};

// Bresenham's line from (x1, y1) towards (x2, y2) without its end pixel: step
// i (0 <= i < n, n the major-axis distance) sits at major + i and at the minor
// coordinate of the exact line rounded to nearest, a half rounded away from
// the start, i.e. minor offset floor((2*i*m + n) / (2*n)) for minor distance m.
// Because that offset is monotone in i, the steps that fall in the window form
// one run that is found arithmetically, so only visible steps are iterated.
// ClipLine finds that run; ForEachLinePixel calls visit(x, y) for its steps
// in order.
struct LineRun {
    bool XMajor;
    std::int64_t Count;          // visible steps; 0 when none
    std::int64_t X, Y;           // the first visible step
    std::int64_t MajorStep;      // +1 or -1 along the major axis
    std::int64_t MinorStep;      // +1 or -1 along the minor axis
    std::int64_t Remainder;      // Bresenham error term at the first step
    std::int64_t RemainderStep;  // 2m, added per step
    std::int64_t RemainderWrap;  // 2n: the minor coordinate advances on reaching it
};

inline LineRun ClipLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                        const PixelWindow& window) {
    using Wide = __int128;
    const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    const std::int64_t a1 = xMajor ? x1 : y1;
    const std::int64_t b1 = xMajor ? y1 : x1;
    const std::int64_t da = xMajor ? x2 - x1 : y2 - y1;
    const std::int64_t db = xMajor ? y2 - y1 : x2 - x1;
    const std::int64_t n = std::llabs(da);
    const std::int64_t m = std::llabs(db);
    LineRun none{xMajor, 0, 0, 0, 0, 0, 0, 0, 0};
    if (n == 0) return none;
    const std::int64_t sa = da > 0 ? 1 : -1;
    const std::int64_t sb = db >= 0 ? 1 : -1;
    const std::int64_t aMin = xMajor ? window.Left : window.Top;
    const std::int64_t aMax = xMajor ? window.Right : window.Bottom;
    const std::int64_t bMin = xMajor ? window.Top : window.Left;
    const std::int64_t bMax = xMajor ? window.Bottom : window.Right;

    std::int64_t first = 0;
    std::int64_t last = n - 1;
    if (sa > 0) {
        first = std::max(first, aMin - a1);
        last = std::min(last, aMax - a1);
    } else {
        first = std::max(first, a1 - aMax);
        last = std::min(last, a1 - aMin);
    }
    const std::int64_t kMin = sb > 0 ? bMin - b1 : b1 - bMax;
    const std::int64_t kMax = sb > 0 ? bMax - b1 : b1 - bMin;
    if (kMax < 0) return none;
    if (m == 0) {
        if (kMin > 0) return none;
    } else {
        // For k >= 1 the smallest i with offset >= k is ceil((2nk - n) / 2m).
        auto firstStepReaching = [&](std::int64_t k) {
            const Wide den = Wide{2} * m;
            return static_cast<std::int64_t>((Wide{2} * n * k - n + den - 1) / den);
        };
        if (kMin > 0) first = std::max(first, firstStepReaching(kMin));
        last = std::min(last, firstStepReaching(kMax + 1) - 1);
    }
    if (first > last) return none;

    const Wide num = Wide{2} * first * m + n;
    const auto k = static_cast<std::int64_t>(num / (Wide{2} * n));
    const auto remainder = static_cast<std::int64_t>(num % (Wide{2} * n));
    const std::int64_t a = a1 + sa * first;
    const std::int64_t b = b1 + sb * k;
    return {xMajor, last - first + 1, xMajor ? a : b, xMajor ? b : a, sa, sb, remainder, 2 * m,
            2 * n};
}

template <typename Visit>
void ForEachLinePixel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      const PixelWindow& window, Visit&& visit) {
    const LineRun run = ClipLine(x1, y1, x2, y2, window);
    std::int64_t major = run.XMajor ? run.X : run.Y;
    std::int64_t minor = run.XMajor ? run.Y : run.X;
    std::int64_t remainder = run.Remainder;
    for (std::int64_t i = 0; i < run.Count; ++i) {
        if (run.XMajor)
            visit(static_cast<int>(major), static_cast<int>(minor));
        else
            visit(static_cast<int>(minor), static_cast<int>(major));
        major += run.MajorStep;
        remainder += run.RemainderStep;
        if (remainder >= run.RemainderWrap) {
            remainder -= run.RemainderWrap;
            minor += run.MinorStep;
        }
    }
}

}  // namespace orvandel
