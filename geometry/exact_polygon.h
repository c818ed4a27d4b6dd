// The n-gon's vertices in double precision, for the crossing search.
#pragma once

#include <array>
#include <cstddef>

#include "base/checked.h"
#include "geometry/polygon_model.h"
#include "geometry/precise_point.h"

namespace orvandel {

// The vertices of the regular n-gon in double precision. The crossing
// search works on these rather than on the model's single-precision table,
// which is rounded for drawing and too coarse to tell crossings apart.
struct ExactPolygon {
    int EdgeCount = 0;
    std::array<PrecisePoint, kMaxEdgeCount> VertexTable{};

    // Vertices are numbered 1..EdgeCount; any other number throws std::out_of_range.
    const PrecisePoint& Vertices(int i) const;
};

inline const PrecisePoint& ExactPolygon::Vertices(int i) const {
    CheckIndex(i, 1, EdgeCount, "exact vertex number");
    return VertexTable[static_cast<std::size_t>(i - 1)];
}

// Vertex i lies at the exact angle (i - 1) * 2 pi / n clockwise from the top,
// evaluated in long double and stored in double.
ExactPolygon MakeExactPolygon(int n);

}  // namespace orvandel
