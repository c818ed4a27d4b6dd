// The crossing whose marker lies under the pointer, and what that point is.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/point.h"
#include "geometry/precise_point.h"
#include "render/scene.h"

namespace orvandel {

// One crossing point of the figure as its marker shows it: a table entry
// and which of its turned copies, clockwise by Turn central angles.
struct MarkedCrossing {
    int Entry = 0;  // 1..CrossingCount
    int Turn = 0;   // 0..n-1
    friend bool operator==(const MarkedCrossing&, const MarkedCrossing&) = default;
};

// The crossing whose marker covers the pixel (x, y) of the drawing area:
// the pixel lies in its dot's 5 x 5 box, and of several such markers it is
// the one drawn last, on top. Nothing when no marker covers it or the
// markers of a complete search are not shown.
std::optional<MarkedCrossing> MarkerAt(const Scene& scene, int x, int y);

// What a crossing point is: the diagonals through it, as pairs of vertex
// numbers (the smaller first, in ascending order), its exact position in
// centred coordinates, and where and in which colour its marker is drawn.
struct CrossingPoint {
    std::vector<std::pair<int, int>> Diagonals;
    PrecisePoint Position;
    TPoint DotCorner;
    TColor Colour = 0;
};

CrossingPoint DescribeCrossing(const Scene& scene, const MarkedCrossing& crossing);

}  // namespace orvandel
