#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace orvandel {

// The census works on the regular n-gon inscribed in the unit circle with
// vertex k (0-based) at the angle 2 pi k / n, counterclockwise. Every chord is
// a rotation of a representative from vertex 0 to vertex s, its span
// s = 1..n/2, and a chord c-d crosses the representative of span s inside
// the polygon exactly when 0 < c < s < d < n. With u = pi / n the crossing
// lies at the parameter
//
//   t = sin(c u) sin(d u) / (sin(s u) sin((c + d - s) u))
//
// along the representative, 0 at vertex 0 and 1 at vertex s: writing the
// chord vectors as 2 i sin(half the arc) times the unit vector of the mean
// angle turns the two cross products of the line intersection into products
// of sines. Every sine is of an angle in (0, pi), so t is a product of
// positive factors, each accurate to the last bit, with no cancellation.
class ChordSines {
public:
    explicit ChordSines(int n);

    int EdgeCount() const { return edgeCount_; }

    long double CrossingParameter(int s, int c, int d) const {
        return sine_[static_cast<std::size_t>(c)] * sine_[static_cast<std::size_t>(d)] *
               inverseSine_[static_cast<std::size_t>(s)] * inverseSine_[static_cast<std::size_t>(c + d - s)];
    }

    // Length in pixels of a chord of span s on the circle of radius kRadius.
    long double ChordLength(int s) const;

private:
    int edgeCount_;
    std::vector<long double> sine_;         // sin(k u) for k = 0..n, symmetric about n/2
    std::vector<long double> inverseSine_;  // 1 / sin(k u), 0 at k = 0 and k = n
};

// A parameter in [0, 1) as a fixed-point integer with 63 fraction bits, a
// resolution of 1e-19: finer than the long double it comes from for every
// parameter from 1/2 on, and it sorts as an integer. Rounding to nearest
// keeps the conversion one instruction, without a change of rounding mode.
using ParameterKey = std::uint64_t;
inline constexpr long double kKeyScale = 9223372036854775808.0L;  // 2^63
inline constexpr ParameterKey kHalfKey = ParameterKey{1} << 62;

inline ParameterKey KeyOf(long double t) { return static_cast<ParameterKey>(std::llrint(t * kKeyScale)); }
inline long double ParameterOf(ParameterKey key) { return static_cast<long double>(key) / kKeyScale; }

// Crossings on one chord closer than this (in pixels) are one point. The
// census measures, for every n, how far the crossings that form one point
// scatter and how close distinct points come, and accepts the result only
// when both lie at least kClearFactor away from this tolerance.
inline constexpr long double kSamePointDistance = 1e-13L;
inline constexpr long double kClearFactor = 10;

// The two distances that decide whether grouping by kSamePointDistance is
// sound: the closest that two distinct points on one chord come, and the
// widest spread of the crossings that make up one point, both in pixels.
struct CoincidenceMargin {
    long double SmallestDistinctDistance = std::numeric_limits<long double>::infinity();
    long double LargestScatter = 0;

    void Include(const CoincidenceMargin& other) {
        SmallestDistinctDistance = std::min(SmallestDistinctDistance, other.SmallestDistinctDistance);
        LargestScatter = std::max(LargestScatter, other.LargestScatter);
    }

    bool IsClear() const {
        return LargestScatter * kClearFactor <= kSamePointDistance &&
               SmallestDistinctDistance >= kSamePointDistance * kClearFactor;
    }
};

// The tolerance in key units for a chord of the given length in pixels.
inline ParameterKey ToleranceKey(long double chordLength) {
    return static_cast<ParameterKey>(kSamePointDistance / chordLength * kKeyScale);
}

// Walks entries sorted by key and calls onGroup(first, end) for every run
// whose neighbouring keys lie within the tolerance: the crossings of one
// point. The spread of each run and the gaps between runs go into margin.
template <typename Entry, typename KeyOfEntry, typename OnGroup>
void ForEachCoincidentGroup(std::span<const Entry> sorted, KeyOfEntry keyOf, long double chordLength,
                            CoincidenceMargin& margin, OnGroup onGroup) {
    const ParameterKey tolerance = ToleranceKey(chordLength);
    ParameterKey widestGroup = 0;
    ParameterKey narrowestGap = std::numeric_limits<ParameterKey>::max();
    std::size_t first = 0;
    while (first < sorted.size()) {
        std::size_t end = first + 1;
        while (end < sorted.size() && keyOf(sorted[end]) - keyOf(sorted[end - 1]) <= tolerance) ++end;
        const ParameterKey high = keyOf(sorted[end - 1]);
        widestGroup = std::max(widestGroup, high - keyOf(sorted[first]));
        if (end < sorted.size()) narrowestGap = std::min(narrowestGap, keyOf(sorted[end]) - high);
        onGroup(first, end);
        first = end;
    }
    const long double pixelsPerKey = chordLength / kKeyScale;
    margin.LargestScatter = std::max(margin.LargestScatter, static_cast<long double>(widestGroup) * pixelsPerKey);
    if (narrowestGap != std::numeric_limits<ParameterKey>::max()) {
        margin.SmallestDistinctDistance =
            std::min(margin.SmallestDistinctDistance, static_cast<long double>(narrowestGap) * pixelsPerKey);
    }
}

// Sorts keys in place, scratch being reused between calls: a bucket pass
// on the leading bits spreads them over about twice as many buckets as
// keys, and each bucket is then sorted on its own.
void SortKeys(std::vector<ParameterKey>& keys, std::vector<ParameterKey>& scratch,
              std::vector<std::uint32_t>& bucketStarts);

}  // namespace orvandel
