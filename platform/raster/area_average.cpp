// Area averaging: separable weighted sums in integers, red and blue in one
// word.
#include "platform/raster/area_average.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvandel {
namespace {

// The source pixels under each shown pixel along one axis and how much of
// each lies under it. Lengths are in units of 1 / (shown size) source
// pixels, so every overlap is a whole number and the overlaps of one shown
// pixel add up to the source size.
struct Footprints {
    std::vector<int> First;        // per shown pixel: its first source pixel
    std::vector<int> Start;        // per shown pixel: where its overlaps begin in Overlaps
    std::vector<std::uint32_t> Overlaps;
};

Footprints FootprintsOf(int from, int to, int sourceSize, int shownSize) {
    Footprints footprints;
    for (int shown = from; shown < to; ++shown) {
        const std::int64_t begin = std::int64_t{shown} * sourceSize;
        const std::int64_t end = begin + sourceSize;
        const auto first = static_cast<int>(begin / shownSize);
        footprints.First.push_back(first);
        footprints.Start.push_back(static_cast<int>(footprints.Overlaps.size()));
        for (std::int64_t j = first; j * shownSize < end; ++j) {
            const std::int64_t overlap =
                std::min(end, (j + 1) * shownSize) - std::max(begin, j * shownSize);
            footprints.Overlaps.push_back(static_cast<std::uint32_t>(overlap));
        }
    }
    footprints.Start.push_back(static_cast<int>(footprints.Overlaps.size()));
    return footprints;
}

// Red and blue share one 64-bit sum, 32 bits apart; neither can carry into
// the other, since a channel's weighted sum stays below 255 x the area.
constexpr std::uint64_t SpreadRedBlue(QRgb pixel) {
    return (std::uint64_t{pixel & 0xFF0000u} << 16) | (pixel & 0xFFu);
}

}  // namespace

// Separable: each shown row first sums its source rows per source column,
// weighted by their overlaps; each shown pixel then sums those column sums.
// The weights of a shown pixel multiply to the source area, the divisor.
void AreaAverage(const QImage& source, QImage& shown, const QRect& part) {
    const QRect clipped = part.intersected(shown.rect());
    if (clipped.isEmpty() || source.isNull()) return;
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const Footprints columns =
        FootprintsOf(clipped.left(), clipped.right() + 1, sourceWidth, shown.width());
    const Footprints rows =
        FootprintsOf(clipped.top(), clipped.bottom() + 1, sourceHeight, shown.height());
    const int firstColumn = columns.First.front();
    const int columnCount =
        columns.First.back() + (columns.Start.back() - columns.Start[columns.Start.size() - 2]) -
        firstColumn;
    std::vector<std::uint64_t> redBlue(static_cast<std::size_t>(columnCount));
    std::vector<std::uint32_t> green(static_cast<std::size_t>(columnCount));
    const std::uint64_t area = std::uint64_t(sourceWidth) * std::uint64_t(sourceHeight);

    for (int y = 0; y < clipped.height(); ++y) {
        std::fill(redBlue.begin(), redBlue.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        for (int k = rows.Start[y]; k < rows.Start[y + 1]; ++k) {
            const std::uint32_t weight = rows.Overlaps[std::size_t(k)];
            const auto* line = reinterpret_cast<const QRgb*>(
                                   source.constScanLine(rows.First[y] + k - rows.Start[y])) +
                               firstColumn;
            for (int j = 0; j < columnCount; ++j) {
                redBlue[std::size_t(j)] += weight * SpreadRedBlue(line[j]);
                green[std::size_t(j)] += weight * ((line[j] >> 8) & 0xFFu);
            }
        }
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(clipped.top() + y)) + clipped.left();
        for (int x = 0; x < clipped.width(); ++x) {
            std::uint64_t sumRedBlue = 0;
            std::uint64_t sumGreen = 0;
            const int first = columns.First[std::size_t(x)] - firstColumn;
            for (int k = columns.Start[std::size_t(x)]; k < columns.Start[std::size_t(x) + 1]; ++k) {
                const std::uint64_t weight = columns.Overlaps[std::size_t(k)];
                const auto j = std::size_t(first + k - columns.Start[std::size_t(x)]);
                sumRedBlue += weight * redBlue[j];
                sumGreen += weight * green[j];
            }
            const std::uint64_t red = ((sumRedBlue >> 32) + area / 2) / area;
            const std::uint64_t blue = ((sumRedBlue & 0xFFFFFFFFu) + area / 2) / area;
            const std::uint64_t greenAverage = (sumGreen + area / 2) / area;
            out[x] = qRgb(int(red), int(greenAverage), int(blue));
        }
    }
}

}  // namespace orvandel
