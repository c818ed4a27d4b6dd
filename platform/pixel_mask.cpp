#include "platform/pixel_mask.h"

#include <algorithm>

namespace orvandel {

PixelMask::PixelMask(std::int64_t width, std::int64_t height)
    : width_(std::max<std::int64_t>(width, 0)),
      height_(std::max<std::int64_t>(height, 0)),
      words_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(words_ * height_), 0) {}

void PixelMask::Clear() { std::fill(bits_.begin(), bits_.end(), 0); }

void PixelMask::OrRow(std::int64_t y, const PixelMask& source, std::int64_t sourceY) {
    std::uint64_t* to = Row(y);
    const std::uint64_t* from = source.Row(sourceY);
    const std::int64_t words = std::min(words_, source.words_);
    for (std::int64_t w = 0; w < words; ++w) to[w] |= from[w];
}

bool PixelMask::RowHasAny(std::int64_t y) const {
    const std::uint64_t* row = Row(y);
    return std::any_of(row, row + words_, [](std::uint64_t word) { return word != 0; });
}

void PixelMask::OrShifted(std::int64_t y, const PixelMask& source, std::int64_t sourceY,
                          std::int64_t shift) {
    std::uint64_t* to = Row(y);
    const std::uint64_t* from = source.Row(sourceY);
    // Destination word w takes source words w - q (moved up by r bits) and
    // w - q - 1 (its top r bits), where shift = 64 q + r with 0 <= r < 64.
    const std::int64_t q = shift >= 0 ? shift / 64 : -((63 - shift) / 64);
    const int r = static_cast<int>(shift - q * 64);
    const std::int64_t first = std::max<std::int64_t>(0, q);
    const std::int64_t last = std::min(words_ - 1, source.words_ + q);
    for (std::int64_t w = first; w <= last; ++w) {
        const std::int64_t s = w - q;
        const std::uint64_t here = s < source.words_ ? from[s] : 0;
        if (r == 0) {
            to[w] |= here;
        } else {
            const std::uint64_t below = s >= 1 ? from[s - 1] : 0;
            to[w] |= (here << r) | (below >> (64 - r));
        }
    }
    const std::int64_t spare = words_ * 64 - width_;
    if (spare > 0 && words_ > 0) to[words_ - 1] &= ~std::uint64_t{0} >> spare;
}

// The corners are collected in an area widened by the shape's size above and
// to the left, since a shape whose corner lies there still reaches in. Each
// row of corners is spread once across each distinct column span of the
// shape (a dot has two), and the spread rows are then ORed into the rows of
// the area the shape's rows fall on.
PixelMask UnionOfShapes(std::int64_t width, std::int64_t height, std::span<const ShapeRow> shape,
                        std::span<const TPoint> corners, std::int64_t shift) {
    PixelMask covered(width, height);
    std::int64_t shapeWidth = 0;
    for (const ShapeRow& row : shape) shapeWidth = std::max(shapeWidth, row.Last + 1);
    const auto shapeHeight = static_cast<std::int64_t>(shape.size());
    if (shapeWidth == 0 || covered.Width() == 0 || covered.Height() == 0) return covered;

    const std::int64_t offsetX = shapeWidth - 1;
    const std::int64_t offsetY = shapeHeight - 1;
    PixelMask placed(covered.Width() + offsetX, covered.Height() + offsetY);
    bool any = false;
    const auto placedWidth = static_cast<std::uint64_t>(placed.Width());
    const auto placedHeight = static_cast<std::uint64_t>(placed.Height());
    for (const TPoint& corner : corners) {
        // Unsigned, a corner left of or above the area wraps to a huge value
        // and fails the same test as one past the far edge.
        const auto x = static_cast<std::uint64_t>(std::int64_t{corner.X} + shift + offsetX);
        const auto y = static_cast<std::uint64_t>(std::int64_t{corner.Y} + shift + offsetY);
        if (x >= placedWidth || y >= placedHeight) continue;
        placed.Set(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
        any = true;
    }
    if (!any) return covered;

    std::vector<ShapeRow> spans;
    std::vector<std::size_t> spanOfRow;
    for (const ShapeRow& row : shape) {
        auto same = std::find_if(spans.begin(), spans.end(), [&](const ShapeRow& span) {
            return span.First == row.First && span.Last == row.Last;
        });
        if (same == spans.end()) same = spans.insert(spans.end(), row);
        spanOfRow.push_back(static_cast<std::size_t>(same - spans.begin()));
    }
    PixelMask spread(covered.Width(), static_cast<std::int64_t>(spans.size()));
    for (std::int64_t sourceY = 0; sourceY < placed.Height(); ++sourceY) {
        if (!placed.RowHasAny(sourceY)) continue;
        spread.Clear();
        for (std::size_t s = 0; s < spans.size(); ++s) {
            for (std::int64_t k = spans[s].First; k <= spans[s].Last; ++k) {
                spread.OrShifted(static_cast<std::int64_t>(s), placed, sourceY, k - offsetX);
            }
        }
        for (std::int64_t j = 0; j < shapeHeight; ++j) {
            const std::int64_t y = sourceY - offsetY + j;
            if (y < 0 || y >= covered.Height()) continue;
            covered.OrRow(y, spread, static_cast<std::int64_t>(spanOfRow[static_cast<std::size_t>(j)]));
        }
    }
    return covered;
}

}  // namespace orvandel
