#pragma once

#include <cstdint>

namespace orvandel {

// The stores FillLongRun fills with: the widest the processor has, or the
// 16-byte SSE2 stores every x86-64 processor has (for tests).
enum class FillLanes { Widest, Sse2 };

// Sets count pixels from p on; count must be at least eight.
void FillLongRun(std::uint32_t* p, std::int64_t count, std::uint32_t rgb, FillLanes lanes = FillLanes::Widest);

}  // namespace orvandel
