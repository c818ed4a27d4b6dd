// The word loops in standard C++, and in vectors of four words for AVX2.
#include "platform/raster/simd/bit_spread.h"

#include <cstring>

#include "platform/raster/simd/simd_level.h"

namespace orvandel {
namespace {

// The vectors store four words at a time; the portable loop goes as far.
std::int64_t WholeFours(std::int64_t n) { return (n + 3) / 4 * 4; }

void SpreadWordsPortable(std::uint64_t* __restrict out, const std::uint64_t* __restrict base,
                         const std::uint64_t* __restrict in, std::int64_t n, const BitMoves& moves) {
    // Rounding n up makes this loop write the same padding words as the vector loop, so out does
    // not depend on the level: n = 5 fills words 0 to 7, and a move down at the last of them reads
    // in[8].
    for (std::int64_t i = 0; i < WholeFours(n); ++i) {
        const std::uint64_t here = in[i];
        std::uint64_t spread = base != nullptr ? base[i] : 0;
        if (moves.Stays) spread |= here;
        // Both shift counts stay within 1 to 63 because d does; a d of 0 would shift by 64, which
        // is undefined, so staying put is the separate flag. With d = 3 the top three bits of in[i
        // - 1] land in bits 0 to 2.
        for (const int d : moves.Up) spread |= (here << d) | (in[i - 1] >> (64 - d));
        for (const int d : moves.Down) spread |= (here >> d) | (in[i + 1] << (64 - d));
        // out must be apart from in: the next word still needs in[i] unspread for its moves up.
        out[i] = spread;
    }
}

// Words from..n-1.
void OrOfWordsFrom(std::uint64_t* __restrict out, std::span<const std::uint64_t* const> sources, std::int64_t from,
                   std::int64_t n) {
    for (std::int64_t i = from; i < n; ++i) {
        std::uint64_t covered = 0;
        for (const std::uint64_t* source : sources) covered |= source[i];
        out[i] = covered;
    }
}

#if ORVANDEL_SIMD_X86
// Four words, loaded and stored whole in one AVX2 register. (Built for
// SSE2, two registers, they gained too little on the portable loops.)
using FourWords = std::uint64_t __attribute__((vector_size(32)));

// Only this function is compiled for AVX2, so it may be called only once the level is known to be
// Avx2.
[[gnu::target("avx2")]] void SpreadWordsAvx2(std::uint64_t* __restrict out, const std::uint64_t* __restrict base,
                                             const std::uint64_t* __restrict in, std::int64_t n,
                                             const BitMoves& moves) {
    for (std::int64_t i = 0; i < n; i += 4) {
        FourWords here;
        FourWords below;
        FourWords above;
        FourWords spread{};
        std::memcpy(&here, in + i, sizeof here);
        // The same four words seen one word lower and one higher, so lane k holds in[i + k - 1] or
        // in[i + k + 1] and no bits need to cross lanes. memcpy allows these unaligned addresses.
        std::memcpy(&below, in + i - 1, sizeof below);
        std::memcpy(&above, in + i + 1, sizeof above);
        if (base != nullptr) std::memcpy(&spread, base + i, sizeof spread);
        if (moves.Stays) spread |= here;
        for (const int d : moves.Up) spread |= (here << d) | (below >> (64 - d));
        for (const int d : moves.Down) spread |= (here >> d) | (above << (64 - d));
        std::memcpy(out + i, &spread, sizeof spread);
    }
}

[[gnu::target("avx2")]] void OrOfWordsAvx2(std::uint64_t* __restrict out,
                                           std::span<const std::uint64_t* const> sources, std::int64_t n) {
    std::int64_t i = 0;
    // Unlike the spread, this stops at the last whole group, since neither the sources nor out are
    // promised room past n: with n = 10 the vectors take words 0 to 7 and the tail 8 and 9.
    for (; i + 4 <= n; i += 4) {
        FourWords covered{};
        for (const std::uint64_t* source : sources) {
            FourWords row;
            std::memcpy(&row, source + i, sizeof row);
            covered |= row;
        }
        std::memcpy(out + i, &covered, sizeof covered);
    }
    OrOfWordsFrom(out, sources, i, n);
}
#endif

}  // namespace

void SpreadWords(std::uint64_t* __restrict out, const std::uint64_t* __restrict base,
                 const std::uint64_t* __restrict in, std::int64_t n, const BitMoves& moves) {
#if ORVANDEL_SIMD_X86
    if (CurrentSimdLevel() == SimdLevel::Avx2) return SpreadWordsAvx2(out, base, in, n, moves);
#endif
    SpreadWordsPortable(out, base, in, n, moves);
}

// out is overwritten, not added to, so an empty list of sources clears it.
void OrOfWords(std::uint64_t* __restrict out, std::span<const std::uint64_t* const> sources, std::int64_t n) {
#if ORVANDEL_SIMD_X86
    if (CurrentSimdLevel() == SimdLevel::Avx2) return OrOfWordsAvx2(out, sources, n);
#endif
    OrOfWordsFrom(out, sources, 0, n);
}

}  // namespace orvandel
