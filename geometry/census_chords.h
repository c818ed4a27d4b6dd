#pragma once

// The chords of the census, the crossings on them as sortable keys, and the
// grouping of those keys into points with a measured margin.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "geometry/census_arithmetic.h"
#include "geometry/polygon_model.h"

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
template <typename Arithmetic>
class ChordSines {
public:
    using Real = typename Arithmetic::Real;

    explicit ChordSines(int n)
        : edgeCount_(n), sine_(static_cast<std::size_t>(n) + 1, Real{0}), inverseSine_(sine_) {
        // sin(k u) is taken as sin(min(k, n - k) u): near k = n the argument's
        // own rounding would otherwise cost up to n times the last bit.
        const Real u = Arithmetic::Pi() / static_cast<Real>(n);
        for (int k = 1; k < n; ++k) {
            const Real sine = Arithmetic::Sine(u * static_cast<Real>(std::min(k, n - k)));
            sine_[static_cast<std::size_t>(k)] = sine;
            inverseSine_[static_cast<std::size_t>(k)] = 1 / sine;
        }
    }

    int EdgeCount() const { return edgeCount_; }

    Real CrossingParameter(int s, int c, int d) const {
        return sine_[static_cast<std::size_t>(c)] * sine_[static_cast<std::size_t>(d)] *
               inverseSine_[static_cast<std::size_t>(s)] * inverseSine_[static_cast<std::size_t>(c + d - s)];
    }

    // Length in pixels of a chord of span s on the circle of radius kRadius.
    long double ChordLength(int s) const {
        return 2 * static_cast<long double>(kRadius) * static_cast<long double>(sine_[static_cast<std::size_t>(s)]);
    }

private:
    int edgeCount_;
    std::vector<Real> sine_;         // sin(k u) for k = 0..n, symmetric about n/2
    std::vector<Real> inverseSine_;  // 1 / sin(k u), 0 at k = 0 and k = n
};

// A parameter of the long double arithmetic as a key: the arrangement whose
// regions are walked groups its points in it.
using ParameterKey = ExtendedArithmetic::Key;

inline constexpr long double kClearFactor = 10;

// How clearly a grouping at a tolerance separates what it groups: the
// closest that two distinct things come and the widest spread inside one,
// each measured against the tolerance. The grouping is sound only when both
// lie at least kClearFactor clear of it.
struct CoincidenceMargin {
    long double DistinctClearance = std::numeric_limits<long double>::infinity();  // closest distinct / tolerance
    long double ScatterClearance = std::numeric_limits<long double>::infinity();   // tolerance / widest spread

    void Include(const CoincidenceMargin& other) {
        DistinctClearance = std::min(DistinctClearance, other.DistinctClearance);
        ScatterClearance = std::min(ScatterClearance, other.ScatterClearance);
    }

    void IncludeSpread(long double spread, long double tolerance) {
        if (spread > 0) ScatterClearance = std::min(ScatterClearance, tolerance / spread);
    }

    void IncludeGap(long double gap, long double tolerance) {
        DistinctClearance = std::min(DistinctClearance, gap / tolerance);
    }

    bool IsClear() const { return DistinctClearance >= kClearFactor && ScatterClearance >= kClearFactor; }
};

// The tolerance in key units for a chord of the given length in pixels.
template <typename Arithmetic>
typename Arithmetic::Key ToleranceKey(long double chordLength) {
    using Real = typename Arithmetic::Real;
    return static_cast<typename Arithmetic::Key>(Arithmetic::SamePointDistance() / static_cast<Real>(chordLength) *
                                                 Arithmetic::Scale());
}

// Walks entries sorted by key and calls onGroup(first, end) for every run
// whose neighbouring keys lie within the tolerance: the crossings of one
// point. The spread of each run and the gaps between runs go into margin.
template <typename Arithmetic, typename Entry, typename KeyOfEntry, typename OnGroup>
void ForEachCoincidentGroup(std::span<const Entry> sorted, KeyOfEntry keyOf, long double chordLength,
                            CoincidenceMargin& margin, OnGroup onGroup) {
    using Key = typename Arithmetic::Key;
    const Key tolerance = ToleranceKey<Arithmetic>(chordLength);
    Key widestGroup = 0;
    Key narrowestGap = std::numeric_limits<Key>::max();
    std::size_t first = 0;
    while (first < sorted.size()) {
        std::size_t end = first + 1;
        while (end < sorted.size() && keyOf(sorted[end]) - keyOf(sorted[end - 1]) <= tolerance) ++end;
        const Key high = keyOf(sorted[end - 1]);
        widestGroup = std::max(widestGroup, high - keyOf(sorted[first]));
        if (end < sorted.size()) narrowestGap = std::min(narrowestGap, keyOf(sorted[end]) - high);
        onGroup(first, end);
        first = end;
    }
    const long double pixelsPerKey = chordLength / static_cast<long double>(Arithmetic::Scale());
    const auto samePoint = static_cast<long double>(Arithmetic::SamePointDistance());
    margin.IncludeSpread(static_cast<long double>(widestGroup) * pixelsPerKey, samePoint);
    if (narrowestGap != std::numeric_limits<Key>::max()) {
        margin.IncludeGap(static_cast<long double>(narrowestGap) * pixelsPerKey, samePoint);
    }
}

// Most buckets hold a handful of entries, too few to be worth a call of std::sort.
inline constexpr std::uint32_t kLargestInsertionSort = 24;

// Sorts entries by key in place, scratch being reused between calls: a
// bucket pass on the leading bits spreads them over about twice as many
// buckets as entries, and each bucket is then sorted on its own.
template <typename Entry, typename KeyOfEntry>
void SortByKey(std::vector<Entry>& entries, std::vector<Entry>& scratch, std::vector<std::uint32_t>& bucketStarts,
               KeyOfEntry keyOf) {
    const std::size_t count = entries.size();
    if (count < 2) return;
    const auto less = [&](const Entry& a, const Entry& b) { return keyOf(a) < keyOf(b); };
    const int bits = std::bit_width(count - 1) + 1;
    const int keyBits = KeyBitWidth(keyOf(*std::max_element(entries.begin(), entries.end(), less)));
    const int shift = std::max(0, keyBits - bits);
    const auto bucketOf = [&](const Entry& entry) { return static_cast<std::size_t>(keyOf(entry) >> shift); };
    const std::size_t buckets = std::size_t{1} << bits;
    bucketStarts.assign(buckets + 1, 0);
    for (const Entry& entry : entries) ++bucketStarts[bucketOf(entry) + 1];
    for (std::size_t b = 0; b < buckets; ++b) bucketStarts[b + 1] += bucketStarts[b];
    scratch.resize(count);
    for (const Entry& entry : entries) scratch[bucketStarts[bucketOf(entry)]++] = entry;
    // Each bucket's start has moved to its end, which is the next one's start.
    std::uint32_t begin = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::uint32_t end = bucketStarts[b];
        if (end - begin > kLargestInsertionSort) {
            std::sort(scratch.begin() + begin, scratch.begin() + end, less);
        } else {
            for (std::uint32_t next = begin + 1; next < end; ++next) {
                const Entry entry = scratch[next];
                std::uint32_t hole = next;
                for (; hole > begin && less(entry, scratch[hole - 1]); --hole) scratch[hole] = scratch[hole - 1];
                scratch[hole] = entry;
            }
        }
        begin = end;
    }
    entries.swap(scratch);
}

}  // namespace orvandel
