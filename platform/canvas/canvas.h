// TCanvas and its pen, brush and font: every drawing of the program goes
// through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include <QImage>

#include "base/color.h"
#include "base/point.h"
#include "base/rect.h"
#include "platform/raster/ellipse_raster.h"

namespace orvandel {

class TBitmap;
class Rows;
class PlacementMask;

struct TSegment {
    TPoint From;
    TPoint To;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;  // 1..5; drawing with any other width raises RangeError
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TFont {
    std::string Name = "Arial";
    // Positive: the cell height (ascent + descent) in pixels; negative: the
    // character height (the font's pixel size).
    int Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;
};

// Draws on a 32-bit pixel store that it does not own, with our own raster
// code for lines, ellipses, fills and copies, and Qt's font engine for text.
// Every primitive clips to the surface first: coordinates far outside it
// cost nothing and never fault. Rectangles exclude their right column and
// bottom row; LineTo does not paint its end pixel.
class TCanvas {
public:
    explicit TCanvas(QImage* pixels) : pixels_(pixels) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    int Width() const { return pixels_->width(); }
    int Height() const { return pixels_->height(); }
    TRect ClipRect() const { return {0, 0, Width(), Height()}; }
    TPoint PenPos() const { return penPos_; }

    void MoveTo(int x, int y);
    // A Bresenham line from the pen position to (x, y) without its end pixel;
    // a pen wider than 1 stamps a round brush of that diameter along it.
    void LineTo(int x, int y);
    // MoveTo(From) and LineTo(To) for each segment in turn: the same pixels
    // and pen position, with one damage box for all.
    void Lines(std::span<const TSegment> segments);
    // The pixels of the box (right column and bottom row excluded) that lie
    // in the ellipse it bounds: filled with the brush unless it is clear,
    // outlined with the pen, a wide pen centred on the outline.
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& box) { Ellipse(box.Left, box.Top, box.Right, box.Bottom); }
    // Closed outlines in the pen, rings of them one inside the other: the
    // outermost runs through both corners (left, top) and (right, bottom),
    // each further one a pixel further in. Each ring runs down the left
    // side, along the bottom, up the right side and back along the top,
    // ending where it began, so the pixel LineTo leaves out is painted
    // first. The pen ends at the innermost ring's top-left corner.
    void Frame(int left, int top, int right, int bottom, int rings = 1);
    // Ellipse(x, y, x + width, y + height) for each top-left corner in turn:
    // the same pixels, with the shape worked out once for all of them.
    void Ellipses(int width, int height, std::span<const TPoint> topLefts);
    // Paints in the pen colour every pixel that Ellipse(x, y, x + width,
    // y + height) would paint for any of the corners (x, y) in the mask,
    // outline and fill alike. With a solid brush of the pen's colour that is
    // what drawing them one by one leaves, in whatever order.
    void StampEllipses(int width, int height, const PlacementMask& topLefts);
    // Fills with the brush colour, whatever the brush style.
    void FillRect(const TRect& r);
    // Sets every pixel whose entry in indices (a byte a pixel, row by row,
    // Width() a row) is not 0 to palette[entry]; pixels of entry 0 keep
    // theirs. Fewer entries than pixels raise RangeError.
    void PaintIndexed(std::span<const std::uint8_t> indices, const std::array<TColor, 256>& palette);
    // 1:1 copy of source's rectangle to dest on this canvas, clipped to both.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // CopyRect(box, source, box) for the width x height box at each top-left
    // corner in the mask: the pixels of their union, each copied once. The
    // damage comes row by row, so that a listener can follow the union's
    // outline rather than take its bounding box.
    void CopyBoxes(const TCanvas& source, int width, int height, const PlacementMask& topLefts);
    void Draw(int x, int y, const TBitmap& bitmap);
    // Text with its cell's top-left corner at (x, y), in Font; the cell is
    // filled with the brush first unless the brush is clear.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;

    TColor Pixel(int x, int y) const;  // RangeError outside the surface

    // Called with the clipped box of every change to the pixels; a paint
    // box uses it to know what to show.
    void SetDamageListener(std::function<void(const TRect&)> listener) {
        damageListener_ = std::move(listener);
    }

    QImage& Pixels() { return *pixels_; }
    const QImage& Pixels() const { return *pixels_; }

private:
    void Damage(const TRect& r);
    // For a batch of width x height ellipses in the current pen, none of
    // them placed when `none`: checks the pen, sets their shape in ellipse_
    // and returns how far the pen grows them, or nothing when they paint
    // nothing.
    std::optional<std::int64_t> SetBatchEllipse(int width, int height, bool none);
    // Paints the shape set in ellipse_ with its grown box at (outerLeft, outerTop).
    void PaintEllipseShape(const Rows& rows, std::int64_t outerLeft, std::int64_t outerTop,
                           std::uint32_t penRgb, std::uint32_t brushRgb, bool fill, TRect& painted);
    // Copies w x h pixels from (sx, sy) of source to (dx, dy), clipped to both.
    void CopyBlock(std::int64_t dx, std::int64_t dy, const TCanvas& source, std::int64_t sx,
                   std::int64_t sy, std::int64_t w, std::int64_t h);

    QImage* pixels_;
    TPoint penPos_;
    EllipseShape ellipse_;
    std::function<void(const TRect&)> damageListener_;
};

}  // namespace orvandel
