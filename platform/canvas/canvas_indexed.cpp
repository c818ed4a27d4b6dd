// The canvas's fill of pixels by a colour index each, for pictures laid out
// as a map of small numbers (the figure's regions).
#include "platform/canvas/canvas.h"

#include <string>

#include "base/range_error.h"
#include "platform/raster/scanline.h"

namespace orvandel {

void TCanvas::PaintIndexed(std::span<const std::uint8_t> indices, const std::array<TColor, 256>& palette) {
    const std::int64_t width = Width();
    const std::int64_t height = Height();
    if (static_cast<std::int64_t>(indices.size()) < width * height) {
        throw RangeError(std::to_string(indices.size()) + " colour indices for " + std::to_string(width * height) +
                         " pixels");
    }
    std::array<std::uint32_t, 256> rgb;
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = ToQRgb(palette[i]);
    const Rows rows(*pixels_);
    const std::uint8_t* entry = indices.data();
    for (std::int64_t y = 0; y < height; ++y, entry += width) {
        std::uint32_t* row = rows[y];
        for (std::int64_t x = 0; x < width; ++x) {
            if (entry[x] != 0) row[x] = rgb[entry[x]];
        }
    }
    Damage(ClipRect());
}

}  // namespace orvandel
