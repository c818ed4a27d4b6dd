// The processor levels a test can run the vector routines at, and a scope
// that holds one of them.
#pragma once

#include <vector>

#include "platform/raster/simd/simd_level.h"

namespace orvandel::test {

// Every level this build and processor run, the portable one first.
std::vector<SimdLevel> SimdLevelsOfThisMachine();

// Uses a level while it lives, and the one before it afterwards.
class ScopedSimdLevel {
public:
    explicit ScopedSimdLevel(SimdLevel level) : before_(UseSimdLevel(level)) {}
    ~ScopedSimdLevel() { UseSimdLevel(before_); }
    ScopedSimdLevel(const ScopedSimdLevel&) = delete;
    ScopedSimdLevel& operator=(const ScopedSimdLevel&) = delete;

private:
    SimdLevel before_;
};

}  // namespace orvandel::test
