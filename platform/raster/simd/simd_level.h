// Which vector instructions the routines of this folder use: the one place
// that asks the processor, and the switch that tests and the environment
// turn down so that every level runs on a machine that has the highest.
#pragma once

#include <atomic>
#include <optional>
#include <string_view>

namespace orvandel {

// Each level includes the ones below it. Every routine has a portable
// version in standard C++ and, where it pays, one per higher level.
enum class SimdLevel { Portable, Sse2, Avx2 };

// Lowers the level of a run, read once as the program loads: "portable",
// "sse2" or "avx2". A level above the processor's gives the processor's;
// other values are ignored.
inline constexpr char kSimdLevelVariable[] = "ORVANDEL_SIMD_LEVEL";

std::string_view SimdLevelName(SimdLevel level);
std::optional<SimdLevel> SimdLevelNamed(std::string_view name);

// The highest level that this build has code for and this processor runs.
SimdLevel ProcessorSimdLevel();

namespace simd_level_detail {
// Portable until the program has loaded, which paints the same pixels.
extern std::atomic<SimdLevel> current;
}  // namespace simd_level_detail

// The level the routines use now.
inline SimdLevel CurrentSimdLevel() { return simd_level_detail::current.load(std::memory_order_relaxed); }

// Uses level from now on, or the processor's where that is lower, and
// returns the level used before: for tests that compare the levels.
SimdLevel UseSimdLevel(SimdLevel level);

}  // namespace orvandel
