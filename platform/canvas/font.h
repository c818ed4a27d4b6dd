// The Qt font behind a TFont, and the metrics of text drawn in it.
#pragma once

#include <string>

#include <QFont>

#include "platform/canvas/canvas.h"

namespace orvandel {

// The Qt font that draws a TFont, sized in pixels: a positive Height is
// matched to ascent + descent, a negative one is the pixel size itself.
QFont ToQFont(const TFont& font);

// The pixel size and the ascent of the font that draws a TFont: where the
// baseline of a text cell lies, for drawings that place text themselves.
struct FontSizing {
    int PixelSize;
    int Ascent;
};
FontSizing SizingOf(const TFont& font);

// The advance of the text in the font, in pixels.
int TextWidth(const TFont& font, const std::string& text);

}  // namespace orvandel
