// The rows of an ellipse decided in integers, and the outlined shape kept for
// the next dot.
#include "platform/raster/ellipse_raster.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

Span EllipseRow(std::int64_t width, std::int64_t height, std::int64_t j) {
    // Compute asks for rows just outside the inner box and relies on getting them empty.
    if (j < 0 || j >= height) return {};
    using Wide = unsigned __int128;
    const std::int64_t v = 2 * j - (height - 1);
    const Wide h2 = Wide(height) * Wide(height);
    // The test multiplied through by W^2 H^2; |v| stays below the height, so the unsigned
    // difference cannot wrap.
    const Wide limit = Wide(width) * Wide(width) * (h2 - Wide(v * v));
    auto inside = [&](std::int64_t u) { return Wide(u) * Wide(u) * h2 <= limit; };

    const long double ratio = static_cast<long double>(v) / static_cast<long double>(height);
    auto u = static_cast<std::int64_t>(static_cast<long double>(width) *
                                       std::sqrt(std::max(0.0L, 1.0L - ratio * ratio)));
    while (u > 0 && !inside(u)) --u;
    while (inside(u + 1)) ++u;
    // Centres sit at u of the same parity as width - 1.
    if ((u - (width - 1)) % 2 != 0) --u;
    if (u < 0) return {};
    // In a 4 x 4 box, row 0 has v = -3 and limit 112: u settles at 2, drops to 1 for parity and
    // gives columns 1..2.
    return {(width - 1 - u) / 2, (width - 1 + u) / 2};
}

void EllipseShape::Set(std::int64_t width, std::int64_t height, int penWidth) {
    if (width == width_ && height == height_ && penWidth == penWidth_) return;
    width_ = width;
    height_ = height;
    penWidth_ = penWidth;
    rows_.clear();
    const std::int64_t grow = (penWidth - 1) / 2;
    const std::int64_t outerHeight = height + 2 * grow;
    // Taller shapes leave rows_ empty, which makes Row compute each row on request.
    if (outerHeight > kMaxCachedRows) return;
    rows_.reserve(static_cast<std::size_t>(outerHeight));
    for (std::int64_t j = 0; j < outerHeight; ++j) rows_.push_back(Compute(j));
}

EllipseShapeRow EllipseShape::Row(std::int64_t j) const {
    // Kept rows are indexed unchecked, so j must lie in 0..OuterHeight() - 1.
    if (!rows_.empty()) return rows_[static_cast<std::size_t>(j)];
    return Compute(j);
}

EllipseShapeRow EllipseShape::Compute(std::int64_t j) const {
    const std::int64_t grow = (penWidth_ - 1) / 2;
    // A pen of 4 grows the box by 1 and shrinks it by 2 on each side.
    const std::int64_t shrink = penWidth_ - 1 - grow;
    const Span outer = EllipseRow(width_ + 2 * grow, height_ + 2 * grow, j);

    // The shrunk box starts penWidth - 1 columns and rows into the grown one.
    const std::int64_t offset = penWidth_ - 1;
    const std::int64_t innerWidth = width_ - 2 * shrink;
    const std::int64_t innerHeight = height_ - 2 * shrink;
    if (innerWidth <= 0 || innerHeight <= 0) return {outer, {}};
    const std::int64_t i = j - offset;
    const Span here = EllipseRow(innerWidth, innerHeight, i);
    const Span above = EllipseRow(innerWidth, innerHeight, i - 1);
    const Span below = EllipseRow(innerWidth, innerHeight, i + 1);
    // A pixel is interior only if its four neighbours also lie in the inner ellipse, so even a pen
    // of 1 keeps a closed outline. In a 4 x 4 box, row 1 spans 0..3 and the row above 1..2,
    // leaving interior 1..2. An empty neighbour row, 0..-1, empties the interior.
    const Span interior{std::max({here.First + 1, above.First, below.First}) + offset,
                        std::min({here.Last - 1, above.Last, below.Last}) + offset};
    return {outer, interior};
}

}  // namespace orvandel
