// The regions as filled polygons made on demand, for pictures with millions
// of them.
#pragma once

#include <array>

#include "base/color.h"
#include "platform/files/vector_picture.h"

namespace orvandel {

// Regions are drawn for n up to this. The arrangement could be walked
// further, but at n = 100 the figure already has 3.8 million regions, most
// of them smaller than a pixel of the largest picture, and every further
// step adds hundreds of thousands.
inline constexpr int kMaxRegionsEdgeCount = 100;

// The fill of a region by its number of sides: Okabe and Ito's colours,
// which readers with any common colour blindness tell apart, and light grey
// for the rare regions of ten sides and more.
struct RegionLegendEntry {
    int Sides;
    TColor Colour;
    const char* Name;
};
inline constexpr std::array<RegionLegendEntry, 8> kRegionLegend = {{
    {3, 0x009FE6, "orange"},
    {4, 0xE9B456, "sky blue"},
    {5, 0x739E00, "bluish green"},
    {6, 0x42E4F0, "yellow"},
    {7, 0xA779CC, "reddish purple"},
    {8, 0xB27200, "blue"},
    {9, 0x005ED5, "vermillion"},
    {10, 0xBBBBBB, "light grey"},  // and every region of more sides
}};

TColor RegionColour(int sides);

// Every region inside the n-gon drawn with all its diagonals, filled by its
// number of sides, walked afresh each time a writer asks for them.
void AddVectorRegions(VectorPicture& picture, int n);

}  // namespace orvandel
