// The canvas's lines, ellipses, frames, fills and copies, each clipped at its
// top before its loops.
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/range_error.h"
#include "platform/canvas/canvas_painting.h"
#include "platform/raster/line_raster.h"
#include "platform/raster/scanline.h"
#include "platform/raster/thin_line.h"

namespace orvandel {

using canvas_painting::CheckPenWidth;
using canvas_painting::kMaxPenWidth;
using canvas_painting::PaintedBox;
using canvas_painting::PaintSpan;

namespace {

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
void PaintWideLineInside(const TPoint& from, const TPoint& to, const PixelWindow& window, QImage& image,
                         const Span* brush, int brushWidth, std::uint32_t rgb, PaintedBox& painted) {
    const std::int64_t stride = image.bytesPerLine() / 4;
    const int before = (brushWidth - 1) / 2;
    const int after = brushWidth - 1 - before;
    std::int64_t offsets[kMaxPenWidth * kMaxPenWidth];
    int brushPixels = 0;
    for (int j = 0; j < brushWidth; ++j) {
        for (std::int64_t column = brush[j].First; column <= brush[j].Last; ++column)
            offsets[brushPixels++] = (j - before) * stride + column - before;
    }
    const Rows rows(image);
    bool any = false;
    TPoint first;
    TPoint last;
    ForEachLinePixel(from.X, from.Y, to.X, to.Y, window, [&](int x, int y) {
        std::uint32_t* pixel = rows[y] + x;
        for (int k = 0; k < brushPixels; ++k) pixel[offsets[k]] = rgb;
        if (!any) first = {x, y};
        any = true;
        last = {x, y};
    });
    if (!any) return;
    // The steps run monotone in both axes, so the first and last give their box.
    painted.Add(std::min(first.X, last.X) - before, std::max(first.X, last.X) + after, std::min(first.Y, last.Y) - before);
    painted.Add(std::min(first.X, last.X) - before, std::max(first.X, last.X) + after, std::max(first.Y, last.Y) + after);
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
        PaintWideLineInside(from, {x, y}, window, *pixels_, brush, brushWidth, rgb, painted);
        Damage(painted.Rect());
        return;
    }
    const Rows rows(*pixels_);
    ForEachLinePixel(from.X, from.Y, x, y, window, [&](int px, int py) {
        for (int j = 0; j < brushWidth; ++j) {
            const std::int64_t row = std::int64_t{py} - before + j;
            if (row < 0 || row >= height) continue;
            PaintSpan(rows, width, row, Shifted(brush[j], px - before), rgb, painted);
        }
    });
    Damage(painted.Rect());
}

void TCanvas::Lines(std::span<const TSegment> segments) {
    CheckPenWidth(Pen.Width);
    if (segments.empty()) return;
    if (Pen.Width > 1) {
        for (const TSegment& segment : segments) {
            MoveTo(segment.From.X, segment.From.Y);
            LineTo(segment.To.X, segment.To.Y);
        }
        return;
    }
    penPos_ = segments.back().To;
    if (Width() == 0 || Height() == 0) return;
    const PixelWindow window{0, 0, std::int64_t{Width()} - 1, std::int64_t{Height()} - 1};
    const std::uint32_t rgb = ToQRgb(Pen.Color);
    TRect painted;
    for (const TSegment& segment : segments) {
        const LineRun run = ClipLine(segment.From.X, segment.From.Y, segment.To.X, segment.To.Y, window);
        painted = Joined(painted, PaintThinLine(run, *pixels_, rgb));
    }
    Damage(painted);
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

std::optional<std::int64_t> TCanvas::SetBatchEllipse(int width, int height, bool none) {
    CheckPenWidth(Pen.Width);
    if (width <= 0 || height <= 0 || none) return std::nullopt;
    const std::int64_t grow = (Pen.Width - 1) / 2;
    if (width + 2 * grow > kMaxEllipseSide || height + 2 * grow > kMaxEllipseSide) return std::nullopt;
    ellipse_.Set(width, height, Pen.Width);
    return grow;
}

void TCanvas::Ellipses(int width, int height, std::span<const TPoint> topLefts) {
    const std::optional<std::int64_t> grown = SetBatchEllipse(width, height, topLefts.empty());
    if (!grown) return;
    const std::int64_t grow = *grown;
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
    const auto paint = [&](std::int64_t y, Span span, std::uint32_t rgb) {
        PaintSpan(rows, width, y, span, rgb, box);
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
    painted = Joined(painted, box.Rect());
}

void TCanvas::FillRect(const TRect& r) {
    const TRect clipped = Intersection(r, ClipRect());
    if (clipped.IsEmpty()) return;
    const Rows rows(*pixels_);
    const std::uint32_t rgb = ToQRgb(Brush.Color);
    for (std::int64_t y = clipped.Top; y < clipped.Bottom; ++y)
        std::fill_n(rows[y] + clipped.Left, std::int64_t{clipped.Right} - clipped.Left, rgb);
    Damage(clipped);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    CopyBlock(dest.Left, dest.Top, source, sourceRect.Left, sourceRect.Top,
              std::min(dest.Width(), sourceRect.Width()),
              std::min(dest.Height(), sourceRect.Height()));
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
