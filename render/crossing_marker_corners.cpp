// The turns and roundings of the markers' dots, and the corners of many
// points added to one mask.
#include "render/crossing_marker_corners.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/checked.h"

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
    for (std::size_t d = 0; d < static_cast<std::size_t>(n); ++d) turns_[d] = {rotations[d].Sin, rotations[d].Cos};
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

// Points in runs, the arithmetic of RotatedDotCorner for four points at a
// time (see TurnedBitNumbers, which gives the same corners). Within turning
// reach no range check can fail and every corner is kept.
//
// The mask is set turn by turn for a run of points: points found one after
// another mostly lie close together along a diagonal, and so do their dots
// turned alike, whose bits then go to words already in the first-level
// cache. Four turns are interleaved, four points each, so that an addition
// seldom waits on the word that the one before it changed. The corners of
// many points go to the mask together, each call of its loop of additions
// long enough to outweigh the call.
void TurnedDotCorners::AddFast(PlacementMask& corners, std::span<const Crossing> points) const {
    const TRect kept = corners.Kept();
    const BitNumbering numbering{kCentre - 2 - kept.Left, kCentre - 2 - kept.Top,
                                 std::countr_zero(static_cast<std::uint64_t>(corners.RowPitch()))};
    constexpr std::size_t kTurnsTogether = 4;
    constexpr std::size_t kRun = 256;
    // The last step of four points may write up to three numbers past the run.
    std::array<std::uint32_t, kTurnsTogether * kRun + 3> numbers;
    std::array<double, kRun + 3> xs{};
    std::array<double, kRun + 3> ys{};
    const auto count = static_cast<std::size_t>(count_);
    for (std::size_t first = 0; first < points.size(); first += kRun) {
        const std::size_t run = std::min(kRun, points.size() - first);
        for (std::size_t i = 0; i < run; ++i) {
            xs[i] = points[first + i].X;
            ys[i] = points[first + i].Y;
        }
        for (std::size_t d = 0; d < count; d += kTurnsTogether) {
            const auto turns = std::span(turns_).subspan(d, std::min(kTurnsTogether, count - d));
            const std::size_t used = TurnedBitNumbers(xs.data(), ys.data(), run, turns, numbering, numbers.data());
            corners.AddBitNumbers(std::span(numbers.data(), used));
        }
    }
}

}  // namespace orvandel
