#include "platform/area_average.h"

#include <cstdint>
#include <vector>

namespace orvandel {
namespace {

// The source pixels under one shown pixel along one axis and how much of
// each lies under it. Lengths are in units of 1 / (shown size) source
// pixels, so every overlap is a whole number and the overlaps of one shown
// pixel add up to the source size.
struct Footprint {
    int First = 0;
    std::vector<std::int64_t> Overlaps;
};

Footprint FootprintOf(int shownIndex, int sourceSize, int shownSize) {
    const std::int64_t from = std::int64_t{shownIndex} * sourceSize;
    const std::int64_t to = from + sourceSize;
    Footprint footprint;
    footprint.First = static_cast<int>(from / shownSize);
    for (std::int64_t j = footprint.First; j * shownSize < to; ++j) {
        const std::int64_t start = std::max(from, j * shownSize);
        const std::int64_t end = std::min(to, (j + 1) * shownSize);
        footprint.Overlaps.push_back(end - start);
    }
    return footprint;
}

}  // namespace

void AreaAverage(const QImage& source, QImage& shown, const QRect& part) {
    const QRect clipped = part.intersected(shown.rect());
    if (clipped.isEmpty() || source.isNull()) return;
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    std::vector<Footprint> columns;
    columns.reserve(static_cast<std::size_t>(clipped.width()));
    for (int x = clipped.left(); x <= clipped.right(); ++x)
        columns.push_back(FootprintOf(x, sourceWidth, shown.width()));
    const std::uint64_t area = std::uint64_t(sourceWidth) * std::uint64_t(sourceHeight);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const Footprint row = FootprintOf(y, sourceHeight, shown.height());
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y)) + clipped.left();
        for (const Footprint& column : columns) {
            std::uint64_t red = 0;
            std::uint64_t green = 0;
            std::uint64_t blue = 0;
            for (std::size_t i = 0; i < row.Overlaps.size(); ++i) {
                const auto* line =
                    reinterpret_cast<const QRgb*>(source.constScanLine(row.First + int(i)));
                for (std::size_t j = 0; j < column.Overlaps.size(); ++j) {
                    const QRgb pixel = line[column.First + int(j)];
                    const auto weight = std::uint64_t(row.Overlaps[i] * column.Overlaps[j]);
                    red += weight * qRed(pixel);
                    green += weight * qGreen(pixel);
                    blue += weight * qBlue(pixel);
                }
            }
            *out++ = qRgb(int((red + area / 2) / area), int((green + area / 2) / area),
                          int((blue + area / 2) / area));
        }
    }
}

}  // namespace orvandel
