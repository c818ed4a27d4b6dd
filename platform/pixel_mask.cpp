#include "platform/pixel_mask.h"

#include <algorithm>

namespace orvandel {

PixelMask::PixelMask(std::int64_t width, std::int64_t height)
    : width_(std::max<std::int64_t>(width, 0)),
      height_(std::max<std::int64_t>(height, 0)),
      words_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(words_ * height_), 0) {}

void PixelMask::Clear() { std::fill(bits_.begin(), bits_.end(), 0); }

void PixelMask::ClipTo(std::int64_t width, std::int64_t height) {
    height_ = std::clamp<std::int64_t>(height, 0, height_);
    const std::int64_t keep = std::clamp<std::int64_t>(width, 0, width_);
    for (std::int64_t y = 0; y < height_; ++y) {
        std::uint64_t* row = Row(y);
        for (std::int64_t w = keep / 64; w < words_; ++w) {
            const std::int64_t bitsKept = std::clamp<std::int64_t>(keep - w * 64, 0, 64);
            row[w] &= bitsKept == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bitsKept) - 1;
        }
    }
}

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

PlacementMask::PlacementMask(std::int64_t width, std::int64_t height, std::int64_t margin)
    : surfaceWidth_(std::max<std::int64_t>(width, 0)),
      surfaceHeight_(std::max<std::int64_t>(height, 0)),
      margin_(std::max<std::int64_t>(margin, 0)),
      bits_(surfaceWidth_ + 2 * margin_, surfaceHeight_ + 2 * margin_) {}

void PlacementMask::Merge(const PlacementMask& other) {
    for (std::int64_t y = 0; y < bits_.Height(); ++y) bits_.OrRow(y, other.bits_, y);
    empty_ = empty_ && other.empty_;
}

// Each row of points is spread once across each distinct column span of the
// shape (a dot has two), and the spread rows are then ORed into the surface
// rows that the shape's rows fall on.
PixelMask UnionOfShapes(std::span<const ShapeRow> shape, std::int64_t top,
                        const PlacementMask& points) {
    PixelMask covered(points.SurfaceWidth(), points.SurfaceHeight());
    if (points.Empty() || covered.Width() == 0 || covered.Height() == 0) return covered;
    const PixelMask& placed = points.Bits();
    const std::int64_t margin = points.Margin();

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
    const auto shapeHeight = static_cast<std::int64_t>(shape.size());
    for (std::int64_t placedY = 0; placedY < placed.Height(); ++placedY) {
        if (!placed.RowHasAny(placedY)) continue;
        spread.Clear();
        for (std::size_t s = 0; s < spans.size(); ++s) {
            for (std::int64_t k = spans[s].First; k <= spans[s].Last; ++k) {
                spread.OrShifted(static_cast<std::int64_t>(s), placed, placedY, k - margin);
            }
        }
        for (std::int64_t j = 0; j < shapeHeight; ++j) {
            const std::int64_t y = placedY - margin + top + j;
            if (y < 0 || y >= covered.Height()) continue;
            covered.OrRow(y, spread, static_cast<std::int64_t>(spanOfRow[static_cast<std::size_t>(j)]));
        }
    }
    return covered;
}

}  // namespace orvandel
