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
    ClearSpareBits(y);
}

void PixelMask::ClearSpareBits(std::int64_t y) {
    const std::int64_t spare = words_ * 64 - width_;
    if (spare > 0 && words_ > 0) Row(y)[words_ - 1] &= ~std::uint64_t{0} >> spare;
}

PlacementMask::PlacementMask(std::int64_t width, std::int64_t height, std::int64_t margin)
    : surfaceWidth_(std::max<std::int64_t>(width, 0)),
      surfaceHeight_(std::max<std::int64_t>(height, 0)),
      margin_(std::max<std::int64_t>(margin, 0)),
      bits_(surfaceWidth_ + 2 * margin_, surfaceHeight_ + 2 * margin_) {}

void PlacementMask::Add(std::span<const TPoint> points) {
    const auto width = static_cast<std::uint64_t>(bits_.Width());
    const auto height = static_cast<std::uint64_t>(bits_.Height());
    const std::int64_t words = bits_.Words();
    std::uint64_t* base = bits_.RowBits(0);
    bool added = false;
    for (const TPoint& point : points) {
        const auto x = static_cast<std::uint64_t>(std::int64_t{point.X} + margin_);
        const auto y = static_cast<std::uint64_t>(std::int64_t{point.Y} + margin_);
        if (x >= width || y >= height) continue;
        base[static_cast<std::int64_t>(y) * words + static_cast<std::int64_t>(x >> 6)] |= std::uint64_t{1} << (x & 63);
        added = true;
        ++added_;
    }
    empty_ = empty_ && !added;
}

TRect PlacementMask::Kept() const {
    return {static_cast<std::int32_t>(-margin_), static_cast<std::int32_t>(-margin_),
            static_cast<std::int32_t>(bits_.Width() - margin_), static_cast<std::int32_t>(bits_.Height() - margin_)};
}

void PlacementMask::AddBitNumbers(std::span<const std::uint32_t> numbers) {
    if (numbers.empty()) return;
    std::uint64_t* base = bits_.RowBits(0);
    for (const std::uint32_t number : numbers) base[number >> 6] |= std::uint64_t{1} << (number & 63);
    empty_ = false;
    added_ += static_cast<std::int64_t>(numbers.size());
}

void PlacementMask::Merge(const PlacementMask& other) {
    for (std::int64_t y = 0; y < bits_.Height(); ++y) bits_.OrRow(y, other.bits_, y);
    empty_ = empty_ && other.empty_;
    added_ += other.added_;
}

namespace {

// A row of words with a zero word on either side, so that a row moved by
// less than a word reads its neighbours without a test at either end.
class PaddedRow {
public:
    explicit PaddedRow(std::int64_t words) : words_(static_cast<std::size_t>(words + 2), 0) {}
    std::uint64_t* Words() { return words_.data() + 1; }
    void Clear() { std::fill(words_.begin(), words_.end(), 0); }

private:
    std::vector<std::uint64_t> words_;
};

// ORs the first `words` words of a padded row, moved by shift pixels
// (|shift| < 64, right when positive), into to. Every word takes the same
// two shifts, so the loop vectorises.
void OrMoved(std::uint64_t* to, const std::uint64_t* row, std::int64_t words, std::int64_t shift) {
    if (shift == 0) {
        for (std::int64_t w = 0; w < words; ++w) to[w] |= row[w];
    } else if (shift > 0) {
        for (std::int64_t w = 0; w < words; ++w) to[w] |= (row[w] << shift) | (row[w - 1] >> (64 - shift));
    } else {
        const std::int64_t r = -shift;
        for (std::int64_t w = 0; w < words; ++w) to[w] |= (row[w] >> r) | (row[w + 1] << (64 - r));
    }
}

}  // namespace

// Row by row of the surface: the rows of points that a span of the shape
// reaches from are ORed together first and the result spread across the
// span once, rather than every row of points being spread for every shape
// row. Spans nested one in the next (an ellipse's rows are) share their
// inner shifts: with spans sorted wide to narrow, a shift belongs to every
// span up to the narrowest that holds it, so the rows of all of those are
// spread by it together. A dot's two spans take five shifts, not eight.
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
    const auto shapeHeight = static_cast<std::int64_t>(shape.size());
    std::vector<std::size_t> wideFirst(spans.size());
    for (std::size_t s = 0; s < spans.size(); ++s) wideFirst[s] = s;
    std::sort(wideFirst.begin(), wideFirst.end(), [&](std::size_t a, std::size_t b) {
        return spans[a].Last - spans[a].First > spans[b].Last - spans[b].First;
    });
    const bool nested = [&] {
        for (std::size_t i = 1; i < wideFirst.size(); ++i) {
            const ShapeRow& outer = spans[wideFirst[i - 1]];
            const ShapeRow& inner = spans[wideFirst[i]];
            if (inner.First <= inner.Last && (inner.First < outer.First || inner.Last > outer.Last)) return false;
        }
        return true;
    }();
    const bool wordWide = std::all_of(spans.begin(), spans.end(), [&](const ShapeRow& span) {
        return span.First > span.Last || (span.First - margin > -64 && span.Last - margin < 64);
    });
    if (wordWide && nested) {
        // The shifts of each span that the next narrower one lacks.
        std::vector<std::vector<std::int64_t>> ownShifts(wideFirst.size());
        for (std::size_t i = 0; i < wideFirst.size(); ++i) {
            const ShapeRow& span = spans[wideFirst[i]];
            const ShapeRow* inner = i + 1 < wideFirst.size() ? &spans[wideFirst[i + 1]] : nullptr;
            for (std::int64_t k = span.First; k <= span.Last; ++k) {
                if (inner != nullptr && inner->First <= k && k <= inner->Last) continue;
                ownShifts[i].push_back(k - margin);
            }
        }
        std::vector<bool> rowHasAny(static_cast<std::size_t>(placed.Height()));
        for (std::int64_t y = 0; y < placed.Height(); ++y) rowHasAny[static_cast<std::size_t>(y)] = placed.RowHasAny(y);
        // The rows of points are as wide as the surface and its margins, the
        // covered rows only as the surface.
        const std::int64_t words = placed.Words();
        const std::int64_t coveredWords = covered.Words();
        std::vector<PaddedRow> gathered(spans.size(), PaddedRow(words));
        std::vector<bool> gatheredAny(spans.size());
        PaddedRow spreading(words);
        for (std::int64_t y = 0; y < covered.Height(); ++y) {
            bool any = false;
            for (std::size_t s = 0; s < spans.size(); ++s) {
                if (gatheredAny[s]) gathered[s].Clear();
                gatheredAny[s] = false;
            }
            for (std::int64_t j = 0; j < shapeHeight; ++j) {
                const std::int64_t placedY = y + margin - top - j;
                if (placedY < 0 || placedY >= placed.Height() || !rowHasAny[static_cast<std::size_t>(placedY)]) continue;
                const std::size_t s = spanOfRow[static_cast<std::size_t>(j)];
                std::uint64_t* to = gathered[s].Words();
                const std::uint64_t* from = placed.RowBits(placedY);
                for (std::int64_t w = 0; w < words; ++w) to[w] |= from[w];
                gatheredAny[s] = true;
                any = true;
            }
            if (!any) continue;
            std::uint64_t* target = covered.RowBits(y);
            bool spreadAny = false;
            for (std::size_t i = 0; i < wideFirst.size(); ++i) {
                const std::size_t s = wideFirst[i];
                if (gatheredAny[s]) {
                    const std::uint64_t* from = gathered[s].Words();
                    std::uint64_t* to = spreading.Words();
                    for (std::int64_t w = 0; w < words; ++w) to[w] |= from[w];
                    spreadAny = true;
                }
                if (!spreadAny) continue;
                for (const std::int64_t shift : ownShifts[i]) OrMoved(target, spreading.Words(), coveredWords, shift);
            }
            if (spreadAny) spreading.Clear();
            covered.ClearSpareBits(y);
        }
        return covered;
    }

    PixelMask spread(covered.Width(), static_cast<std::int64_t>(spans.size()));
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
