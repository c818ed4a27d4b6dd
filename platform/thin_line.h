#pragma once

#include <cstdint>
#include <span>

#include <QImage>

#include "platform/line_raster.h"
#include "platform/rect.h"

namespace orvandel {

// Paints the steps of a one-pixel line's run, which must lie in the image,
// and returns the box they cover.
TRect PaintThinLine(const LineRun& run, QImage& image, std::uint32_t rgb);
// The same for every run in one colour, in whatever order of pixels
// paints them fastest.
TRect PaintThinLines(std::span<const LineRun> runs, QImage& image, std::uint32_t rgb);

}  // namespace orvandel
