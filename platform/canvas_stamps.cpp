// The canvas's batch primitives: shapes placed by the hundred thousand,
// painted or copied as the union of their pixels.
#include "platform/canvas.h"

#include <bit>
#include <cstring>
#include <vector>

#include "platform/canvas_raster.h"
#include "platform/pixel_mask.h"

namespace orvandel {

using canvas_raster::FillPixels;
using canvas_raster::PaintedBox;

namespace {

// Eight pixels, and the shift that moves the bit of each within a byte of
// a row's bits to the sign of its lane.
using EightPixels = std::uint32_t __attribute__((vector_size(32)));
using EightLanes = std::int32_t __attribute__((vector_size(32)));
constexpr EightLanes kBitToSign = {31, 30, 29, 28, 27, 26, 25, 24};

// Sets the pixels of row y, width pixels long, whose bits are set; bits at
// and beyond the width must be clear. Words of scattered short runs are
// painted eight pixels at a time, each pixel kept or replaced as its bit,
// shifted to its lane's sign, selects, with no branch on the run lengths:
// with AVX2 (chosen once, as the program loads) that is a shift and a blend
// for all eight, without it a conditional move a pixel. Only whole groups
// of eight inside the row take that way; the pixels past the last are set
// one by one.
__attribute__((target_clones("avx2", "default")))
void PaintBits(std::uint32_t* row, const std::uint64_t* bits, std::int64_t words, std::int64_t width,
               std::int64_t y, std::uint32_t rgb, PaintedBox& painted) {
    const EightPixels colour = EightPixels{} + rgb;
    std::int64_t first = -1;
    std::int64_t last = -1;
    for (std::int64_t w = 0; w < words; ++w) {
        const std::uint64_t word = bits[w];
        if (word == 0) continue;
        const std::int64_t base = w * 64;
        if (first < 0) first = base + std::countr_zero(word);
        last = base + 63 - std::countl_zero(word);
        if (word == ~std::uint64_t{0} && base + 64 <= width) {
            FillPixels(row + base, 64, rgb);
            continue;
        }
        const std::int64_t groups = std::min<std::int64_t>(8, (width - base) / 8);
        for (std::int64_t q = 0; q < groups; ++q) {
            const auto byte = static_cast<std::int32_t>((word >> (8 * q)) & 255);
            const EightLanes signs = (EightLanes{} + byte) << kBitToSign;
            EightPixels pixels;
            std::memcpy(&pixels, row + base + 8 * q, sizeof pixels);
            pixels = signs < 0 ? colour : pixels;
            std::memcpy(row + base + 8 * q, &pixels, sizeof pixels);
        }
        for (std::int64_t x = base + 8 * groups; x < std::min(base + 64, width); ++x) {
            if ((word >> (x - base)) & 1) row[x] = rgb;
        }
    }
    if (last >= 0) painted.Add(first, last, y);
}

}  // namespace

// Dots come by the hundred thousand and overlap many times over; as a union
// of bits each pixel is painted once. How the union is painted depends on
// how often the ellipses would cover the surface. Many times over, they
// merge into long runs, filled run by run. Less often, the union breaks
// into short runs that are cheaper painted eight pixels at a time than
// found one by one. (So few that they would cover less than a quarter of
// the surface are cheaper drawn with Ellipses from their list: the union
// costs passes over every row of the mask whatever it holds.)
void TCanvas::StampEllipses(int width, int height, const PlacementMask& topLefts) {
    const std::optional<std::int64_t> grown = SetBatchEllipse(width, height, topLefts.Empty());
    if (!grown) return;
    const std::int64_t grow = *grown;
    const std::uint32_t penRgb = ToQRgb(Pen.Color);
    const Rows rows(*pixels_);
    const std::int64_t area = std::int64_t{Width()} * Height();
    const std::int64_t coverage = topLefts.Added() * ellipse_.OuterWidth() * ellipse_.OuterHeight();
    std::vector<ShapeRow> shape;
    for (std::int64_t j = 0; j < ellipse_.OuterHeight(); ++j) {
        const Span outer = ellipse_.Row(j).Outer;
        shape.push_back({outer.First - grow, outer.Last - grow});
    }
    PixelMask covered = UnionOfShapes(shape, -grow, topLefts);
    covered.ClipTo(Width(), Height());
    PaintedBox box;
    for (std::int64_t y = 0; y < covered.Height(); ++y) {
        if (coverage < 4 * area) {
            PaintBits(rows[y], covered.RowBits(y), covered.Words(), covered.Width(), y, penRgb, box);
            continue;
        }
        std::uint32_t* row = rows[y];
        std::int64_t first = -1;
        std::int64_t last = -1;
        covered.ForEachRun(y, [&](std::int64_t from, std::int64_t count) {
            FillPixels(row + from, count, penRgb);
            if (first < 0) first = from;
            last = from + count - 1;
        });
        if (last >= 0) box.Add(first, last, y);
    }
    Damage(box.Rect());
}

void TCanvas::CopyBoxes(const TCanvas& source, int width, int height,
                        const PlacementMask& topLefts) {
    if (width <= 0 || height <= 0 || topLefts.Empty()) return;
    const std::vector<ShapeRow> box(static_cast<std::size_t>(height), ShapeRow{0, width - 1});
    PixelMask covered = UnionOfShapes(box, 0, topLefts);
    covered.ClipTo(std::min(Width(), source.Width()), std::min(Height(), source.Height()));
    const Rows to(*pixels_);
    const ConstRows from(*source.pixels_);
    for (std::int64_t y = 0; y < covered.Height(); ++y) {
        std::uint32_t* target = to[y];
        const std::uint32_t* origin = from[y];
        std::int64_t first = -1;
        std::int64_t end = -1;
        covered.ForEachRun(y, [&](std::int64_t at, std::int64_t count) {
            std::memmove(target + at, origin + at, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
            if (first < 0) first = at;
            end = at + count;
        });
        if (end >= 0) {
            Damage({static_cast<std::int32_t>(first), static_cast<std::int32_t>(y),
                    static_cast<std::int32_t>(end), static_cast<std::int32_t>(y + 1)});
        }
    }
}

}  // namespace orvandel
