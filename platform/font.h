#pragma once

#include <QFont>

#include "platform/canvas.h"

namespace orvandel {

// The Qt font that draws a TFont, sized in pixels: a positive Height is
// matched to ascent + descent, a negative one is the pixel size itself.
QFont ToQFont(const TFont& font);

}  // namespace orvandel
