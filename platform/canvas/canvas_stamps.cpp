// The canvas's batch primitives: shapes placed by the hundred thousand,
// painted or copied as the union of their pixels.
#include "platform/canvas/canvas.h"

#include <cstring>
#include <vector>

#include "platform/canvas/canvas_painting.h"
#include "platform/raster/pixel_mask.h"
#include "platform/raster/simd/set_bits.h"

namespace orvandel {

using canvas_painting::PaintedBox;

// Dots come by the hundred thousand and overlap many times over; as a union
// of bits each pixel is painted once. How the union is painted depends on
// how often the ellipses would cover the surface. Many times over, they
// merge into long runs, filled run by run. Less often, the union breaks
// into short runs, which PaintSetBits paints eight pixels at a time, faster
// than it finds them, where the processor has AVX2. (So few that they would cover less than a quarter of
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
            const PaintedColumns painted =
                PaintSetBits(rows[y], covered.RowBits(y), covered.Words(), covered.Width(), penRgb);
            if (painted.Last >= 0) box.Add(painted.First, painted.Last, y);
            continue;
        }
        std::uint32_t* row = rows[y];
        std::int64_t first = -1;
        std::int64_t last = -1;
        covered.ForEachRun(y, [&](std::int64_t from, std::int64_t count) {
            std::fill_n(row + from, count, penRgb);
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
