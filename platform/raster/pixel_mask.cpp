// The pixel mask's rows and shifts, the placement mask of corners, and the
// union of one shape placed at every corner.
#include "platform/raster/pixel_mask.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/raster/simd/bit_spread.h"

namespace orvandel {

PixelMask::PixelMask(std::int64_t width, std::int64_t height)
    : width_(std::max<std::int64_t>(width, 0)),
      height_(std::max<std::int64_t>(height, 0)),
      words_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(kPad + words_ * height_ + kPad), 0) {}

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

void PlacementMask::Take(PlacementMask& other) {
    std::uint64_t* __restrict to = bits_.RowBits(0);
    std::uint64_t* __restrict from = other.bits_.RowBits(0);
    const std::int64_t words = bits_.Words() * bits_.Height();
    for (std::int64_t i = 0; i < words; ++i) {
        to[i] |= from[i];
        from[i] = 0;
    }
    empty_ = empty_ && other.empty_;
    added_ += other.added_;
    other.empty_ = true;
    other.added_ = 0;
}

namespace {

// The moves of one span: those toward higher bit numbers, those toward
// lower ones (both as bit counts 1..63), and whether it keeps the bits
// where they are.
struct SpanMoves {
    std::vector<int> Up;
    std::vector<int> Down;
    bool Stays = false;
};

// The moves that spread a point across columns first..last of its shape, the
// point standing margin bits into the row, less those of the span inside.
SpanMoves MovesOf(const ShapeRow& span, const ShapeRow* inside, std::int64_t margin) {
    SpanMoves moves;
    for (std::int64_t k = span.First; k <= span.Last; ++k) {
        if (inside != nullptr && inside->First <= k && k <= inside->Last) continue;
        const auto d = static_cast<int>(k - margin);
        if (d > 0) moves.Up.push_back(d);
        if (d < 0) moves.Down.push_back(-d);
        if (d == 0) moves.Stays = true;
    }
    return moves;
}

// Words laid out for the moves: a zero margin of pad words before and after
// count words, the count rounded up to whole steps of four.
class PaddedWords {
public:
    PaddedWords(std::int64_t count, std::int64_t pad)
        : pad_(pad), size_(pad + (count + 3) / 4 * 4 + pad + 4),
          words_(std::make_unique_for_overwrite<std::uint64_t[]>(static_cast<std::size_t>(size_))) {
        std::fill_n(words_.get(), pad_, 0);
        std::fill(words_.get() + pad_ + count, words_.get() + size_, 0);
    }
    std::uint64_t* Data() { return words_.get() + pad_; }

private:
    std::int64_t pad_;
    std::int64_t size_;
    std::unique_ptr<std::uint64_t[]> words_;
};

// The union for shapes whose spans reach less than a word from their
// points. The points are taken as one long row of words, so that each span
// spreads the whole mask in one pass. No row's bits may reach another's
// covered pixels: rows whose spare bits are enough for the farthest moves
// are taken as they lie, bits moved in from the next row landing among the
// spare bits to be cleared at the end; otherwise the rows are laid out
// anew, each followed by a zero word. Spans nested one in the next (an
// ellipse's rows are) build on each other: spread narrow to wide, a span
// takes the spread of the one inside it and adds only the moves that one
// lacks. Each covered row is then the OR of its shape rows' spreads, each
// taken the shape row's distance further down, in one more pass; the
// spreads carry zero rows enough before and after for every such distance.
void UniteBySpans(std::span<const ShapeRow> shape, std::int64_t top, const PlacementMask& points,
                  PixelMask& covered) {
    const PixelMask& placed = points.Bits();
    const std::int64_t margin = points.Margin();
    std::vector<ShapeRow> spans;
    std::int64_t farthestDown = 0;
    std::int64_t farthestUp = 0;
    for (const ShapeRow& row : shape) {
        const bool known = std::any_of(spans.begin(), spans.end(), [&](const ShapeRow& span) {
            return span.First == row.First && span.Last == row.Last;
        });
        if (row.First > row.Last || known) continue;
        spans.push_back(row);
        farthestDown = std::max(farthestDown, margin - row.First);
        farthestUp = std::max(farthestUp, row.Last - margin);
    }
    std::sort(spans.begin(), spans.end(),
              [](const ShapeRow& a, const ShapeRow& b) { return a.Last - a.First < b.Last - b.First; });
    // Moved down, a row's first bits land in the last word of the row above,
    // past the covered width; moved up, a row's spare bits, all clear, land
    // in the row below.
    const bool asLaid = covered.Words() == placed.Words() &&
                        farthestDown <= covered.Words() * 64 - covered.Width() &&
                        farthestUp <= placed.Words() * 64 - placed.Width();
    const std::int64_t stride = asLaid ? placed.Words() : placed.Words() + 1;
    const std::int64_t count = placed.Height() * stride;
    std::optional<PaddedWords> joined;
    static_assert(PixelMask::kPad >= 4, "the spreads read up to four words past the rows");
    const std::uint64_t* in = placed.RowBits(0);
    if (!asLaid) {
        joined.emplace(count, 4);
        for (std::int64_t y = 0; y < placed.Height(); ++y) {
            std::copy_n(placed.RowBits(y), placed.Words(), joined->Data() + y * stride);
            joined->Data()[y * stride + placed.Words()] = 0;
        }
        in = joined->Data();
    }
    // Covered row y takes the spread of row y + down of the points, with
    // down = margin - top - j for shape row j.
    const auto rows = static_cast<std::int64_t>(shape.size());
    const std::int64_t padRows =
        std::max<std::int64_t>({0, top - margin + rows, covered.Height() + margin - top - placed.Height()});
    std::vector<PaddedWords> spread;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const ShapeRow* inside = nullptr;
        if (i > 0 && spans[i - 1].First >= spans[i].First && spans[i - 1].Last <= spans[i].Last) inside = &spans[i - 1];
        spread.emplace_back(count, padRows * stride);
        const SpanMoves moves = MovesOf(spans[i], inside, margin);
        SpreadWords(spread[i].Data(), inside != nullptr ? spread[i - 1].Data() : nullptr, in, count,
                    {moves.Up, moves.Down, moves.Stays});
    }
    std::vector<const std::uint64_t*> sources;
    for (std::size_t j = 0; j < shape.size(); ++j) {
        const ShapeRow& row = shape[j];
        const auto span = std::find_if(spans.begin(), spans.end(), [&](const ShapeRow& s) {
            return s.First == row.First && s.Last == row.Last;
        });
        if (span == spans.end()) continue;
        const std::int64_t down = margin - top - static_cast<std::int64_t>(j);
        sources.push_back(spread[static_cast<std::size_t>(span - spans.begin())].Data() + down * stride);
    }
    if (asLaid) {
        OrOfWords(covered.RowBits(0), sources, covered.Height() * stride);
    } else {
        // The covered rows, in the same layout, in the storage of the points.
        std::uint64_t* out = joined->Data();
        OrOfWords(out, sources, covered.Height() * stride);
        for (std::int64_t y = 0; y < covered.Height(); ++y) {
            std::copy_n(out + y * stride, covered.Words(), covered.RowBits(y));
        }
    }
    for (std::int64_t y = 0; y < covered.Height(); ++y) covered.ClearSpareBits(y);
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
