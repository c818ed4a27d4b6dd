// The regions' palette and the refill of BasePicture when "regions" changes.
#include "render/region_fill.h"

#include "render/line_history.h"
#include "render/vector_regions.h"

namespace orvandel {

const std::array<TColor, 256>& RegionPalette() {
    static const std::array<TColor, 256> palette = [] {
        std::array<TColor, 256> colours{};
        for (std::size_t sides = 0; sides < colours.size(); ++sides) colours[sides] = RegionColour(static_cast<int>(sides));
        return colours;
    }();
    return palette;
}

void RefillRegions(Scene& scene) {
    scene.Base.Regions = scene.ShowRegions;
    PaintBaseContents(scene);
}

}  // namespace orvandel
