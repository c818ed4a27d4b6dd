// A picture enlarged by a whole factor into sharp blocks, for a control shown
// at whole device pixels.
#pragma once

#include <QImage>
#include <QRect>

namespace orvandel {

// Fills the part of shown (in shown pixels) with source enlarged by a whole
// factor: each source pixel becomes a block of factor x factor shown pixels,
// so a one-pixel line stays one sharp line of even width. Shown pixels past
// the enlarged source, less than one source pixel's worth when shown is the
// source's enlargement rounded up, repeat its last column and row. Both
// images are Format_RGB32; the part is clipped to shown.
void RepeatPixels(const QImage& source, QImage& shown, const QRect& part, int factor);

}  // namespace orvandel
