// The legend of the regions' colours beside the statistics panel.
#pragma once

#include <utility>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "render/region_map.h"
#include "render/scene.h"
#include "render/statistics_panel.h"

namespace orvandel {

// The legend of the regions' colours, drawn beside the statistics panel in
// its style: under its title a row for each colour, with a swatch, the
// number of sides and how many regions have them, then the totals of the
// regions and of the segments.
inline constexpr TRect kRegionLegendBox = {380, 100, 580, 450};

struct RegionLegend {
    Panel Text;
    // A square of each colour, framed in black, at the start of its row.
    std::vector<std::pair<TRect, TColor>> Swatches;
};

RegionLegend MakeRegionLegend(const RegionMap& regions);

// When the figure's regions are filled, draws their legend straight onto
// the drawing area; otherwise does nothing. The statistics button draws it
// with the panel.
void DrawRegionLegend(Scene& scene);

}  // namespace orvandel
