#include "platform/thin_line.h"

#include <algorithm>

#include <emmintrin.h>

#include "platform/scanline.h"

namespace orvandel {
namespace {

// Step i of a line's run lies floor((Remainder + i * RemainderStep) /
// RemainderWrap) minor steps from its first, as the Bresenham walk below
// counts them. For a numerator N < 2^21 and a divisor d < 2^21 that quotient
// is (N * R) >> 42 with R = ceil(2^42 / d): the product exceeds N / d by
// less than N * d / (d * 2^42) < 1 / d, while N / d falls at least 1 / d
// short of the next integer. N * R (< 2^62) grows by a constant per step.
constexpr int kQuotientShift = 42;
constexpr std::int64_t kQuotientLimit = std::int64_t{1} << 21;

bool QuotientsByProduct(const LineRun& run) {
    return run.RemainderWrap < kQuotientLimit &&
           run.Remainder + (run.Count - 1) * run.RemainderStep < kQuotientLimit;
}

// The figure's 1770 chords at n = 60 touch about a million pixels. With
// quotients by product, four steps at a time find their pixels' offsets
// from the first in SSE2 (64-bit adds and shifts, 32-bit products whose low
// halves are the offsets' two's complement, which fit 32 bits within any
// image), with no branch on an error term; only the stores go one by one,
// their offsets moved out of the lanes two at a time as 64-bit words rather
// than read back from memory.
// Returns the minor steps of the last pixel.
std::int64_t PaintThinLineByProducts(const LineRun& run, std::uint32_t* first, std::int64_t majorStep,
                                     std::int64_t minorStep, std::uint32_t rgb) {
    const auto wrap = static_cast<std::uint64_t>(run.RemainderWrap);
    const std::uint64_t reciprocal = ((std::uint64_t{1} << kQuotientShift) + wrap - 1) / wrap;
    const std::uint64_t scaled = static_cast<std::uint64_t>(run.Remainder) * reciprocal;
    const std::uint64_t scaledStep = static_cast<std::uint64_t>(run.RemainderStep) * reciprocal;
    __m128i scaledLow = _mm_set_epi64x(static_cast<long long>(scaled + scaledStep), static_cast<long long>(scaled));
    __m128i scaledHigh = _mm_add_epi64(scaledLow, _mm_set1_epi64x(static_cast<long long>(2 * scaledStep)));
    const __m128i scaledFour = _mm_set1_epi64x(static_cast<long long>(4 * scaledStep));
    // Multiples of the step are formed wide and wrapped to 32 bits, as the
    // lanes then wrap: the offsets of the run's own pixels come out exact.
    const auto wrapped = [](std::int64_t value) { return static_cast<std::int32_t>(value); };
    __m128i majorOffsets = _mm_set_epi32(wrapped(3 * majorStep), wrapped(2 * majorStep), wrapped(majorStep), 0);
    const __m128i majorFour = _mm_set1_epi32(wrapped(4 * majorStep));
    const __m128i minor = _mm_set1_epi32(static_cast<std::int32_t>(minorStep));
    const auto offsetsOfFour = [&] {
        const __m128i low = _mm_mul_epu32(_mm_srli_epi64(scaledLow, kQuotientShift), minor);
        const __m128i high = _mm_mul_epu32(_mm_srli_epi64(scaledHigh, kQuotientShift), minor);
        // The products' low halves, gathered in one float shuffle rather than three integer ones.
        const __m128i minorOffsets = _mm_castps_si128(
            _mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i offsets = _mm_add_epi32(minorOffsets, majorOffsets);
        scaledLow = _mm_add_epi64(scaledLow, scaledFour);
        scaledHigh = _mm_add_epi64(scaledHigh, scaledFour);
        majorOffsets = _mm_add_epi32(majorOffsets, majorFour);
        return offsets;
    };
    std::int64_t i = 0;
    for (; i + 4 <= run.Count; i += 4) {
        const __m128i offsets = offsetsOfFour();
        const std::int64_t low = _mm_cvtsi128_si64(offsets);
        const std::int64_t high = _mm_cvtsi128_si64(_mm_unpackhi_epi64(offsets, offsets));
        first[static_cast<std::int32_t>(low)] = rgb;
        first[low >> 32] = rgb;
        first[static_cast<std::int32_t>(high)] = rgb;
        first[high >> 32] = rgb;
    }
    if (i < run.Count) {
        alignas(16) std::int32_t last[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(last), offsetsOfFour());
        for (std::int64_t k = 0; i + k < run.Count; ++k) first[last[k]] = rgb;
    }
    return static_cast<std::int64_t>((scaled + static_cast<std::uint64_t>(run.Count - 1) * scaledStep) >>
                                     kQuotientShift);
}

}  // namespace

// A one-pixel line walked with a pixel pointer. The run is monotone in both
// axes, so its ends give its box.
TRect PaintThinLine(const LineRun& run, QImage& image, std::uint32_t rgb) {
    if (run.Count == 0) return {};
    const std::int64_t stride = image.bytesPerLine() / 4;
    std::uint32_t* pixel = Rows(image)[run.Y] + run.X;
    const std::int64_t majorStep = run.XMajor ? run.MajorStep : run.MajorStep * stride;
    const std::int64_t minorStep = run.XMajor ? run.MinorStep * stride : run.MinorStep;
    std::int64_t minorSteps = 0;
    if (QuotientsByProduct(run)) {
        minorSteps = PaintThinLineByProducts(run, pixel, majorStep, minorStep, rgb);
    } else {
        std::int64_t remainder = run.Remainder;
        for (std::int64_t i = 1; i < run.Count; ++i) {
            *pixel = rgb;
            pixel += majorStep;
            remainder += run.RemainderStep;
            if (remainder >= run.RemainderWrap) {
                remainder -= run.RemainderWrap;
                pixel += minorStep;
                ++minorSteps;
            }
        }
        *pixel = rgb;
    }
    const std::int64_t majorEnd = run.MajorStep * (run.Count - 1);
    const std::int64_t minorEnd = run.MinorStep * minorSteps;
    const std::int64_t lastX = run.X + (run.XMajor ? majorEnd : minorEnd);
    const std::int64_t lastY = run.Y + (run.XMajor ? minorEnd : majorEnd);
    return {static_cast<std::int32_t>(std::min(run.X, lastX)), static_cast<std::int32_t>(std::min(run.Y, lastY)),
            static_cast<std::int32_t>(std::max(run.X, lastX) + 1),
            static_cast<std::int32_t>(std::max(run.Y, lastY) + 1)};
}

}  // namespace orvandel
