#pragma once

#include <array>
#include <cstddef>

#include "geometry/checked.h"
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

// The bounds test is inline so that the crossing search's inner loop makes
// no call on the valid path: the x86-64 calling convention empties the x87
// register stack at every call, spilling the extended values in flight.
// Only a number out of range reaches CheckIndex, which raises the error.
inline const ExtendedPoint& ExactPolygon::Vertices(int i) const {
    if (i < 1 || i > EdgeCount) [[unlikely]] {
        CheckIndex(i, 1, EdgeCount, "exact vertex number");
    }
    return VertexTable[static_cast<std::size_t>(i - 1)];
}

// Vertex i lies at the exact angle (i - 1) * 2 pi / n clockwise from the top,
// evaluated in extended precision.
ExactPolygon MakeExactPolygon(int n);

}  // namespace orvandel
