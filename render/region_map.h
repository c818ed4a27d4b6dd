// The figure's regions pixel by pixel, for the fill, the legend and the
// region under the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/polygon_model.h"

namespace orvandel {

// The regions of the figure as the drawing area shows them, pixel by pixel:
// each pixel belongs to the region that holds its centre. With the pixel
// (i, j) centred at X = i - 500, Y = 500 - j, a region holds the centres
// with ymin <= Y < ymax and, on that row, xl <= X < xr, where ymin and ymax
// bound the region and xl and xr are its sides' crossings of the row. No
// pixel centre the chords leave unpainted lies on a side, so these
// half-open ends decide only pixels that a chord paints over.
struct RegionMap {
    int EdgeCount = 0;
    // Row by row from the top, kAreaSize pixels a row: the number of sides
    // of the region holding the pixel's centre, 0 outside the polygon.
    std::vector<std::uint8_t> Sides;
    // How many regions have each number of sides, and all of them.
    std::array<std::int64_t, kMaxEdgeCount + 1> RegionsBySides{};
    std::int64_t Regions = 0;
    // The pieces into which the crossings cut the edges and diagonals.
    std::int64_t Segments = 0;

    // 0 outside the drawing area as outside the polygon.
    std::uint8_t SidesAt(int x, int y) const;
};

// The regions of the figure for n in 3..60 (another n throws
// std::out_of_range). The polygon and its pixels are symmetric about the
// vertical axis, for even n also about the horizontal one, and for n a
// multiple of four also about the diagonals; the regions are laid on the
// pixels of one such part and the others mirrored from it.
RegionMap MakeRegionMap(int n);

}  // namespace orvandel
