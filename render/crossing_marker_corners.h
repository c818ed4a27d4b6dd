// Where the dot of each turned copy of a crossing lies: the arithmetic the
// markers, the point under the pointer and the tests share.
#pragma once

#include <array>
#include <span>

#include "base/point.h"
#include "geometry/crossing_table.h"
#include "geometry/polygon_model.h"
#include "platform/raster/pixel_mask.h"
#include "platform/raster/simd/turned_bit_numbers.h"

namespace orvandel {

// A turn by d central angles, with the single roundings that the dots'
// positions depend on.
struct Rotation {
    float Sin;
    float Cos;
};
using RotationTable = std::array<Rotation, kMaxEdgeCount>;

// The turns d = 0..n-1. They are the same for every point, so a search
// computes them once rather than once per point.
RotationTable Rotations(const PolygonModel& model);

// The top-left corner of the 5 x 5 box of the dot of point (x, y) turned.
// A pixel outside 0..65535 throws std::out_of_range.
TPoint RotatedDotCorner(const Rotation& turn, float x, float y);

// Adds the corners of the dots of points to one mask, each turn for many
// points at once. The turns are kept widened to double for that.
class TurnedDotCorners {
public:
    TurnedDotCorners(const RotationTable& rotations, int n);

    // Adds RotatedDotCorner(turn, X, Y) for each of the n turns of each point.
    void Add(PlacementMask& corners, std::span<const Crossing> points) const;

private:
    // Whether the mask keeps every corner that a point of this reach can
    // turn to, and the mask's row pitch is a power of two.
    bool FastFor(const PlacementMask& corners) const;
    // Add for points all within turning reach, on a mask FastFor accepts.
    void AddFast(PlacementMask& corners, std::span<const Crossing> points) const;

    RotationTable rotations_;
    int count_;
    std::array<Turn, kMaxEdgeCount> turns_{};
};

}  // namespace orvandel
