// Set bits painted run by run, or eight pixels at a time with AVX2.
#include "platform/raster/simd/set_bits.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/raster/simd/simd_level.h"

namespace orvandel {
namespace {

// Each run of set bits as one fill, found by counting bits.
PaintedColumns PaintSetBitsPortable(std::uint32_t* row, const std::uint64_t* bits, std::int64_t words,
                                    std::uint32_t rgb) {
    PaintedColumns painted;
    for (std::int64_t w = 0; w < words; ++w) {
        std::uint64_t word = bits[w];
        const std::int64_t base = w * 64;
        while (word != 0) {
            const int first = std::countr_zero(word);
            const int ones = std::countr_one(word >> first);
            std::fill_n(row + base + first, ones, rgb);
            if (painted.First < 0) painted.First = base + first;
            painted.Last = base + first + ones - 1;
            word = first + ones == 64 ? 0 : word & (~std::uint64_t{0} << (first + ones));
        }
    }
    return painted;
}

#if ORVANDEL_SIMD_X86
// Eight pixels, and the shift that moves the bit of each within a byte of
// a row's bits to the sign of its lane.
using EightPixels = std::uint32_t __attribute__((vector_size(32)));
using EightLanes = std::int32_t __attribute__((vector_size(32)));
constexpr EightLanes kBitToSign = {31, 30, 29, 28, 27, 26, 25, 24};

// Words of scattered short runs are painted eight pixels at a time, each
// pixel kept or replaced as its bit, shifted to its lane's sign, selects:
// a shift and a blend for all eight, with no branch on the run lengths.
// Only whole groups of eight inside the row take that way; the pixels
// past the last are set one by one. (Built for SSE2, which has no blend,
// this was slower than the portable runs.)
[[gnu::target("avx2")]] PaintedColumns PaintSetBitsAvx2(std::uint32_t* row, const std::uint64_t* bits,
                                                        std::int64_t words, std::int64_t width, std::uint32_t rgb) {
    const EightPixels colour = EightPixels{} + rgb;
    PaintedColumns painted;
    for (std::int64_t w = 0; w < words; ++w) {
        const std::uint64_t word = bits[w];
        if (word == 0) continue;
        const std::int64_t base = w * 64;
        if (painted.First < 0) painted.First = base + std::countr_zero(word);
        painted.Last = base + 63 - std::countl_zero(word);
        if (word == ~std::uint64_t{0} && base + 64 <= width) {
            std::fill_n(row + base, 64, rgb);
            continue;
        }
        const std::int64_t groups = std::min<std::int64_t>(8, (width - base) / 8);
        for (std::int64_t q = 0; q < groups; ++q) {
            const auto byte = static_cast<std::int32_t>((word >> (8 * q)) & 255);
            const EightLanes signs = (EightLanes{} + byte) << kBitToSign;
            EightPixels pixels;
            std::memcpy(&pixels, row + base + 8 * q, sizeof pixels);
            pixels = signs < 0 ? colour : pixels;
            std::memcpy(row + base + 8 * q, &pixels, sizeof pixels);
        }
        for (std::int64_t x = base + 8 * groups; x < std::min(base + 64, width); ++x) {
            if ((word >> (x - base)) & 1) row[x] = rgb;
        }
    }
    return painted;
}
#endif

}  // namespace

// The portable runs need no width: the bits past it are clear.
PaintedColumns PaintSetBits(std::uint32_t* row, const std::uint64_t* bits, std::int64_t words,
                            [[maybe_unused]] std::int64_t width, std::uint32_t rgb) {
#if ORVANDEL_SIMD_X86
    if (CurrentSimdLevel() == SimdLevel::Avx2) return PaintSetBitsAvx2(row, bits, words, width, rgb);
#endif
    return PaintSetBitsPortable(row, bits, words, rgb);
}

}  // namespace orvandel
