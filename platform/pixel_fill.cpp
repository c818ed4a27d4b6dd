#include "platform/pixel_fill.h"

#include <cstring>

namespace orvandel {
namespace {

using EightPixels = std::uint32_t __attribute__((vector_size(32)));

// One store of eight pixels at p, then stores on 32-byte boundaries, so
// that none of them straddles two cache lines, and a last one that ends
// at the run's end, overlapping the one before it. Built for AVX2 each
// store is one instruction; for plain x86-64, two aligned 16-byte ones.
[[gnu::always_inline]] inline void FillEights(std::uint32_t* p, std::int64_t count, std::uint32_t rgb) {
    const EightPixels eight = EightPixels{} + rgb;
    std::uint32_t* const end = p + count;
    std::memcpy(p, &eight, sizeof eight);
    auto* q = reinterpret_cast<std::uint32_t*>((reinterpret_cast<std::uintptr_t>(p) + sizeof eight) &
                                               ~std::uintptr_t{sizeof eight - 1});
    for (; q + 8 <= end; q += 8) std::memcpy(q, &eight, sizeof eight);
    std::memcpy(end - 8, &eight, sizeof eight);
}

// Both kept out of FillLongRun, which then only jumps to one of them.
[[gnu::noinline, gnu::target("avx2")]] void FillAvx2(std::uint32_t* p, std::int64_t count, std::uint32_t rgb) {
    FillEights(p, count, rgb);
}

[[gnu::noinline]] void FillSse2(std::uint32_t* p, std::int64_t count, std::uint32_t rgb) {
    FillEights(p, count, rgb);
}

// Asked once, as the program loads: a local static would make every call
// test its guard and save registers for the first call's question. A fill
// before this is set takes the SSE2 stores, which paint the same.
const bool hasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

}  // namespace

void FillLongRun(std::uint32_t* p, std::int64_t count, std::uint32_t rgb, FillLanes lanes) {
    if (lanes == FillLanes::Widest && hasAvx2) {
        FillAvx2(p, count, rgb);
    } else {
        FillSse2(p, count, rgb);
    }
}

}  // namespace orvandel
