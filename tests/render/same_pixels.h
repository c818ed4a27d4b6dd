// Whether two bitmaps hold the same pixels, for the render tests.
#pragma once

#include "platform/canvas/bitmap.h"
#include "render/headless_scene.h"

namespace orvandel {

inline bool SamePixels(const TBitmap& a, const TBitmap& b) { return a.Image() == b.Image(); }

}  // namespace orvandel
