/*
 * Enlarges source into part of shown, where both must hold 32-bit pixels and factor must be at
 * least 1.
 */
#include "platform/pixel_blocks.h"

#include <algorithm>

namespace orvandel {

void RepeatPixels(const QImage& source, QImage& shown, const QRect& part, int factor) {
    const QRect clipped = part.intersected(shown.rect());
    if (clipped.isEmpty() || source.isNull()) return;
    const int lastColumn = source.width() - 1;
    const int lastRow = source.height() - 1;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        // With factor 3, shown row 7 reads source row 2; rows past the source's end repeat its
        // last row.
        const auto* from =
            reinterpret_cast<const QRgb*>(source.constScanLine(std::min(y / factor, lastRow)));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            to[x] = from[std::min(x / factor, lastColumn)];
    }
}

}  // namespace orvandel
