// A picture of shapes painted to pixels a band at a time, and the PNG file
// made of the bands, for pictures too large to hold whole.
#pragma once

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "platform/files/vector_picture.h"

namespace orvandel {

// The picture's size in pixels when its longer side is `pixels` wide.
QSize ScaledSize(const VectorPicture& picture, int pixels);

// Paints the picture scaled so that its longer side is `pixels` wide,
// anti-aliased, a band of rows at a time: each band (Format_RGB32, the full
// width) is handed to `take` with the row it starts at, top to bottom. Only
// the shapes that reach into a band are painted into it, so a band costs in
// proportion to what lies in it, and memory stays one band. Progress, if
// given, is told the fraction painted now and then. A band that cannot be
// had throws std::bad_alloc.
void PaintVectorInBands(const VectorPicture& picture, int pixels,
                        const std::function<void(const QImage& band, int top)>& take,
                        const std::function<void(double done)>& progress = {});

// The scaled picture as a PNG file, painted and encoded band by band.
QByteArray VectorPng(const VectorPicture& picture, int pixels,
                     const std::function<void(double done)>& progress = {});

}  // namespace orvandel
