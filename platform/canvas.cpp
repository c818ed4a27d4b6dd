#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <emmintrin.h>

#include "platform/bitmap.h"
#include "platform/line_raster.h"
#include "platform/pixel_mask.h"
#include "platform/range_error.h"
#include "platform/scanline.h"
#include "platform/thin_line.h"

namespace orvandel {

namespace {

constexpr int kMaxPenWidth = 5;

void CheckPenWidth(int width) {
    if (width < 1 || width > kMaxPenWidth)
        throw RangeError("pen width " + std::to_string(width) + " is outside 1.." +
                         std::to_string(kMaxPenWidth));
}

// The bounding box of what a primitive painted, reported once at its end.
class PaintedBox {
public:
    void Add(std::int64_t first, std::int64_t last, std::int64_t y) {
        left_ = std::min(left_, first);
        right_ = std::max(right_, last);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    TRect Rect() const {
        if (left_ > right_) return {};
        return {static_cast<std::int32_t>(left_), static_cast<std::int32_t>(top_),
                static_cast<std::int32_t>(right_ + 1), static_cast<std::int32_t>(bottom_ + 1)};
    }

private:
    std::int64_t left_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t top_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t right_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom_ = std::numeric_limits<std::int64_t>::min();
};

// Paints the part of span that lies in row y of a surface `width` wide.
void PaintSpan(const Rows& rows, std::int64_t width, std::int64_t y, Span span, std::uint32_t rgb,
               PaintedBox& painted) {
    const std::int64_t first = std::max<std::int64_t>(span.First, 0);
    const std::int64_t last = std::min(span.Last, width - 1);
    if (first > last) return;
    std::uint32_t* row = rows[y];
    std::fill(row + first, row + last + 1, rgb);
    painted.Add(first, last, y);
}

// Sets count pixels from p on. Runs of marker pixels are mostly a few pixels
// long, so they are filled with 16-byte stores, the last one overlapping
// the one before it, rather than with a loop of a library call.
void FillPixels(std::uint32_t* p, std::int64_t count, std::uint32_t rgb) {
    if (count < 4) {
        for (std::int64_t i = 0; i < count; ++i) p[i] = rgb;
        return;
    }
    const std::uint32_t four[4] = {rgb, rgb, rgb, rgb};
    for (std::int64_t i = 0; i + 4 <= count; i += 4) std::memcpy(p + i, four, sizeof four);
    std::memcpy(p + count - 4, four, sizeof four);
}

// A 16-byte mask of the pixels whose bits are set in a nibble.
constexpr std::array<std::array<std::uint32_t, 4>, 16> kNibblePixels = [] {
    std::array<std::array<std::uint32_t, 4>, 16> masks{};
    for (std::size_t nibble = 0; nibble < 16; ++nibble) {
        for (std::size_t k = 0; k < 4; ++k) masks[nibble][k] = (nibble >> k) & 1 ? ~std::uint32_t{0} : 0;
    }
    return masks;
}();

// Sets the pixels of row y, width pixels long, whose bits are set; bits at
// and beyond the width must be clear. Words of scattered short runs are
// painted four pixels at a time, each pixel kept or replaced by its bit's
// mask, with no branch on the run lengths. Only whole groups of four inside
// the row take that way; the pixels past the last are set one by one.
void PaintBits(std::uint32_t* row, const std::uint64_t* bits, std::int64_t words, std::int64_t width,
               std::int64_t y, std::uint32_t rgb, PaintedBox& painted) {
    const __m128i colour = _mm_set1_epi32(static_cast<int>(rgb));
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
        const std::int64_t groups = std::min<std::int64_t>(16, (width - base) / 4);
        for (std::int64_t q = 0; q < groups; ++q) {
            const auto nibble = static_cast<std::size_t>((word >> (4 * q)) & 15);
            const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kNibblePixels[nibble].data()));
            auto* at = reinterpret_cast<__m128i*>(row + base + 4 * q);
            _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(keep, _mm_loadu_si128(at)), _mm_and_si128(keep, colour)));
        }
        for (std::int64_t x = base + 4 * groups; x < std::min(base + 64, width); ++x) {
            if ((word >> (x - base)) & 1) row[x] = rgb;
        }
    }
    if (last >= 0) painted.Add(first, last, y);
}

Span Shifted(Span span, std::int64_t offset) { return {span.First + offset, span.Last + offset}; }

}  // namespace

void TCanvas::Damage(const TRect& r) {
    if (!r.IsEmpty() && damageListener_) damageListener_(r);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

namespace {

// A line whose every brush lies in the surface, such as a user's line being
// dragged: each step stores its brush's pixels through offsets worked out
// once, with no clipping. A brush spans every row and column of its square
// (its middle row and column are full), so the steps' box grown by it is the
// box of what is painted.
void PaintWideLineInside(const LineRun& run, QImage& image, const Span* brush, int brushWidth, std::uint32_t rgb,
                         PaintedBox& painted) {
    if (run.Count == 0) return;
    const std::int64_t stride = image.bytesPerLine() / 4;
    const int before = (brushWidth - 1) / 2;
    std::int64_t offsets[kMaxPenWidth * kMaxPenWidth];
    int brushPixels = 0;
    for (int j = 0; j < brushWidth; ++j) {
        for (std::int64_t column = brush[j].First; column <= brush[j].Last; ++column)
            offsets[brushPixels++] = (j - before) * stride + column - before;
    }
    std::uint32_t* pixel = Rows(image)[run.Y] + run.X;
    const std::int64_t majorStep = run.XMajor ? run.MajorStep : run.MajorStep * stride;
    const std::int64_t minorStep = run.XMajor ? run.MinorStep * stride : run.MinorStep;
    std::int64_t remainder = run.Remainder;
    std::int64_t minorSteps = 0;
    const auto stamp = [&] {
        for (int k = 0; k < brushPixels; ++k) pixel[offsets[k]] = rgb;
    };
    for (std::int64_t i = 1; i < run.Count; ++i) {
        stamp();
        pixel += majorStep;
        remainder += run.RemainderStep;
        if (remainder >= run.RemainderWrap) {
            remainder -= run.RemainderWrap;
            pixel += minorStep;
            ++minorSteps;
        }
    }
    stamp();
    const std::int64_t majorEnd = run.MajorStep * (run.Count - 1);
    const std::int64_t minorEnd = run.MinorStep * minorSteps;
    const std::int64_t lastX = run.X + (run.XMajor ? majorEnd : minorEnd);
    const std::int64_t lastY = run.Y + (run.XMajor ? minorEnd : majorEnd);
    const int after = brushWidth - 1 - before;
    painted.Add(std::min(run.X, lastX) - before, std::max(run.X, lastX) + after, std::min(run.Y, lastY) - before);
    painted.Add(std::min(run.X, lastX) - before, std::max(run.X, lastX) + after, std::max(run.Y, lastY) + after);
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
    CheckPenWidth(Pen.Width);
    const TPoint from = penPos_;
    penPos_ = {x, y};
    const std::int64_t width = Width();
    const std::int64_t height = Height();
    if (width == 0 || height == 0) return;

    // A brush of even diameter cannot be centred on a pixel; it reaches one
    // pixel further right and down than left and up.
    const int brushWidth = Pen.Width;
    const int before = (brushWidth - 1) / 2;
    const int after = brushWidth - 1 - before;
    const PixelWindow window{-after, -after, width - 1 + before, height - 1 + before};
    const Rows rows(*pixels_);
    const std::uint32_t rgb = ToQRgb(Pen.Color);
    if (brushWidth == 1) {
        Damage(PaintThinLine(ClipLine(from.X, from.Y, x, y, window), *pixels_, rgb));
        return;
    }
    PaintedBox painted;
    Span brush[kMaxPenWidth];
    for (int j = 0; j < brushWidth; ++j) brush[j] = EllipseRow(brushWidth, brushWidth, j);
    const bool brushesInside = std::int64_t{std::min(from.X, x)} - before >= 0 &&
                               std::int64_t{std::min(from.Y, y)} - before >= 0 &&
                               std::int64_t{std::max(from.X, x)} + after < width &&
                               std::int64_t{std::max(from.Y, y)} + after < height;
    if (brushesInside) {
        PaintWideLineInside(ClipLine(from.X, from.Y, x, y, window), *pixels_, brush, brushWidth, rgb, painted);
        Damage(painted.Rect());
        return;
    }
    ForEachLinePixel(from.X, from.Y, x, y, window, [&](int px, int py) {
        for (int j = 0; j < brushWidth; ++j) {
            const std::int64_t row = std::int64_t{py} - before + j;
            if (row < 0 || row >= height) continue;
            PaintSpan(rows, width, row, Shifted(brush[j], px - before), rgb, painted);
        }
    });
    Damage(painted.Rect());
}

void TCanvas::Frame(int left, int top, int right, int bottom, int rings) {
    for (int k = 0; k < rings; ++k) {
        MoveTo(left + k, top + k);
        LineTo(left + k, bottom - k);
        LineTo(right - k, bottom - k);
        LineTo(right - k, top + k);
        LineTo(left + k, top + k);
    }
}

// A pen of width w is centred on the one-pixel outline: the ring is the inside
// of the box grown by g = (w-1)/2 on every side less the interior (pixels
// whose four neighbours are inside) of the box shrunk by w-1-g, so it is w
// pixels thick along the axes and never leaves the box grown by g. The brush
// fills that interior. With w = 1 this is the box's own outline and interior.
// An empty box draws nothing, whatever the pen.
void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    CheckPenWidth(Pen.Width);
    const std::int64_t boxWidth = std::int64_t{right} - left;
    const std::int64_t boxHeight = std::int64_t{bottom} - top;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    const std::int64_t grow = (Pen.Width - 1) / 2;
    const std::int64_t outerLeft = left - grow;
    const std::int64_t outerTop = top - grow;
    const std::int64_t outerWidth = boxWidth + 2 * grow;
    const std::int64_t outerHeight = boxHeight + 2 * grow;
    if (outerWidth > kMaxEllipseSide || outerHeight > kMaxEllipseSide) return;
    const std::int64_t firstRow = std::max<std::int64_t>(outerTop, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(outerTop + outerHeight, Height()) - 1;
    if (firstRow > lastRow || outerLeft >= Width() || outerLeft + outerWidth <= 0) return;

    ellipse_.Set(boxWidth, boxHeight, Pen.Width);
    TRect painted;
    PaintEllipseShape(Rows(*pixels_), outerLeft, outerTop, ToQRgb(Pen.Color), ToQRgb(Brush.Color),
                      Brush.Style == TBrushStyle::bsSolid, painted);
    Damage(painted);
}

void TCanvas::Ellipses(int width, int height, std::span<const TPoint> topLefts) {
    CheckPenWidth(Pen.Width);
    if (width <= 0 || height <= 0 || topLefts.empty()) return;
    const std::int64_t grow = (Pen.Width - 1) / 2;
    if (width + 2 * grow > kMaxEllipseSide || height + 2 * grow > kMaxEllipseSide) return;
    ellipse_.Set(width, height, Pen.Width);
    const std::uint32_t penRgb = ToQRgb(Pen.Color);
    const std::uint32_t brushRgb = ToQRgb(Brush.Color);
    const bool fill = Brush.Style == TBrushStyle::bsSolid;
    const Rows rows(*pixels_);
    TRect painted;
    for (const TPoint& at : topLefts) {
        PaintEllipseShape(rows, at.X - grow, at.Y - grow, penRgb, brushRgb, fill, painted);
    }
    Damage(painted);
}

// Dots come by the hundred thousand and overlap many times over; as a union
// of bits each pixel is painted once. How the union is painted depends on
// how often the ellipses would cover the surface. Many times over, they
// merge into long runs, filled run by run. Less than a quarter of once, the
// union, which costs a pass over every row of the mask whatever it holds,
// is not worth working out, and the ellipses are painted one by one. In
// between, the union breaks into short runs that are cheaper painted four
// pixels at a time than found one by one.
void TCanvas::StampEllipses(int width, int height, const PlacementMask& topLefts) {
    CheckPenWidth(Pen.Width);
    if (width <= 0 || height <= 0 || topLefts.Empty()) return;
    const std::int64_t grow = (Pen.Width - 1) / 2;
    if (width + 2 * grow > kMaxEllipseSide || height + 2 * grow > kMaxEllipseSide) return;
    ellipse_.Set(width, height, Pen.Width);
    const std::uint32_t penRgb = ToQRgb(Pen.Color);
    const Rows rows(*pixels_);
    const std::int64_t area = std::int64_t{Width()} * Height();
    const std::int64_t coverage = topLefts.Added() * ellipse_.OuterWidth() * ellipse_.OuterHeight();
    std::vector<ShapeRow> shape;
    for (std::int64_t j = 0; j < ellipse_.OuterHeight(); ++j) {
        const Span outer = ellipse_.Row(j).Outer;
        shape.push_back({outer.First - grow, outer.Last - grow});
    }
    if (coverage < area / 4) {
        StampEllipsesOneByOne(rows, shape, grow, topLefts, penRgb);
        return;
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

// Each ellipse's rows in turn; the shape's rows are its columns relative to
// the corner, from the row grow above it.
void TCanvas::StampEllipsesOneByOne(const Rows& rows, std::span<const ShapeRow> shape, std::int64_t grow,
                                    const PlacementMask& topLefts, std::uint32_t rgb) {
    const std::int64_t width = Width();
    const std::int64_t height = Height();
    const auto shapeHeight = static_cast<std::int64_t>(shape.size());
    const std::int64_t margin = topLefts.Margin();
    const PixelMask& points = topLefts.Bits();
    PaintedBox box;
    for (std::int64_t y = 0; y < points.Height(); ++y) {
        const std::int64_t top = y - margin - grow;
        points.ForEachRun(y, [&](std::int64_t from, std::int64_t count) {
            for (std::int64_t x = from - margin; x < from + count - margin; ++x) {
                const std::int64_t left = x - grow;
                const bool inside =
                    left >= 0 && top >= 0 && left + ellipse_.OuterWidth() <= width && top + shapeHeight <= height;
                for (std::int64_t j = 0; j < shapeHeight; ++j) {
                    const ShapeRow& row = shape[static_cast<std::size_t>(j)];
                    const Span span{x + row.First, x + row.Last};
                    if (span.IsEmpty()) continue;
                    if (inside) {
                        FillPixels(rows[top + j] + span.First, span.Last - span.First + 1, rgb);
                        box.Add(span.First, span.Last, top + j);
                    } else if (top + j >= 0 && top + j < height) {
                        PaintSpan(rows, width, top + j, span, rgb, box);
                    }
                }
            }
        });
    }
    Damage(box.Rect());
}

void TCanvas::PaintEllipseShape(const Rows& rows, std::int64_t outerLeft, std::int64_t outerTop,
                                std::uint32_t penRgb, std::uint32_t brushRgb, bool fill,
                                TRect& painted) {
    const std::int64_t width = Width();
    const std::int64_t firstRow = std::max<std::int64_t>(outerTop, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(outerTop + ellipse_.OuterHeight(), Height()) - 1;
    if (firstRow > lastRow || outerLeft >= width || outerLeft + ellipse_.OuterWidth() <= 0) return;
    // A dot whose outline and fill share one colour is one span a row.
    const bool oneColour = fill && penRgb == brushRgb;
    PaintedBox box;
    // A shape wholly inside the surface, as the lens's ring and most dots
    // are, has its spans filled without clipping them.
    const bool inside = outerLeft >= 0 && outerTop >= 0 && outerLeft + ellipse_.OuterWidth() <= width &&
                        outerTop + ellipse_.OuterHeight() <= Height();
    const auto paint = [&](std::int64_t y, Span span, std::uint32_t rgb) {
        if (!inside) {
            PaintSpan(rows, width, y, span, rgb, box);
        } else if (!span.IsEmpty()) {
            FillPixels(rows[y] + span.First, span.Last - span.First + 1, rgb);
            box.Add(span.First, span.Last, y);
        }
    };
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const EllipseShapeRow row = ellipse_.Row(y - outerTop);
        const Span outer = Shifted(row.Outer, outerLeft);
        if (oneColour || row.Interior.IsEmpty()) {
            paint(y, outer, penRgb);
            continue;
        }
        const Span interior = Shifted(row.Interior, outerLeft);
        if (fill) paint(y, interior, brushRgb);
        paint(y, {outer.First, interior.First - 1}, penRgb);
        paint(y, {interior.Last + 1, outer.Last}, penRgb);
    }
    const TRect drawn = box.Rect();
    if (drawn.IsEmpty()) return;
    painted = painted.IsEmpty() ? drawn : Union(painted, drawn);
}

void TCanvas::FillRect(const TRect& r) {
    const TRect clipped = Intersection(r, ClipRect());
    if (clipped.IsEmpty()) return;
    const Rows rows(*pixels_);
    const std::uint32_t rgb = ToQRgb(Brush.Color);
    for (std::int64_t y = clipped.Top; y < clipped.Bottom; ++y)
        std::fill(rows[y] + clipped.Left, rows[y] + clipped.Right, rgb);
    Damage(clipped);
}

void TCanvas::FillRectAroundEllipse(const TRect& r, const TRect& box) {
    CheckPenWidth(Pen.Width);
    const TRect clipped = Intersection(r, ClipRect());
    if (clipped.IsEmpty()) return;
    const std::int64_t boxWidth = std::int64_t{box.Right} - box.Left;
    const std::int64_t boxHeight = std::int64_t{box.Bottom} - box.Top;
    const std::int64_t grow = (Pen.Width - 1) / 2;
    const bool shaped = boxWidth > 0 && boxHeight > 0 && boxWidth + 2 * grow <= kMaxEllipseSide &&
                        boxHeight + 2 * grow <= kMaxEllipseSide;
    if (shaped) ellipse_.Set(boxWidth, boxHeight, Pen.Width);
    const std::int64_t outerLeft = box.Left - grow;
    const std::int64_t outerTop = box.Top - grow;
    const Rows rows(*pixels_);
    const std::uint32_t rgb = ToQRgb(Brush.Color);
    for (std::int64_t y = clipped.Top; y < clipped.Bottom; ++y) {
        std::uint32_t* row = rows[y];
        const std::int64_t j = y - outerTop;
        const Span covered = shaped && j >= 0 && j < ellipse_.OuterHeight()
                                 ? Shifted(ellipse_.Row(j).Outer, outerLeft)
                                 : Span{};
        if (covered.IsEmpty()) {
            std::fill(row + clipped.Left, row + clipped.Right, rgb);
            continue;
        }
        const std::int64_t before = std::clamp<std::int64_t>(covered.First, clipped.Left, clipped.Right);
        const std::int64_t after = std::clamp<std::int64_t>(covered.Last + 1, clipped.Left, clipped.Right);
        std::fill(row + clipped.Left, row + before, rgb);
        std::fill(row + after, row + clipped.Right, rgb);
    }
    Damage(clipped);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    CopyBlock(dest.Left, dest.Top, source, sourceRect.Left, sourceRect.Top,
              std::min(dest.Width(), sourceRect.Width()),
              std::min(dest.Height(), sourceRect.Height()));
}

void TCanvas::CopyRectThrough(const TRect& r, TCanvas& middle, const TCanvas& source) {
    // Row y of the second copy reads only row y of middle, which the first
    // copy has finished by then, so going row by row changes no pixel.
    const TRect first = Intersection(Intersection(r, middle.ClipRect()), source.ClipRect());
    const TRect second = Intersection(Intersection(r, ClipRect()), middle.ClipRect());
    const Rows to(*pixels_);
    const Rows through(*middle.pixels_);
    const ConstRows from(*source.pixels_);
    const auto copy = [](std::uint32_t* target, const std::uint32_t* origin, const TRect& box) {
        std::memmove(target + box.Left, origin + box.Left,
                     static_cast<std::size_t>(box.Width()) * sizeof(std::uint32_t));
    };
    for (std::int64_t y = std::min(first.Top, second.Top); y < std::max(first.Bottom, second.Bottom); ++y) {
        if (!first.IsEmpty() && y >= first.Top && y < first.Bottom) copy(through[y], from[y], first);
        if (!second.IsEmpty() && y >= second.Top && y < second.Bottom) copy(to[y], through[y], second);
    }
    if (!first.IsEmpty()) middle.Damage(first);
    if (!second.IsEmpty()) Damage(second);
}

void TCanvas::CopyBoxes(const TCanvas& source, int width, int height,
                        const PlacementMask& topLefts) {
    if (width <= 0 || height <= 0 || topLefts.Empty()) return;
    const std::vector<ShapeRow> box(static_cast<std::size_t>(height), ShapeRow{0, width - 1});
    PixelMask covered = UnionOfShapes(box, 0, topLefts);
    covered.ClipTo(std::min(Width(), source.Width()), std::min(Height(), source.Height()));
    const Rows to(*pixels_);
    const ConstRows from(*source.pixels_);
    PaintedBox copied;
    for (std::int64_t y = 0; y < covered.Height(); ++y) {
        std::uint32_t* target = to[y];
        const std::uint32_t* origin = from[y];
        std::int64_t first = -1;
        std::int64_t last = -1;
        covered.ForEachRun(y, [&](std::int64_t at, std::int64_t count) {
            std::memmove(target + at, origin + at, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
            if (first < 0) first = at;
            last = at + count - 1;
        });
        if (last >= 0) copied.Add(first, last, y);
    }
    Damage(copied.Rect());
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    CopyBlock(x, y, bitmap.Canvas(), 0, 0, bitmap.Width(), bitmap.Height());
}

void TCanvas::CopyBlock(std::int64_t dx, std::int64_t dy, const TCanvas& source, std::int64_t sx,
                        std::int64_t sy, std::int64_t w, std::int64_t h) {
    // Clipping happens in destination coordinates, with the source surface
    // moved to where it lands, so both clips keep the pixels' correspondence.
    const std::int64_t offsetX = sx - dx;
    const std::int64_t offsetY = sy - dy;
    const std::int64_t left = std::max({dx, std::int64_t{0}, -offsetX});
    const std::int64_t top = std::max({dy, std::int64_t{0}, -offsetY});
    const std::int64_t right = std::min({dx + w, std::int64_t{Width()}, source.Width() - offsetX});
    const std::int64_t bottom =
        std::min({dy + h, std::int64_t{Height()}, source.Height() - offsetY});
    if (left >= right || top >= bottom) return;

    // Taking the destination rows first detaches this image from any copy
    // that shares storage with the source.
    const Rows to(*pixels_);
    const ConstRows from(*source.pixels_);
    const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
    // Within one image, walking away from the rows being read keeps them intact.
    if (offsetY >= 0) {
        for (std::int64_t y = top; y < bottom; ++y)
            std::memmove(to[y] + left, from[y + offsetY] + left + offsetX, bytes);
    } else {
        for (std::int64_t y = bottom - 1; y >= top; --y)
            std::memmove(to[y] + left, from[y + offsetY] + left + offsetX, bytes);
    }
    Damage({static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
            static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)});
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!ClipRect().Contains(x, y))
        throw RangeError("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") is outside the " + std::to_string(Width()) + " x " +
                         std::to_string(Height()) + " surface");
    return FromQRgb(ConstRows(*pixels_)[y][x]);
}

}  // namespace orvandel
