// A picture reduced by area averaging, for a control shown smaller than its
// surface.
#pragma once

#include <QImage>
#include <QRect>

namespace orvandel {

// Fills the part of shown (in shown pixels) with source resampled to shown's
// size by area averaging: each shown pixel is the mean of the source pixels
// it covers, each weighted by the share of it that lies under the shown
// pixel. A one-pixel line reduced to 0.7 of a pixel still darkens every
// shown pixel it crosses, where dropping rows and columns would lose it.
// Both images are Format_RGB32; the part is clipped to shown. The sums are
// exact for sources of up to 16 million pixels.
void AreaAverage(const QImage& source, QImage& shown, const QRect& part);

}  // namespace orvandel
