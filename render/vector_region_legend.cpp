// The regions' legend as shapes.
#include "render/vector_region_legend.h"

#include "render/vector_statistics_panel.h"

namespace orvandel {

// A frame one pixel wide runs along the swatch's edge pixels, whose middles
// lie half a unit inside its box.
void AddVectorRegionLegend(VectorPicture& picture, const RegionLegend& legend) {
    AddVectorPanel(picture, legend.Text);
    constexpr double kPixelMiddle = 0.5;
    for (const auto& [box, colour] : legend.Swatches) {
        picture.Shapes.emplace_back(VectorRect{box.Left + kPixelMiddle, box.Top + kPixelMiddle,
                                               box.Right - kPixelMiddle, box.Bottom - kPixelMiddle, colour,
                                               TColor{clBlack}, 1});
    }
}

}  // namespace orvandel
