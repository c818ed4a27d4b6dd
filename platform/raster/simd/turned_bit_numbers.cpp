// The turned points' numbers one by one, or four at a time with SSE2.
#include "platform/raster/simd/turned_bit_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/raster/simd/simd_level.h"

#if ORVANDEL_SIMD_X86
#include <emmintrin.h>
#endif

namespace orvandel {
namespace {

// The numbering is taken by value: the numbers written could otherwise be
// its own fields, to be read again after every one.
std::uint32_t BitNumber(double x, double y, const Turn& turn, BitNumbering numbering) {
    const auto rx = static_cast<float>(x * turn.Cos + y * turn.Sin);
    const auto ry = static_cast<float>(y * turn.Cos - x * turn.Sin);
    const auto column = numbering.ColumnOffset + static_cast<std::int32_t>(std::lrint(rx));
    const auto row = numbering.RowOffset - static_cast<std::int32_t>(std::lrint(ry));
    return (static_cast<std::uint32_t>(row) << numbering.PitchShift) + static_cast<std::uint32_t>(column);
}

std::size_t TurnedBitNumbersPortable(const double* xs, const double* ys, std::size_t count,
                                     std::span<const Turn> turns, BitNumbering numbering, std::uint32_t* out) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; i += 4) {
        const std::size_t group = std::min<std::size_t>(4, count - i);
        for (const Turn& turn : turns) {
            for (std::size_t k = 0; k < group; ++k) out[used + k] = BitNumber(xs[i + k], ys[i + k], turn, numbering);
            used += group;
        }
    }
    return used;
}

#if ORVANDEL_SIMD_X86
using FourDoubles = double __attribute__((vector_size(32)));
using FourFloats = float __attribute__((vector_size(16)));
using FourInts = std::int32_t __attribute__((vector_size(16)));
using FourNumbers = std::uint32_t __attribute__((vector_size(16)));

// The whole numbers nearest, in the rounding mode that lrint rounds in.
FourInts Rounded(FourFloats values) {
    return reinterpret_cast<FourInts>(_mm_cvtps_epi32(reinterpret_cast<__m128>(values)));
}

// The conversions to single round to nearest, ties to even, as the scalar
// casts do.
std::size_t TurnedBitNumbersSse2(const double* xs, const double* ys, std::size_t count,
                                 std::span<const Turn> turns, BitNumbering numbering, std::uint32_t* out) {
    const FourInts columnOffset = FourInts{} + numbering.ColumnOffset;
    const FourInts rowOffset = FourInts{} + numbering.RowOffset;
    // The turns' lanes are set up once, not for every group of points.
    struct TurnLanes {
        FourDoubles Sin;
        FourDoubles Cos;
    };
    std::array<TurnLanes, 4> lanes;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const double sin = turns[t].Sin;
        const double cos = turns[t].Cos;
        lanes[t].Sin = FourDoubles{sin, sin, sin, sin};
        lanes[t].Cos = FourDoubles{cos, cos, cos, cos};
    }
    const auto turning = std::span(lanes).first(turns.size());
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; i += 4) {
        FourDoubles ex;
        FourDoubles ey;
        std::memcpy(&ex, xs + i, sizeof ex);
        std::memcpy(&ey, ys + i, sizeof ey);
        for (const TurnLanes& turn : turning) {
            const auto rx = __builtin_convertvector(ex * turn.Cos + ey * turn.Sin, FourFloats);
            const auto ry = __builtin_convertvector(ey * turn.Cos - ex * turn.Sin, FourFloats);
            const FourInts columns = columnOffset + Rounded(rx);
            const FourInts rows = rowOffset - Rounded(ry);
            const FourNumbers numbers = (__builtin_convertvector(rows, FourNumbers) << numbering.PitchShift) +
                                        __builtin_convertvector(columns, FourNumbers);
            std::memcpy(out + used, &numbers, sizeof numbers);
            used += std::min<std::size_t>(4, count - i);
        }
    }
    return used;
}
#endif

}  // namespace

std::size_t TurnedBitNumbers(const double* xs, const double* ys, std::size_t count, std::span<const Turn> turns,
                             const BitNumbering& numbering, std::uint32_t* out) {
#if ORVANDEL_SIMD_X86
    if (CurrentSimdLevel() >= SimdLevel::Sse2) return TurnedBitNumbersSse2(xs, ys, count, turns, numbering, out);
#endif
    return TurnedBitNumbersPortable(xs, ys, count, turns, numbering, out);
}

}  // namespace orvandel
