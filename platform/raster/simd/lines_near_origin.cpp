// The lines tested one by one, or four at a time with SSE2.
#include "platform/raster/simd/lines_near_origin.h"

#include "platform/raster/simd/simd_level.h"

#if ORVANDEL_SIMD_X86
#include <emmintrin.h>
#endif

namespace orvandel {
namespace {

void LinesNearOriginPortable(const float* xs, const float* ys, int count, float reachSquared, std::uint64_t* near) {
    for (int i = 0; i < count; ++i) {
        std::uint64_t lines = 0;
        for (int j = i + 1; j < count; ++j) {
            const float dx = xs[j] - xs[i];
            const float dy = ys[j] - ys[i];
            const float cross = xs[i] * dy - ys[i] * dx;
            // A branch here would be as hard to predict as the chords are placed.
            lines |= static_cast<std::uint64_t>(cross * cross <= reachSquared * (dx * dx + dy * dy)) << j;
        }
        near[i] = lines;
    }
}

#if ORVANDEL_SIMD_X86
// The same operations on four lines at once; the last group's lanes past
// count are dropped.
void LinesNearOriginSse2(const float* xs, const float* ys, int count, float reachSquared, std::uint64_t* near) {
    const __m128 reach = _mm_set1_ps(reachSquared);
    const std::uint64_t all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    for (int i = 0; i < count; ++i) {
        const __m128 ax = _mm_set1_ps(xs[i]);
        const __m128 ay = _mm_set1_ps(ys[i]);
        std::uint64_t lines = 0;
        for (int j = i + 1; j < count; j += 4) {
            const __m128 dx = _mm_sub_ps(_mm_loadu_ps(xs + j), ax);
            const __m128 dy = _mm_sub_ps(_mm_loadu_ps(ys + j), ay);
            const __m128 cross = _mm_sub_ps(_mm_mul_ps(ax, dy), _mm_mul_ps(ay, dx));
            const __m128 length = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
            const __m128 inside = _mm_cmple_ps(_mm_mul_ps(cross, cross), _mm_mul_ps(reach, length));
            lines |= static_cast<std::uint64_t>(_mm_movemask_ps(inside)) << j;
        }
        near[i] = lines & all;
    }
}
#endif

}  // namespace

void LinesNearOrigin(const float* xs, const float* ys, int count, float reach, std::uint64_t* near) {
    const float reachSquared = reach * reach;
#if ORVANDEL_SIMD_X86
    if (CurrentSimdLevel() >= SimdLevel::Sse2) return LinesNearOriginSse2(xs, ys, count, reachSquared, near);
#endif
    LinesNearOriginPortable(xs, ys, count, reachSquared, near);
}

}  // namespace orvandel
