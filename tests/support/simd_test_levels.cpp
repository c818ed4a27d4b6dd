// The levels of this machine, and the check of a level a test run asks for.
#include "simd_test_levels.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

namespace orvandel::test {
namespace {

// A test program run with ORVANDEL_SIMD_LEVEL set runs at that level:
// every case is skipped where the processor lacks it, and a name that is no
// level, or a level the routines do not take, fails the run (a failure in
// set-up that did not skip the cases).
class SimdLevelRequest : public testing::Environment {
public:
    void SetUp() override {
        const char* asked = std::getenv(kSimdLevelVariable);
        if (asked == nullptr) return;
        const std::optional<SimdLevel> level = SimdLevelNamed(asked);
        if (!level) {
            ADD_FAILURE() << kSimdLevelVariable << "=" << asked << " names no level";
            return;
        }
        if (*level > ProcessorSimdLevel()) {
            // A skip in set-up leaves the cases reported as passed; the line
            // that gtest prints for a skipped case tells CTest otherwise.
            std::printf("[  SKIPPED ] every case: this build or processor has no %s level\n", asked);
            std::fflush(stdout);
            GTEST_SKIP() << "this build or processor has no " << asked << " level";
        }
        EXPECT_EQ(CurrentSimdLevel(), *level) << "the routines do not run at " << asked;
    }
};

const testing::Environment* const kRequest = testing::AddGlobalTestEnvironment(new SimdLevelRequest);

}  // namespace

std::vector<SimdLevel> SimdLevelsOfThisMachine() {
    std::vector<SimdLevel> levels;
    for (const SimdLevel level : {SimdLevel::Portable, SimdLevel::Sse2, SimdLevel::Avx2}) {
        if (level <= ProcessorSimdLevel()) levels.push_back(level);
    }
    return levels;
}

}  // namespace orvandel::test
