// The regions as filled polygons made on demand, for pictures with millions
// of them.
#pragma once

#include "platform/files/vector_picture.h"
#include "render/region_colours.h"

namespace orvandel {

// Regions are drawn for n up to this. The arrangement could be walked
// further, but at n = 100 the figure already has 3.8 million regions, most
// of them smaller than a pixel of the largest picture, and every further
// step adds hundreds of thousands.
inline constexpr int kMaxRegionsEdgeCount = 100;

// Every region inside the n-gon drawn with all its diagonals, filled in the
// colour of its number of sides, walked afresh each time a writer asks for them.
void AddVectorRegions(VectorPicture& picture, int n);

}  // namespace orvandel
