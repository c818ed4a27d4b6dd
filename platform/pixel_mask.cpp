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
}

void PlacementMask::Merge(const PlacementMask& other) {
    for (std::int64_t y = 0; y < bits_.Height(); ++y) bits_.OrRow(y, other.bits_, y);
    empty_ = empty_ && other.empty_;
}

namespace {

// Word w of a row moved by shift pixels (right when positive), |shift| < 64,
// from the word and its two neighbours: a funnel shift of a word pair.
using WordPair = unsigned __int128;

std::uint64_t MovedRight(WordPair hereAndBefore, std::int64_t shift) {
    return static_cast<std::uint64_t>((hereAndBefore << shift) >> 64);
}

std::uint64_t MovedLeft(WordPair afterAndHere, std::int64_t shift) {
    return static_cast<std::uint64_t>(afterAndHere >> shift);
}

// How one span's spread row is made: from the spread row of a span it
// contains, if any, with the shifts that span lacks. The rows of an
// ellipse are nested, so a dot's two spans take five shifts, not eight.
struct SpreadPlan {
    std::int64_t Inner;  // the contained span, or -1
    bool Unmoved;        // the shift 0
    std::vector<std::int64_t> Right;  // the shifts right, as positive numbers
    std::vector<std::int64_t> Left;   // the shifts left, as positive numbers
};

std::vector<SpreadPlan> PlanSpreads(std::span<const ShapeRow> spans, std::int64_t margin) {
    std::vector<std::size_t> order(spans.size());
    for (std::size_t s = 0; s < spans.size(); ++s) order[s] = s;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return spans[a].Last - spans[a].First < spans[b].Last - spans[b].First;
    });
    std::vector<SpreadPlan> plans(spans.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ShapeRow& span = spans[order[i]];
        SpreadPlan plan{-1, false, {}, {}};
        if (i > 0) {
            const ShapeRow& inner = spans[order[i - 1]];
            if (span.First <= inner.First && inner.Last <= span.Last) plan.Inner = static_cast<std::int64_t>(order[i - 1]);
        }
        for (std::int64_t k = span.First; k <= span.Last; ++k) {
            const bool inInner = plan.Inner >= 0 && spans[order[i - 1]].First <= k && k <= spans[order[i - 1]].Last;
            if (inInner) continue;
            const std::int64_t shift = k - margin;
            if (shift > 0) plan.Right.push_back(shift);
            if (shift < 0) plan.Left.push_back(-shift);
            if (shift == 0) plan.Unmoved = true;
        }
        plans[order[i]] = std::move(plan);
    }
    return plans;
}

}  // namespace

// Each row of points is spread across each distinct column span of the
// shape (a dot has two), and the spread rows are ORed into the surface rows
// that the shape's rows fall on. For shapes narrower than a word this goes a
// word at a time, each spread word built from three words of the row and
// ORed straight into the covered rows; words without points nearby are
// skipped, which is most of them for a colour of few dots.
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
    const bool wordWide = std::all_of(spans.begin(), spans.end(), [&](const ShapeRow& span) {
        return span.First > span.Last || (span.First - margin > -64 && span.Last - margin < 64);
    });
    if (wordWide) {
        const std::vector<SpreadPlan> plans = PlanSpreads(spans, margin);
        std::vector<std::size_t> narrowFirst(spans.size());
        for (std::size_t s = 0; s < spans.size(); ++s) narrowFirst[s] = s;
        std::sort(narrowFirst.begin(), narrowFirst.end(), [&](std::size_t a, std::size_t b) {
            return spans[a].Last - spans[a].First < spans[b].Last - spans[b].First;
        });
        std::vector<std::uint64_t> padded(static_cast<std::size_t>(placed.Words() + 2), 0);
        std::vector<std::uint64_t> spreadWords(spans.size());
        std::vector<std::uint64_t*> targets(shape.size());
        std::vector<std::size_t> spreadOfTarget(shape.size());
        for (std::int64_t placedY = 0; placedY < placed.Height(); ++placedY) {
            if (!placed.RowHasAny(placedY)) continue;
            const std::uint64_t* row = placed.RowBits(placedY);
            std::copy(row, row + placed.Words(), padded.begin() + 1);
            std::size_t targetCount = 0;
            for (std::int64_t j = 0; j < shapeHeight; ++j) {
                const std::int64_t y = placedY - margin + top + j;
                if (y < 0 || y >= covered.Height()) continue;
                targets[targetCount] = covered.RowBits(y);
                spreadOfTarget[targetCount] = spanOfRow[static_cast<std::size_t>(j)];
                ++targetCount;
            }
            for (std::int64_t w = 0; w < covered.Words(); ++w) {
                const std::uint64_t before = padded[static_cast<std::size_t>(w)];
                const std::uint64_t here = padded[static_cast<std::size_t>(w + 1)];
                const std::uint64_t after = padded[static_cast<std::size_t>(w + 2)];
                if ((before | here | after) == 0) continue;
                const WordPair hereAndBefore = (WordPair{here} << 64) | before;
                const WordPair afterAndHere = (WordPair{after} << 64) | here;
                for (const std::size_t s : narrowFirst) {
                    const SpreadPlan& plan = plans[s];
                    std::uint64_t word = plan.Inner >= 0 ? spreadWords[static_cast<std::size_t>(plan.Inner)] : 0;
                    if (plan.Unmoved) word |= here;
                    for (const std::int64_t shift : plan.Right) word |= MovedRight(hereAndBefore, shift);
                    for (const std::int64_t shift : plan.Left) word |= MovedLeft(afterAndHere, shift);
                    spreadWords[s] = word;
                }
                for (std::size_t t = 0; t < targetCount; ++t) targets[t][w] |= spreadWords[spreadOfTarget[t]];
            }
        }
        for (std::int64_t y = 0; y < covered.Height(); ++y) covered.ClearSpareBits(y);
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
