#pragma once

#include <array>

#include "geometry/extended_point.h"
#include "geometry/polygon_model.h"

namespace orvandel {

// The vertices of the regular n-gon in extended precision. The crossing
// search works on these rather than on the model's single-precision table,
// which is rounded for drawing and too coarse to tell crossings apart.
struct ExactPolygon {
    int EdgeCount = 0;
    std::array<ExtendedPoint, kMaxEdgeCount> VertexTable{};

    // Vertices are numbered 1..EdgeCount; any other number throws std::out_of_range.
    const ExtendedPoint& Vertices(int i) const;
};

// Vertex i lies at the exact angle (i - 1) * 2 pi / n clockwise from the top,
// evaluated in extended precision.
ExactPolygon MakeExactPolygon(int n);

}  // namespace orvandel
