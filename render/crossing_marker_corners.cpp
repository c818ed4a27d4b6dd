#include "render/crossing_marker_corners.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

#include "geometry/checked.h"

namespace orvandel {
namespace {

// A point nearer the centre than this turns into pixel columns and rows
// 500 + round(r) with |r| < 499, well inside 0..65535, and so into dot
// corners within kReachedCorners.
constexpr double kTurningReach = 498;
constexpr TRect kReachedCorners{kCentre - 2 - 499, kCentre - 2 - 499, kCentre - 2 + 500, kCentre - 2 + 500};

bool WithinTurningReach(float x, float y) {
    const double ex = x;
    const double ey = y;
    return ex * ex + ey * ey < kTurningReach * kTurningReach;
}

}  // namespace

// Double precision places every dot of every n on the same pixel as 80-bit
// arithmetic would, and costs less.
RotationTable Rotations(const PolygonModel& model) {
    RotationTable rotations{};
    for (int d = 0; d < model.EdgeCount; ++d) {
        const auto phi = static_cast<float>(d * static_cast<double>(model.AngleStep));
        rotations[static_cast<std::size_t>(d)] = {static_cast<float>(std::sin(double{phi})),
                                                  static_cast<float>(std::cos(double{phi}))};
    }
    return rotations;
}

TPoint RotatedDotCorner(const Rotation& turn, float x, float y) {
    const double ex = x;
    const double ey = y;
    const auto rx = static_cast<float>(ex * turn.Cos + ey * turn.Sin);
    const auto ry = static_cast<float>(ey * turn.Cos - ex * turn.Sin);
    return {CheckedNarrow<std::uint16_t>(PixelColumn(rx), "marker column") - 2,
            CheckedNarrow<std::uint16_t>(PixelRow(ry), "marker row") - 2};
}

TurnedDotCorners::TurnedDotCorners(const RotationTable& rotations, int n) : rotations_(rotations), count_(n) {
    for (std::size_t d = 0; d < static_cast<std::size_t>(n); ++d) {
        sin_[d] = rotations[d].Sin;
        cos_[d] = rotations[d].Cos;
    }
}

bool TurnedDotCorners::FastFor(const PlacementMask& corners) const {
    const TRect kept = corners.Kept();
    return std::has_single_bit(static_cast<std::uint64_t>(corners.RowPitch())) &&
           Intersection(kept, kReachedCorners) == kReachedCorners &&
           kept.Height() * corners.RowPitch() <= std::int64_t{1} << 31;
}

void TurnedDotCorners::Add(PlacementMask& corners, std::span<const Crossing> points) const {
    const bool fast = FastFor(corners);
    for (std::size_t i = 0; i < points.size();) {
        std::size_t end = i;
        while (fast && end < points.size() && WithinTurningReach(points[end].X, points[end].Y)) ++end;
        if (end > i) {
            AddFast(corners, points.subspan(i, end - i));
            i = end;
            continue;
        }
        for (int d = 0; d < count_; ++d) {
            corners.Add(RotatedDotCorner(rotations_[static_cast<std::size_t>(d)], points[i].X, points[i].Y));
        }
        ++i;
    }
}

namespace {

using FourDoubles = double __attribute__((vector_size(32)));
using FourFloats = float __attribute__((vector_size(16)));
using FourInts = std::int32_t __attribute__((vector_size(16)));
using FourNumbers = std::uint32_t __attribute__((vector_size(16)));

// The whole numbers nearest, in the rounding mode that llrint rounds in.
[[gnu::always_inline]] inline FourInts Rounded(FourFloats values) {
    return reinterpret_cast<FourInts>(_mm_cvtps_epi32(reinterpret_cast<__m128>(values)));
}

}  // namespace

// Four points at a time, the arithmetic of RotatedDotCorner in vectors: one
// AVX2 step where the processor has it (chosen once, as the program loads),
// two SSE2 steps where not. It gives the same corners: a product of two
// singles is exact in double, so each sum is rounded once either way; the
// conversion to single rounds to nearest, ties to even, as the scalar cast
// does, and the conversion to integer rounds as llrint does. Within turning
// reach no range check can fail and every corner is kept.
//
// The mask is set turn by turn for a run of points: points found one after
// another mostly lie close together along a diagonal, and so do their dots
// turned alike, whose bits then go to words already in the first-level
// cache. Four turns are interleaved, four points each, so that an addition
// seldom waits on the word that the one before it changed. The corners of
// many points go to the mask together, each call of its loop of additions
// long enough to outweigh the call.
__attribute__((target_clones("avx2", "default")))
void TurnedDotCorners::AddFast(PlacementMask& corners, std::span<const Crossing> points) const {
    const TRect kept = corners.Kept();
    const FourInts columnOffset = FourInts{} + (kCentre - 2 - kept.Left);
    const FourInts rowOffset = FourInts{} + (kCentre - 2 - kept.Top);
    const int pitchShift = std::countr_zero(static_cast<std::uint64_t>(corners.RowPitch()));
    constexpr std::size_t kTurnsTogether = 4;
    constexpr std::size_t kRun = 256;
    // The last step of four points may write up to three numbers past the run.
    alignas(16) std::array<std::uint32_t, kTurnsTogether * (kRun + 4)> numbers;
    alignas(32) std::array<double, kRun + 3> xs{};
    alignas(32) std::array<double, kRun + 3> ys{};
    const auto count = static_cast<std::size_t>(count_);
    const auto bitNumbersOf = [&](std::size_t d, std::size_t i) {
        FourDoubles ex;
        FourDoubles ey;
        std::memcpy(&ex, xs.data() + i, sizeof ex);
        std::memcpy(&ey, ys.data() + i, sizeof ey);
        const FourDoubles cos = FourDoubles{} + cos_[d];
        const FourDoubles sin = FourDoubles{} + sin_[d];
        const auto rx = __builtin_convertvector(ex * cos + ey * sin, FourFloats);
        const auto ry = __builtin_convertvector(ey * cos - ex * sin, FourFloats);
        const FourInts columns = columnOffset + Rounded(rx);
        const FourInts rows = rowOffset - Rounded(ry);
        return (__builtin_convertvector(rows, FourNumbers) << pitchShift) +
               __builtin_convertvector(columns, FourNumbers);
    };
    for (std::size_t first = 0; first < points.size(); first += kRun) {
        const std::size_t run = std::min(kRun, points.size() - first);
        for (std::size_t i = 0; i < run; ++i) {
            xs[i] = points[first + i].X;
            ys[i] = points[first + i].Y;
        }
        std::size_t d = 0;
        for (; d + kTurnsTogether <= count; d += kTurnsTogether) {
            std::size_t used = 0;
            for (std::size_t i = 0; i < run; i += 4) {
                for (std::size_t t = 0; t < kTurnsTogether; ++t) {
                    const FourNumbers bitNumbers = bitNumbersOf(d + t, i);
                    std::memcpy(numbers.data() + used, &bitNumbers, sizeof bitNumbers);
                    used += std::min<std::size_t>(4, run - i);
                }
            }
            corners.AddBitNumbers(std::span(numbers.data(), used));
        }
        for (; d < count; ++d) {
            for (std::size_t i = 0; i < run; i += 4) {
                const FourNumbers bitNumbers = bitNumbersOf(d, i);
                std::memcpy(numbers.data() + i, &bitNumbers, sizeof bitNumbers);
            }
            corners.AddBitNumbers(std::span(numbers.data(), run));
        }
    }
}

}  // namespace orvandel
