#include "geometry/census_chords.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "geometry/polygon_model.h"

namespace orvandel {

ChordSines::ChordSines(int n)
    : edgeCount_(n),
      sine_(static_cast<std::size_t>(n) + 1, 0.0L),
      inverseSine_(static_cast<std::size_t>(n) + 1, 0.0L) {
    // sin(k u) is taken as sin(min(k, n - k) u): near k = n the argument's
    // own rounding would otherwise cost up to n times the last bit.
    const long double u = std::numbers::pi_v<long double> / static_cast<long double>(n);
    for (int k = 1; k < n; ++k) {
        const long double sine = std::sin(u * static_cast<long double>(std::min(k, n - k)));
        sine_[static_cast<std::size_t>(k)] = sine;
        inverseSine_[static_cast<std::size_t>(k)] = 1 / sine;
    }
}

long double ChordSines::ChordLength(int s) const {
    return 2 * static_cast<long double>(kRadius) * sine_[static_cast<std::size_t>(s)];
}

namespace {

// Most buckets hold a handful of keys, too few to be worth a call of std::sort.
constexpr std::uint32_t kLargestInsertionSort = 24;

void InsertionSort(ParameterKey* first, ParameterKey* end) {
    for (ParameterKey* next = first + 1; next < end; ++next) {
        const ParameterKey key = *next;
        ParameterKey* hole = next;
        for (; hole > first && *(hole - 1) > key; --hole) *hole = *(hole - 1);
        *hole = key;
    }
}

}  // namespace

void SortKeys(std::vector<ParameterKey>& keys, std::vector<ParameterKey>& scratch,
              std::vector<std::uint32_t>& bucketStarts) {
    const std::size_t count = keys.size();
    if (count < 2) return;
    const int bits = std::bit_width(count - 1) + 1;
    const int keyBits = std::bit_width(*std::max_element(keys.begin(), keys.end()));
    const int shift = std::max(0, keyBits - bits);
    const std::size_t buckets = std::size_t{1} << bits;
    bucketStarts.assign(buckets + 1, 0);
    for (const ParameterKey key : keys) ++bucketStarts[(key >> shift) + 1];
    for (std::size_t b = 0; b < buckets; ++b) bucketStarts[b + 1] += bucketStarts[b];
    scratch.resize(count);
    for (const ParameterKey key : keys) scratch[bucketStarts[key >> shift]++] = key;
    // Each bucket's start has moved to its end, which is the next one's start.
    std::uint32_t begin = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::uint32_t end = bucketStarts[b];
        if (end - begin > kLargestInsertionSort) {
            std::sort(scratch.begin() + begin, scratch.begin() + end);
        } else if (end - begin > 1) {
            InsertionSort(scratch.data() + begin, scratch.data() + end);
        }
        begin = end;
    }
    keys.swap(scratch);
}

}  // namespace orvandel
