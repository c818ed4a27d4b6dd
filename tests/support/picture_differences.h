// The pixels in which a decoded picture differs from the expected one.
#pragma once

#include <QImage>

#include "image_file_reader.h"
#include "platform/canvas/bitmap.h"

namespace orvandel {

// The pixels in which a decoded file differs from a picture, leaving out
// those of `skipped`; all of them when the sizes differ.
inline int DifferingPixelsOutside(const DecodedImage& decoded, const QImage& picture, const TRect& skipped) {
    if (decoded.Width != picture.width() || decoded.Height != picture.height()) {
        return picture.width() * picture.height();
    }
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = x >= skipped.Left && x < skipped.Right && y >= skipped.Top && y < skipped.Bottom;
            differing += !inside && decoded.Pixel(x, y) != FromQRgb(picture.pixel(x, y));
        }
    }
    return differing;
}

inline int DifferingPixels(const DecodedImage& decoded, const QImage& picture) {
    return DifferingPixelsOutside(decoded, picture, {});
}

inline int DifferingPixels(const DecodedImage& decoded, const TBitmap& picture) {
    return DifferingPixels(decoded, picture.Image());
}

// The pixels of region that are not `colour`.
inline int PixelsOtherThan(const DecodedImage& decoded, const TRect& region, TColor colour) {
    int other = 0;
    for (int y = region.Top; y < region.Bottom; ++y) {
        for (int x = region.Left; x < region.Right; ++x) other += decoded.Pixel(x, y) != colour;
    }
    return other;
}

// The pixels of region in which two pictures differ; region lies inside both.
inline int DifferingPixels(const TBitmap& a, const TBitmap& b, const TRect& region) {
    int differing = 0;
    for (int y = region.Top; y < region.Bottom; ++y) {
        for (int x = region.Left; x < region.Right; ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
    }
    return differing;
}

}  // namespace orvandel
