// The regions filled by their number of sides into BasePicture.
#pragma once

#include <array>

#include "base/color.h"
#include "render/scene.h"

namespace orvandel {

// The colour of each number of sides, as a palette for a region map: the
// legend of the command line's pictures of the regions.
const std::array<TColor, 256>& RegionPalette();

// Checking or unchecking "regions": BasePicture is drawn again with its
// regions filled or not, as ShowRegions says, and the committed lines over
// it as they were, so nothing the user drew is lost. The caller refreshes
// the screen.
void RefillRegions(Scene& scene);

}  // namespace orvandel
