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

// The vector instructions PaintThinLines walks lines with: the widest the
// processor has, or SSE2, which every x86-64 processor has (for tests).
enum class ThinLineLanes { Widest, Sse2 };

// PaintThinLine for every run in one colour, in whatever order of pixels
// paints them fastest.
TRect PaintThinLines(std::span<const LineRun> runs, QImage& image, std::uint32_t rgb,
                     ThinLineLanes lanes = ThinLineLanes::Widest);

}  // namespace orvandel
