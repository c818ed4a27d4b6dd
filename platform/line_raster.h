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
// Calls visit(x, y) for them in order.
template <typename Visit>
void ForEachLinePixel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      const PixelWindow& window, Visit&& visit) {
    using Wide = __int128;
    const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    const std::int64_t a1 = xMajor ? x1 : y1;
    const std::int64_t b1 = xMajor ? y1 : x1;
    const std::int64_t da = xMajor ? x2 - x1 : y2 - y1;
    const std::int64_t db = xMajor ? y2 - y1 : x2 - x1;
    const std::int64_t n = std::llabs(da);
    const std::int64_t m = std::llabs(db);
    if (n == 0) return;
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
    if (kMax < 0) return;
    if (m == 0) {
        if (kMin > 0) return;
    } else {
        // For k >= 1 the smallest i with offset >= k is ceil((2nk - n) / 2m).
        auto firstStepReaching = [&](std::int64_t k) {
            const Wide den = Wide{2} * m;
            return static_cast<std::int64_t>((Wide{2} * n * k - n + den - 1) / den);
        };
        if (kMin > 0) first = std::max(first, firstStepReaching(kMin));
        last = std::min(last, firstStepReaching(kMax + 1) - 1);
    }
    if (first > last) return;

    const Wide num = Wide{2} * first * m + n;
    std::int64_t k = static_cast<std::int64_t>(num / (Wide{2} * n));
    std::int64_t remainder = static_cast<std::int64_t>(num % (Wide{2} * n));
    std::int64_t a = a1 + sa * first;
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t b = b1 + sb * k;
        if (xMajor)
            visit(static_cast<int>(a), static_cast<int>(b));
        else
            visit(static_cast<int>(b), static_cast<int>(a));
        a += sa;
        remainder += 2 * m;
        if (remainder >= 2 * n) {
            remainder -= 2 * n;
            ++k;
        }
    }
}

}  // namespace orvandel
