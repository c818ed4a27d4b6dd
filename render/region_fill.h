// The regions filled by their number of sides into BasePicture.
#pragma once

#include "render/scene.h"

namespace orvandel {

// Checking or unchecking "regions": BasePicture is drawn again with its
// regions filled or not, and the committed lines over it as they were, so
// nothing the user drew is lost; later figures keep the choice. The caller
// refreshes the screen.
void RefillRegions(Scene& scene, bool filled);

}  // namespace orvandel
