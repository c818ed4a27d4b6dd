#include "platform/canvas.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <emmintrin.h>

#include "platform/bitmap.h"
#include "platform/canvas_raster.h"
#include "platform/line_raster.h"
#include "platform/range_error.h"
#include "platform/scanline.h"
#include "platform/thin_line.h"

namespace orvandel {

using canvas_raster::CheckPenWidth;
using canvas_raster::CopyPixels;
using canvas_raster::FillPixels;
using canvas_raster::kMaxPenWidth;
using canvas_raster::PaintedBox;
using canvas_raster::PaintSpan;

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
    std::vector<LineRun> runs;
    runs.reserve(segments.size());
    for (const TSegment& segment : segments)
        runs.push_back(ClipLine(segment.From.X, segment.From.Y, segment.To.X, segment.To.Y, window));
    Damage(PaintThinLines(runs, *pixels_, ToQRgb(Pen.Color)));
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
    if (fill && penRgb == brushRgb) {
        PaintDotsOfOneColour(rows, grow, topLefts, penRgb, painted);
    } else {
        for (const TPoint& at : topLefts) {
            PaintEllipseShape(rows, at.X - grow, at.Y - grow, penRgb, brushRgb, fill, painted);
        }
    }
    Damage(painted);
}

// A shape of one colour is one span a row, at the same offsets from its
// corner's pixel wherever it lies: within the surface, as all but a few
// lie, it is filled from a list of those offsets worked out once, one row
// below another being one pitch further on. Looking each row up and
// clipping it cost several times the filling.
void TCanvas::PaintDotsOfOneColour(const Rows& rows, std::int64_t grow, std::span<const TPoint> topLefts,
                                   std::uint32_t rgb, TRect& painted) {
    struct Piece {
        std::int64_t Offset;
        std::int64_t Count;
    };
    const std::int64_t pitch = pixels_->bytesPerLine() / static_cast<std::int64_t>(sizeof(std::uint32_t));
    std::vector<Piece> pieces;
    PaintedBox shapeBox;
    for (std::int64_t j = 0; j < ellipse_.OuterHeight(); ++j) {
        const Span outer = ellipse_.Row(j).Outer;
        if (outer.IsEmpty()) continue;
        pieces.push_back({j * pitch + outer.First, outer.Last - outer.First + 1});
        shapeBox.Add(outer.First, outer.Last, j);
    }
    const TRect shape = shapeBox.Rect();
    if (shape.IsEmpty()) return;
    const std::int64_t width = Width();
    const std::int64_t height = Height();
    PaintedBox box;
    for (const TPoint& at : topLefts) {
        const std::int64_t left = at.X - grow;
        const std::int64_t top = at.Y - grow;
        if (left < 0 || top < 0 || left + ellipse_.OuterWidth() > width || top + ellipse_.OuterHeight() > height) {
            PaintEllipseShape(rows, left, top, rgb, rgb, true, painted);
            continue;
        }
        std::uint32_t* const corner = rows[top] + left;
        for (const Piece& piece : pieces) FillPixels(corner + piece.Offset, piece.Count, rgb);
        box.Add(left + shape.Left, left + shape.Right - 1, top + shape.Top);
        box.Add(left + shape.Left, left + shape.Right - 1, top + shape.Bottom - 1);
    }
    painted = Joined(painted, box.Rect());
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
    painted = Joined(painted, box.Rect());
}

void TCanvas::FillRect(const TRect& r) {
    const TRect clipped = Intersection(r, ClipRect());
    if (clipped.IsEmpty()) return;
    const Rows rows(*pixels_);
    const std::uint32_t rgb = ToQRgb(Brush.Color);
    for (std::int64_t y = clipped.Top; y < clipped.Bottom; ++y)
        FillPixels(rows[y] + clipped.Left, std::int64_t{clipped.Right} - clipped.Left, rgb);
    Damage(clipped);
}

template <typename Around>
void TCanvas::EachRowAroundEllipse(const TRect& clipped, const TRect& box, Around&& around) {
    const std::int64_t boxWidth = std::int64_t{box.Right} - box.Left;
    const std::int64_t boxHeight = std::int64_t{box.Bottom} - box.Top;
    const std::int64_t grow = (Pen.Width - 1) / 2;
    const bool shaped = boxWidth > 0 && boxHeight > 0 && boxWidth + 2 * grow <= kMaxEllipseSide &&
                        boxHeight + 2 * grow <= kMaxEllipseSide;
    if (shaped) ellipse_.Set(boxWidth, boxHeight, Pen.Width);
    const std::int64_t outerLeft = box.Left - grow;
    const std::int64_t outerTop = box.Top - grow;
    for (std::int64_t y = clipped.Top; y < clipped.Bottom; ++y) {
        const std::int64_t j = y - outerTop;
        const Span covered = shaped && j >= 0 && j < ellipse_.OuterHeight()
                                 ? Shifted(ellipse_.Row(j).Outer, outerLeft)
                                 : Span{};
        if (covered.IsEmpty()) {
            around(y, std::int64_t{clipped.Left}, std::int64_t{clipped.Right});
            continue;
        }
        const std::int64_t before = std::clamp<std::int64_t>(covered.First, clipped.Left, clipped.Right);
        const std::int64_t after = std::clamp<std::int64_t>(covered.Last + 1, clipped.Left, clipped.Right);
        around(y, std::int64_t{clipped.Left}, before);
        around(y, after, std::int64_t{clipped.Right});
    }
}

void TCanvas::FillRectAroundEllipse(const TRect& r, const TRect& box) {
    CheckPenWidth(Pen.Width);
    const TRect clipped = Intersection(r, ClipRect());
    if (clipped.IsEmpty()) return;
    const Rows rows(*pixels_);
    const std::uint32_t rgb = ToQRgb(Brush.Color);
    EachRowAroundEllipse(clipped, box, [&](std::int64_t y, std::int64_t first, std::int64_t end) {
        FillPixels(rows[y] + first, end - first, rgb);
    });
    Damage(clipped);
}

void TCanvas::CopyRectAroundEllipse(const TRect& r, const TCanvas& source, const TRect& box) {
    CheckPenWidth(Pen.Width);
    const TRect clipped = Intersection(Intersection(r, ClipRect()), source.ClipRect());
    if (clipped.IsEmpty()) return;
    const Rows to(*pixels_);
    const ConstRows from(*source.pixels_);
    EachRowAroundEllipse(clipped, box, [&](std::int64_t y, std::int64_t first, std::int64_t end) {
        CopyPixels(to[y] + first, from[y] + first, end - first);
    });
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
