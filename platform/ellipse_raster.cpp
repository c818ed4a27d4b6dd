/*
 * Works out, row by row, which columns of a box lie in its ellipse. SetBox comes first: it fixes
 * the size and tabulates the spans of all but very tall boxes. Lookups then read the table or
 * compute the row afresh.
 */
#include "platform/ellipse_raster.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

void EllipseRows::SetBox(std::int64_t width, std::int64_t height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    rows_.clear();
    // The table is already cleared, and staying empty is what sends Row to Compute.
    if (height_ > kMaxCachedRows) return;
    rows_.reserve(static_cast<std::size_t>(height_));
    for (std::int64_t j = 0; j < height_; ++j) rows_.push_back(Compute(j));
}

Span EllipseRows::Row(std::int64_t j) const {
    if (j < 0 || j >= height_) return {};
    if (!rows_.empty()) return rows_[static_cast<std::size_t>(j)];
    return Compute(j);
}

Span EllipseRows::InteriorRow(std::int64_t j) const {
    const Span here = Row(j);
    // Beyond the box Row returns 0..-1, which leaves the first and last rows without interior.
    const Span above = Row(j - 1);
    const Span below = Row(j + 1);
    return {std::max({here.First + 1, above.First, below.First}),
            std::min({here.Last - 1, above.Last, below.Last})};
}

Span EllipseRows::Compute(std::int64_t j) const {
    using Wide = unsigned __int128;
    // Row 0 of a 4 x 4 box: v = -3, limit = 112, u = 2 passes, parity lowers it to 1, giving
    // columns 1..2.
    const std::int64_t v = 2 * j - (height_ - 1);
    const Wide w2 = Wide(width_) * Wide(width_);
    const Wide h2 = Wide(height_) * Wide(height_);
    const Wide limit = w2 * (h2 - Wide(v * v));
    auto inside = [&](std::int64_t u) { return Wide(u) * Wide(u) * h2 <= limit; };

    // One square root per row gives the edge to within a pixel; the exact
    // test settles it.
    const long double ratio = static_cast<long double>(v) / static_cast<long double>(height_);
    auto u = static_cast<std::int64_t>(static_cast<long double>(width_) *
                                       std::sqrt(std::max(0.0L, 1.0L - ratio * ratio)));
    while (u > 0 && !inside(u)) --u;
    while (inside(u + 1)) ++u;
    // Centres sit at u of the same parity as width - 1.
    if ((u - (width_ - 1)) % 2 != 0) --u;
    // With an even width, u = 0 becomes -1: no centre is inside.
    if (u < 0) return {};
    return {(width_ - 1 - u) / 2, (width_ - 1 + u) / 2};
}

}  // namespace orvandel
