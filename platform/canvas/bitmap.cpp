// The bitmap's pixel store, black when new or resized.
#include "platform/canvas/bitmap.h"

namespace orvandel {

namespace {

QImage BlackImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xFF000000u);
    return image;
}

}  // namespace

TBitmap::TBitmap(int width, int height) : image_(BlackImage(width, height)), canvas_(&image_) {}

void TBitmap::SetSize(int width, int height) { image_ = BlackImage(width, height); }

}  // namespace orvandel
