// Masks of one bit a pixel, in which many overlapping shapes become one union
// before anything is painted.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "base/point.h"
#include "base/rect.h"

namespace orvandel {

// One bit per pixel of a width x height area, row by row. Shapes stamped by
// the hundred thousand become a union of bits first, so that each pixel of
// the union is painted or copied once however often the shapes overlap.
class PixelMask {
public:
    PixelMask(std::int64_t width, std::int64_t height);

    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }
    // The caller keeps (x, y) inside the area.
    void Set(std::int64_t x, std::int64_t y) {
        const auto column = static_cast<std::uint64_t>(x);
        Row(y)[column >> 6] |= std::uint64_t{1} << (column & 63);
    }
    bool RowHasAny(std::int64_t y) const;
    void Clear();
    // Drops every pixel at or beyond column width or row height.
    void ClipTo(std::int64_t width, std::int64_t height);

    // Row y as 64-bit words, pixel x at bit x % 64 of word x / 64; bits at
    // and beyond the width stay clear.
    std::int64_t Words() const { return words_; }
    std::uint64_t* RowBits(std::int64_t y) { return Row(y); }
    const std::uint64_t* RowBits(std::int64_t y) const { return Row(y); }
    void ClearSpareBits(std::int64_t y);
    // The rows end to end lie between kPad zero words before and after,
    // for passes over the whole mask that read a few words past either end.
    static constexpr std::int64_t kPad = 4;

    // ORs row sourceY of a mask of the same width into row y.
    void OrRow(std::int64_t y, const PixelMask& source, std::int64_t sourceY) {
        std::uint64_t* to = Row(y);
        const std::uint64_t* from = source.Row(sourceY);
        for (std::int64_t w = 0; w < words_; ++w) to[w] |= from[w];
    }

    // ORs row sourceY of source, moved right by shift pixels (left when
    // negative), into row y; bits moved past either edge drop out.
    void OrShifted(std::int64_t y, const PixelMask& source, std::int64_t sourceY, std::int64_t shift);

    // Calls run(first, count) for each run of set pixels of row y, left to
    // right. Runs are found a word at a time by counting bits, so a long run
    // costs no more than a short one.
    template <typename Run>
    void ForEachRun(std::int64_t y, Run&& run) const {
        const std::uint64_t* row = Row(y);
        std::int64_t open = -1;  // where a run that reached the last word's top began
        for (std::int64_t w = 0; w < words_; ++w) {
            std::uint64_t bits = row[w];
            const std::int64_t base = w * 64;
            if (open >= 0) {
                if (bits == ~std::uint64_t{0}) continue;
                const int ones = std::countr_one(bits);
                run(open, base + ones - open);
                open = -1;
                bits &= ~std::uint64_t{0} << ones;  // ones < 64 here
            }
            while (bits != 0) {
                const int first = std::countr_zero(bits);
                const int ones = std::countr_one(bits >> first);
                if (first + ones == 64) {
                    open = base + first;
                    break;
                }
                run(base + first, std::int64_t{ones});
                bits &= ~std::uint64_t{0} << (first + ones);
            }
        }
        if (open >= 0) run(open, words_ * 64 - open);
    }

private:
    std::uint64_t* Row(std::int64_t y) { return bits_.data() + kPad + y * words_; }
    const std::uint64_t* Row(std::int64_t y) const { return bits_.data() + kPad + y * words_; }

    std::int64_t width_;
    std::int64_t height_;
    std::int64_t words_;
    std::vector<std::uint64_t> bits_;
};

// One row of a shape: the columns it covers, relative to the point it is
// placed at; First > Last for an empty row.
struct ShapeRow {
    std::int64_t First;
    std::int64_t Last;
};

// The points at which many equal shapes are placed on a width x height
// surface, a bit each. Points up to margin outside the surface are kept, so
// a shape reaching no more than margin pixels from its point still touches
// the surface from there; points farther out are left out.
class PlacementMask {
public:
    PlacementMask(std::int64_t width, std::int64_t height, std::int64_t margin);

    void Add(const TPoint& point) {
        // Unsigned, a point left of or above the kept area wraps to a huge
        // value and fails the same test as one past the far edge.
        const auto x = static_cast<std::uint64_t>(std::int64_t{point.X} + margin_);
        const auto y = static_cast<std::uint64_t>(std::int64_t{point.Y} + margin_);
        if (x >= static_cast<std::uint64_t>(bits_.Width()) ||
            y >= static_cast<std::uint64_t>(bits_.Height())) {
            return;
        }
        bits_.Set(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
        empty_ = false;
        ++added_;
    }
    // Add for each point in turn, with the mask's layout read once.
    void Add(std::span<const TPoint> points);

    // For callers that work points out by the hundred thousand: a point as
    // its bit number, (y + margin) * RowPitch() + x + margin, added with
    // no test. Every number must belong to a point the mask keeps, that is
    // one within Kept().
    std::int64_t RowPitch() const { return bits_.Words() * 64; }
    TRect Kept() const;
    void AddBitNumbers(std::span<const std::uint32_t> numbers);
    // Adds the points of another mask over the same surface and margin and
    // leaves that one with none, in one pass over both.
    void Take(PlacementMask& other);

    std::int64_t SurfaceWidth() const { return surfaceWidth_; }
    std::int64_t SurfaceHeight() const { return surfaceHeight_; }
    std::int64_t Margin() const { return margin_; }
    bool Empty() const { return empty_; }
    // How many points were added, each point as often as it was added: at
    // least as many as the mask holds.
    std::int64_t Added() const { return added_; }
    // The points over the kept area, (0, 0) standing for (-margin, -margin).
    const PixelMask& Bits() const { return bits_; }

private:
    std::int64_t surfaceWidth_;
    std::int64_t surfaceHeight_;
    std::int64_t margin_;
    PixelMask bits_;
    bool empty_ = true;
    std::int64_t added_ = 0;
};

// The pixels of the surface covered by the shape placed at each point: row j
// of the shape lies top + j rows below the point.
PixelMask UnionOfShapes(std::span<const ShapeRow> shape, std::int64_t top,
                        const PlacementMask& points);

}  // namespace orvandel
