// Paints the clipped run of a one-pixel line step by step: the figure's
// chords, the lens's strokes, the frames of the vertex marks. The canvas
// clips the line first and paints wider pens itself.
#pragma once

#include <cstdint>

#include <QImage>

#include "base/rect.h"
#include "platform/raster/line_raster.h"

namespace orvandel {

// Paints the steps of a one-pixel line's run, which must lie in the image,
// and returns the box they cover.
TRect PaintThinLine(const LineRun& run, QImage& image, std::uint32_t rgb);

}  // namespace orvandel
