// Enlargement by a whole factor, a column map worked out once for every row.
#include "platform/raster/pixel_blocks.h"

#include <algorithm>
#include <vector>

namespace orvandel {

// The source column under each shown column is found once for all rows.
void RepeatPixels(const QImage& source, QImage& shown, const QRect& part, int factor) {
    const QRect clipped = part.intersected(shown.rect());
    if (clipped.isEmpty() || source.isNull()) return;
    std::vector<int> columns(static_cast<std::size_t>(clipped.width()));
    for (int x = 0; x < clipped.width(); ++x)
        columns[std::size_t(x)] = std::min((clipped.left() + x) / factor, source.width() - 1);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(std::min(y / factor, source.height() - 1)));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y)) + clipped.left();
        for (std::size_t x = 0; x < columns.size(); ++x) to[x] = from[columns[x]];
    }
}

}  // namespace orvandel
