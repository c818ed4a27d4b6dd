#pragma once

// The regions of the drawing grouped by shape: two regions are one shape
// when one is congruent to the other, turned or mirrored.

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/census_chords.h"
#include "geometry/census_progress.h"

namespace orvandel {

// Every side of a region lies on a chord, and chords run at whole multiples
// of pi / n, so the angles of a region are exact: whole steps of 180 / n
// degrees. Only the side lengths need a tolerance: regions whose sides
// agree within this, on the unit circle, in some turn or mirror image, are
// one shape. Congruent regions' sides, worked out from different corners,
// differ by some 1e-18; distinct shapes up to the 400-gon come no closer
// than 7e-14 (at n = 391).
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

// Rotation classes of regions as the grouping compares them, in a few
// arrays, for there are millions: each class's angles from the corner that
// makes them smallest in order, and its side lengths from each corner (and
// in each sense) that gives those angles, one run of lengths after another.
class RegionOutlines {
public:
    // Adds a class from the corners of one of its regions, counterclockwise
    // on the unit circle, and the direction of the side that starts at each,
    // in units of pi / (2n). Name tells the classes apart.
    void Add(int n, std::span<const std::complex<long double>> corners, std::span<const int> directions,
             std::uint64_t name, std::int64_t regions);

    std::size_t Size() const { return outlines_.size(); }
    std::span<const int> AngleSteps(std::size_t i) const {
        return {angles_.data() + outlines_[i].FirstAngle, outlines_[i].Sides};
    }
    // The lengths from each alignment that gives the angles, Sides apiece.
    std::span<const long double> SideLengths(std::size_t i) const {
        return {lengths_.data() + outlines_[i].FirstLength, std::size_t{outlines_[i].Sides} * outlines_[i].Alignments};
    }
    long double Perimeter(std::size_t i) const { return outlines_[i].Perimeter; }
    std::uint64_t Name(std::size_t i) const { return outlines_[i].Name; }
    std::int64_t Regions(std::size_t i) const { return outlines_[i].Regions; }
    std::uint64_t AnglesHash(std::size_t i) const { return outlines_[i].AnglesHash; }

private:
    struct Outline {
        std::uint64_t Name;
        std::int64_t Regions;
        long double Perimeter;
        std::uint64_t AnglesHash;
        std::size_t FirstAngle;
        std::size_t FirstLength;
        std::uint32_t Sides;
        std::uint32_t Alignments;
    };

    std::vector<Outline> outlines_;
    std::vector<int> angles_;
    std::vector<long double> lengths_;
    std::vector<int> cornerAngles_;  // scratch for Add
    std::vector<long double> cornerLengths_;
};

// Groups the outlines, gathered in parts, into shapes on up to `threads`
// threads, ordered by sides, then angles, then side lengths, and measures
// in margin how clearly kSameShapeDistance parts them. Each shape is
// described by its class of the smallest name; the outcome is the same
// however the outlines are spread over the parts and for every number of
// threads.
std::vector<RegionShape> GroupShapes(std::span<const RegionOutlines> parts, int threads, CoincidenceMargin& margin,
                                     const ProgressStage& progress = {});

}  // namespace orvandel
