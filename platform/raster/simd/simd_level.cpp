// The processor asked once, the level read from the environment as the program loads.
#include "platform/raster/simd/simd_level.h"

#include <algorithm>
#include <cstdlib>

namespace orvandel {
namespace {

SimdLevel AskProcessor() {
#if ORVANDEL_SIMD_X86
    // The processor's answer includes whether the system saves the AVX
    // registers on a switch of tasks.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return SimdLevel::Avx2;
    if (__builtin_cpu_supports("sse2")) return SimdLevel::Sse2;
#endif
    return SimdLevel::Portable;
}

SimdLevel StartLevel() {
    const char* asked = std::getenv(kSimdLevelVariable);
    const std::optional<SimdLevel> lowered = asked == nullptr ? std::nullopt : SimdLevelNamed(asked);
    return std::min(ProcessorSimdLevel(), lowered.value_or(SimdLevel::Avx2));
}

}  // namespace

namespace simd_level_detail {
// Set as the program loads, so that a routine's call reads one word rather
// than testing whether a local static is set yet.
std::atomic<SimdLevel> current{StartLevel()};
}  // namespace simd_level_detail

std::string_view SimdLevelName(SimdLevel level) {
    switch (level) {
        case SimdLevel::Portable:
            return "portable";
        case SimdLevel::Sse2:
            return "sse2";
        case SimdLevel::Avx2:
            return "avx2";
    }
    return "portable";
}

std::optional<SimdLevel> SimdLevelNamed(std::string_view name) {
    for (const SimdLevel level : {SimdLevel::Portable, SimdLevel::Sse2, SimdLevel::Avx2}) {
        if (name == SimdLevelName(level)) return level;
    }
    return std::nullopt;
}

SimdLevel ProcessorSimdLevel() {
    static const SimdLevel level = AskProcessor();
    return level;
}

SimdLevel UseSimdLevel(SimdLevel level) {
    return simd_level_detail::current.exchange(std::min(level, ProcessorSimdLevel()), std::memory_order_relaxed);
}

}  // namespace orvandel
