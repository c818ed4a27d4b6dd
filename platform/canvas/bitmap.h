// TBitmap, an off-screen picture that owns its pixels and hands out the
// canvas that draws on them.
#pragma once

#include <QImage>

#include "platform/canvas/canvas.h"

namespace orvandel {

// An off-screen picture: a 32-bit pixel store (QImage, Format_RGB32) and
// the canvas that draws on it. New pixels are black.
class TBitmap {
public:
    TBitmap() : canvas_(&image_) {}
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Resizing discards the old pixels; the canvas keeps its pen, brush and font.
    void SetSize(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }
    TColor Pixel(int x, int y) const { return canvas_.Pixel(x, y); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    TCanvas canvas_;
};

// Defined with the bitmap it draws, which the canvas knows only by name.
inline void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    CopyBlock(x, y, bitmap.Canvas(), 0, 0, bitmap.Width(), bitmap.Height());
}

}  // namespace orvandel
