#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pixel_fill.h"

namespace orvandel {
namespace {

// Runs of every length from the shortest taken up to a few dozen pixels
// past the widest store, starting at every pixel of a 32-byte block: each
// sets its pixels and no other, with the widest stores the processor has
// and with the SSE2 ones processors without AVX2 use.
TEST(FillLongRun, SetsTheRunAndNothingBesideItAtEveryStartAndLength) {
    constexpr std::uint32_t kAround = 0x01020304;
    constexpr std::uint32_t kRgb = 0xFFE0E0E0;
    for (const FillLanes lanes : {FillLanes::Widest, FillLanes::Sse2}) {
        for (std::int64_t start = 0; start < 8; ++start) {
            for (std::int64_t count = 8; count <= 80; ++count) {
                SCOPED_TRACE(std::string(lanes == FillLanes::Widest ? "widest" : "sse2") + " from " +
                             std::to_string(start) + ", " + std::to_string(count) + " pixels");
                alignas(32) std::uint32_t pixels[8 + 80 + 8];
                std::fill(std::begin(pixels), std::end(pixels), kAround);
                FillLongRun(pixels + 8 + start, count, kRgb, lanes);
                std::vector<std::uint32_t> expected(std::size(pixels), kAround);
                std::fill_n(expected.begin() + 8 + start, count, kRgb);
                EXPECT_EQ(std::vector<std::uint32_t>(std::begin(pixels), std::end(pixels)), expected);
            }
        }
    }
}

}  // namespace
}  // namespace orvandel
