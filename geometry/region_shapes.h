#pragma once

// The regions of the drawing grouped by shape: two regions are one shape
// when one is congruent to the other, turned or mirrored.

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/census_chords.h"

namespace orvandel {

// Every side of a region lies on a chord, and chords run at whole multiples
// of pi / n, so the angles of a region are exact: whole steps of 180 / n
// degrees. Only the side lengths need a tolerance: regions whose sides
// agree within this, on the unit circle, in some turn or mirror image, are
// one shape.
inline constexpr long double kSameShapeDistance = 1e-15L;

// One shape: how many regions have it, and the sides and angles of one of
// them, counterclockwise from the corner that makes the angles smallest in
// order.
struct RegionShape {
    int Sides = 0;
    std::int64_t Regions = 0;
    std::vector<long double> SideLengths;  // on the unit circle
    std::vector<int> AngleSteps;           // the interior angle where each side starts, in steps of 180 / n degrees
};

// One rotation class of regions, as the grouping compares it: its angles
// from the corner that makes them smallest in order, and its side lengths
// from each corner (and in each sense) that gives those angles, one run of
// Sides lengths after the other.
struct RegionOutline {
    std::uint64_t Name = 0;  // tells the classes apart and orders them
    std::int64_t Regions = 0;
    std::vector<int> AngleSteps;
    std::vector<long double> SideLengths;
    long double Perimeter = 0;
};

// The outline of a region from its corners, counterclockwise on the unit
// circle, and the direction of the side that starts at each, in units of
// pi / (2n).
RegionOutline OutlineOf(int n, std::span<const std::complex<long double>> corners, std::span<const int> directions,
                        std::uint64_t name, std::int64_t regions);

// Groups the outlines into shapes, ordered by sides, then angles, then side
// lengths, and measures in margin how clearly kSameShapeDistance parts them.
std::vector<RegionShape> GroupShapes(std::vector<RegionOutline> outlines, CoincidenceMargin& margin);

}  // namespace orvandel
