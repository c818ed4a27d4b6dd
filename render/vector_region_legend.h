// The regions' legend as shapes, for the pictures of the command line and the
// SVG as shown.
#pragma once

#include "platform/files/vector_picture.h"
#include "render/region_legend.h"

namespace orvandel {

// The regions' legend as shapes and text over the picture, as the drawing
// area shows it: the panel, and each swatch filled and framed.
void AddVectorRegionLegend(VectorPicture& picture, const RegionLegend& legend);

}  // namespace orvandel
