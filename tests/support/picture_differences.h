#pragma once

#include "image_file_reader.h"
#include "platform/bitmap.h"

namespace orvandel {

// The pixels in which a decoded file differs from a picture; all of them
// when the sizes differ.
inline int DifferingPixels(const DecodedImage& decoded, const TBitmap& picture) {
    if (decoded.Width != picture.Width() || decoded.Height != picture.Height()) {
        return picture.Width() * picture.Height();
    }
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) differing += decoded.Pixel(x, y) != picture.Pixel(x, y);
    }
    return differing;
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
