// The colours of the regions by their number of sides, which the window's
// fill, its legend and the pictures of shapes all take.
#pragma once

#include <array>

#include "base/color.h"

namespace orvandel {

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

// The colour of each number of sides, as a palette for a region map: the
// legend of the command line's pictures of the regions.
const std::array<TColor, 256>& RegionPalette();

}  // namespace orvandel
