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

void PlacementMask::Clear() {
    bits_.Clear();
    empty_ = true;
    added_ = 0;
}

namespace {

// ORs n words, moved by d bits toward higher bit numbers (toward lower when
// negative, |d| < 64), into out; in[-1] and in[n] must be readable. Whole
// masks go through at once rather than row by row, so the loop is long
// enough to be worth the widest vectors the processor has: the choice is
// made once, as the program loads, and the default is plain x86-64.
__attribute__((target_clones("avx2", "default")))
void OrMovedWords(std::uint64_t* __restrict out, const std::uint64_t* __restrict in, std::int64_t n, std::int64_t d) {
    if (d == 0) {
        for (std::int64_t i = 0; i < n; ++i) out[i] |= in[i];
    } else if (d > 0) {
        for (std::int64_t i = 0; i < n; ++i) out[i] |= (in[i] << d) | (in[i - 1] >> (64 - d));
    } else {
        const std::int64_t r = -d;
        for (std::int64_t i = 0; i < n; ++i) out[i] |= (in[i] >> r) | (in[i + 1] << (64 - r));
    }
}

// The union for shapes whose spans reach less than a word from their
// points. The points are laid out as one long row of words, each row of the
// mask followed by a zero word: moved by less than a word, no row's bits
// reach another's, so each span spreads the whole mask in one pass. Spans
// nested one in the next (an ellipse's rows are) build on each other:
// spread narrow to wide, a span takes the spread of the one inside it and
// adds only the shifts that one lacks. Each shape row then ORs its span's
// spread in, moved down by whole rows.
void UniteBySpans(std::span<const ShapeRow> shape, std::int64_t top, const PlacementMask& points,
                  PixelMask& covered) {
    const PixelMask& placed = points.Bits();
    const std::int64_t margin = points.Margin();
    const std::int64_t stride = placed.Words() + 1;
    const std::int64_t count = placed.Height() * stride;
    // With a zero word before the first row and after the last, for the moves.
    std::vector<std::uint64_t> joined(static_cast<std::size_t>(count + 2), 0);
    for (std::int64_t y = 0; y < placed.Height(); ++y) {
        std::copy_n(placed.RowBits(y), placed.Words(), joined.data() + 1 + y * stride);
    }
    std::vector<ShapeRow> spans;
    for (const ShapeRow& row : shape) {
        const bool known = std::any_of(spans.begin(), spans.end(), [&](const ShapeRow& span) {
            return span.First == row.First && span.Last == row.Last;
        });
        if (row.First <= row.Last && !known) spans.push_back(row);
    }
    std::sort(spans.begin(), spans.end(),
              [](const ShapeRow& a, const ShapeRow& b) { return a.Last - a.First < b.Last - b.First; });
    std::vector<std::vector<std::uint64_t>> spread(spans.size(),
                                                   std::vector<std::uint64_t>(static_cast<std::size_t>(count), 0));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const ShapeRow& span = spans[i];
        const bool nested = i > 0 && spans[i - 1].First >= span.First && spans[i - 1].Last <= span.Last;
        if (nested) OrMovedWords(spread[i].data(), spread[i - 1].data(), count, 0);
        for (std::int64_t k = span.First; k <= span.Last; ++k) {
            if (nested && spans[i - 1].First <= k && k <= spans[i - 1].Last) continue;
            OrMovedWords(spread[i].data(), joined.data() + 1, count, k - margin);
        }
    }
    // The covered rows, in the same layout and storage.
    std::fill(joined.begin(), joined.end(), 0);
    std::uint64_t* rows = joined.data() + 1;
    for (std::size_t j = 0; j < shape.size(); ++j) {
        const ShapeRow& row = shape[j];
        const auto span = std::find_if(spans.begin(), spans.end(), [&](const ShapeRow& s) {
            return s.First == row.First && s.Last == row.Last;
        });
        if (span == spans.end()) continue;
        // Covered row y takes the spread of row y + down of the points.
        const std::int64_t down = margin - top - static_cast<std::int64_t>(j);
        const std::int64_t from = std::max<std::int64_t>(0, -down);
        const std::int64_t to = std::min(covered.Height(), placed.Height() - down);
        if (from >= to) continue;
        const std::uint64_t* spanSpread = spread[static_cast<std::size_t>(span - spans.begin())].data();
        OrMovedWords(rows + from * stride, spanSpread + (from + down) * stride, (to - from) * stride, 0);
    }
    for (std::int64_t y = 0; y < covered.Height(); ++y) {
        std::copy_n(rows + y * stride, covered.Words(), covered.RowBits(y));
        covered.ClearSpareBits(y);
    }
}

}  // namespace

PixelMask UnionOfShapes(std::span<const ShapeRow> shape, std::int64_t top,
                        const PlacementMask& points) {
    PixelMask covered(points.SurfaceWidth(), points.SurfaceHeight());
    if (points.Empty() || covered.Width() == 0 || covered.Height() == 0) return covered;
    const PixelMask& placed = points.Bits();
    const std::int64_t margin = points.Margin();
    const bool wordWide = std::all_of(shape.begin(), shape.end(), [&](const ShapeRow& span) {
        return span.First > span.Last || (span.First - margin > -64 && span.Last - margin < 64);
    });
    if (wordWide) {
        UniteBySpans(shape, top, points, covered);
        return covered;
    }

    // Wider shapes: every row of points is spread across each span and ORed
    // into the rows its shape rows reach.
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
