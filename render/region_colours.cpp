// A region's colour looked up in the legend, and the palette made of it.
#include "render/region_colours.h"

#include <cstddef>

namespace orvandel {

TColor RegionColour(int sides) {
    for (const RegionLegendEntry& entry : kRegionLegend) {
        if (entry.Sides == sides) return entry.Colour;
    }
    return kRegionLegend.back().Colour;
}

const std::array<TColor, 256>& RegionPalette() {
    static const std::array<TColor, 256> palette = [] {
        std::array<TColor, 256> colours{};
        for (std::size_t sides = 0; sides < colours.size(); ++sides) colours[sides] = RegionColour(static_cast<int>(sides));
        return colours;
    }();
    return palette;
}

}  // namespace orvandel
