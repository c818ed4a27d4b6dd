#include "render/crossing_marker_corners.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <emmintrin.h>

#include "geometry/checked.h"

namespace orvandel {
namespace {

// A point nearer the centre than this turns into pixel columns and rows
// 500 + round(r) with |r| < 499, well inside 0..65535, and so into dot
// corners within kReachedCorners.
constexpr double kTurningReach = 498;
constexpr TRect kReachedCorners{kCentre - 2 - 499, kCentre - 2 - 499, kCentre - 2 + 500, kCentre - 2 + 500};

bool WithinTurningReach(float x, float y) {
    const double ex = x;
    const double ey = y;
    return ex * ex + ey * ey < kTurningReach * kTurningReach;
}

}  // namespace

// Double precision places every dot of every n on the same pixel as 80-bit
// arithmetic would, and costs less.
RotationTable Rotations(const PolygonModel& model) {
    RotationTable rotations{};
    for (int d = 0; d < model.EdgeCount; ++d) {
        const auto phi = static_cast<float>(d * static_cast<double>(model.AngleStep));
        rotations[static_cast<std::size_t>(d)] = {static_cast<float>(std::sin(double{phi})),
                                                  static_cast<float>(std::cos(double{phi}))};
    }
    return rotations;
}

TPoint RotatedDotCorner(const Rotation& turn, float x, float y) {
    const double ex = x;
    const double ey = y;
    const auto rx = static_cast<float>(ex * turn.Cos + ey * turn.Sin);
    const auto ry = static_cast<float>(ey * turn.Cos - ex * turn.Sin);
    return {CheckedNarrow<std::uint16_t>(PixelColumn(rx), "marker column") - 2,
            CheckedNarrow<std::uint16_t>(PixelRow(ry), "marker row") - 2};
}

TurnedDotCorners::TurnedDotCorners(const RotationTable& rotations, int n) : rotations_(rotations), count_(n) {
    for (std::size_t d = 0; d < static_cast<std::size_t>(n); ++d) {
        sin_[d] = rotations[d].Sin;
        cos_[d] = rotations[d].Cos;
    }
}

bool TurnedDotCorners::FastFor(const PlacementMask& corners) const {
    const TRect kept = corners.Kept();
    return std::has_single_bit(static_cast<std::uint64_t>(corners.RowPitch())) &&
           Intersection(kept, kReachedCorners) == kReachedCorners &&
           kept.Height() * corners.RowPitch() <= std::int64_t{1} << 31;
}

void TurnedDotCorners::Add(PlacementMask& corners, float x, float y) const {
    if (WithinTurningReach(x, y) && FastFor(corners)) {
        AddFast(corners, x, y);
        return;
    }
    for (int d = 0; d < count_; ++d) corners.Add(RotatedDotCorner(rotations_[static_cast<std::size_t>(d)], x, y));
}

// Four turns at a time, the arithmetic of RotatedDotCorner in SSE2, which
// every x86-64 processor has. It gives the same corners: a product of two
// singles is exact in double, so each sum is rounded once either way, and
// the conversions to single and to integer round to nearest, ties to even,
// as the scalar casts and llrint do. Within turning reach no range check
// can fail and every corner is kept. The n dots of a point lie in n
// different sectors, so no addition waits on the word the last one changed.
void TurnedDotCorners::AddFast(PlacementMask& corners, float x, float y) const {
    const __m128d ex = _mm_set1_pd(x);
    const __m128d ey = _mm_set1_pd(y);
    const TRect kept = corners.Kept();
    const __m128i columnOffset = _mm_set1_epi32(kCentre - 2 - kept.Left);
    const __m128i rowOffset = _mm_set1_epi32(kCentre - 2 - kept.Top);
    const __m128i pitchShift = _mm_cvtsi32_si128(std::countr_zero(static_cast<std::uint64_t>(corners.RowPitch())));
    alignas(16) std::array<std::uint32_t, kMaxEdgeCount + 4> numbers;
    for (std::size_t d = 0; d < static_cast<std::size_t>(count_); d += 4) {
        const __m128d cosLow = _mm_load_pd(cos_.data() + d);
        const __m128d cosHigh = _mm_load_pd(cos_.data() + d + 2);
        const __m128d sinLow = _mm_load_pd(sin_.data() + d);
        const __m128d sinHigh = _mm_load_pd(sin_.data() + d + 2);
        const __m128 rx = _mm_movelh_ps(
            _mm_cvtpd_ps(_mm_add_pd(_mm_mul_pd(ex, cosLow), _mm_mul_pd(ey, sinLow))),
            _mm_cvtpd_ps(_mm_add_pd(_mm_mul_pd(ex, cosHigh), _mm_mul_pd(ey, sinHigh))));
        const __m128 ry = _mm_movelh_ps(
            _mm_cvtpd_ps(_mm_sub_pd(_mm_mul_pd(ey, cosLow), _mm_mul_pd(ex, sinLow))),
            _mm_cvtpd_ps(_mm_sub_pd(_mm_mul_pd(ey, cosHigh), _mm_mul_pd(ex, sinHigh))));
        const __m128i columns = _mm_add_epi32(columnOffset, _mm_cvtps_epi32(rx));
        const __m128i rows = _mm_sub_epi32(rowOffset, _mm_cvtps_epi32(ry));
        _mm_store_si128(reinterpret_cast<__m128i*>(numbers.data() + d),
                        _mm_add_epi32(_mm_sll_epi32(rows, pitchShift), columns));
    }
    corners.AddBitNumbers(std::span(numbers.data(), static_cast<std::size_t>(count_)));
}

}  // namespace orvandel
