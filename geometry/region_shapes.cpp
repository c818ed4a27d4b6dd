#include "geometry/region_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace orvandel {
namespace {

// Two outlines are compared only when their perimeters differ by at most
// this much a side: beyond it some side differs by more, so they are
// distinct shapes at least this far apart.
constexpr long double kShapeReach = 1e4L * kSameShapeDistance;

// How far apart two outlines of the same angles lie: the largest difference
// of a side, in the best of the first one's alignments against the second
// one's first.
long double OutlineDistance(const RegionOutline& a, const RegionOutline& b) {
    const std::size_t sides = b.AngleSteps.size();
    long double best = std::numeric_limits<long double>::infinity();
    for (std::size_t first = 0; first < a.SideLengths.size(); first += sides) {
        long double widest = 0;
        for (std::size_t j = 0; j < sides; ++j) {
            widest = std::max(widest, std::fabs(a.SideLengths[first + j] - b.SideLengths[j]));
        }
        best = std::min(best, widest);
    }
    return best;
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

}  // namespace

RegionOutline OutlineOf(int n, std::span<const std::complex<long double>> corners, std::span<const int> directions,
                        std::uint64_t name, std::int64_t regions) {
    const auto k = static_cast<int>(corners.size());
    std::vector<long double> lengths(corners.size());
    std::vector<int> angles(corners.size());
    for (int i = 0; i < k; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto before = static_cast<std::size_t>((i + k - 1) % k);
        lengths[at] = std::abs(corners[static_cast<std::size_t>((i + 1) % k)] - corners[at]);
        // The walk turns left at every corner, by less than half a turn.
        const int turn = (directions[at] - directions[before] + 4 * n) % (4 * n);
        angles[at] = n - turn / 2;
    }
    // An alignment starts at corner `start` and runs counterclockwise, or
    // clockwise when mirrored; the side after a corner comes after its angle.
    const auto angleAt = [&](int start, bool mirrored, int j) {
        return angles[static_cast<std::size_t>(((mirrored ? start - j : start + j) % k + k) % k)];
    };
    const auto lengthAt = [&](int start, bool mirrored, int j) {
        return lengths[static_cast<std::size_t>(((mirrored ? start - 1 - j : start + j) % k + k) % k)];
    };
    const auto compare = [&](int start, bool mirrored, int bestStart, bool bestMirrored) {
        for (int j = 0; j < k; ++j) {
            const int difference = angleAt(start, mirrored, j) - angleAt(bestStart, bestMirrored, j);
            if (difference != 0) return difference;
        }
        return 0;
    };
    int bestStart = 0;
    bool bestMirrored = false;
    for (int start = 0; start < k; ++start) {
        for (const bool mirrored : {false, true}) {
            if (compare(start, mirrored, bestStart, bestMirrored) < 0) {
                bestStart = start;
                bestMirrored = mirrored;
            }
        }
    }
    RegionOutline outline;
    outline.Name = name;
    outline.Regions = regions;
    for (int j = 0; j < k; ++j) outline.AngleSteps.push_back(angleAt(bestStart, bestMirrored, j));
    for (int start = 0; start < k; ++start) {
        for (const bool mirrored : {false, true}) {
            if (compare(start, mirrored, bestStart, bestMirrored) != 0) continue;
            for (int j = 0; j < k; ++j) outline.SideLengths.push_back(lengthAt(start, mirrored, j));
        }
    }
    outline.Perimeter = std::accumulate(lengths.begin(), lengths.end(), 0.0L);
    return outline;
}

std::vector<RegionShape> GroupShapes(std::vector<RegionOutline> outlines, CoincidenceMargin& margin) {
    std::sort(outlines.begin(), outlines.end(),
              [](const RegionOutline& a, const RegionOutline& b) { return a.Name < b.Name; });
    std::vector<std::size_t> order(outlines.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const RegionOutline& x = outlines[a];
        const RegionOutline& y = outlines[b];
        if (x.AngleSteps != y.AngleSteps) return x.AngleSteps < y.AngleSteps;
        if (x.Perimeter != y.Perimeter) return x.Perimeter < y.Perimeter;
        return a < b;
    });

    std::vector<std::size_t> parent(outlines.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const RegionOutline& a = outlines[order[i]];
        const long double reach = kShapeReach * static_cast<long double>(a.AngleSteps.size());
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const RegionOutline& b = outlines[order[j]];
            if (b.AngleSteps != a.AngleSteps) break;
            if (b.Perimeter - a.Perimeter > reach) {
                margin.IncludeGap(kShapeReach, kSameShapeDistance);
                break;
            }
            const long double distance = OutlineDistance(b, a);
            if (distance <= kSameShapeDistance) {
                margin.IncludeSpread(distance, kSameShapeDistance);
                parent[Root(parent, order[i])] = Root(parent, order[j]);
            } else {
                margin.IncludeGap(distance, kSameShapeDistance);
            }
        }
    }

    // The outlines are in order of their names, so each shape's first
    // member names it and gives its sides.
    std::vector<RegionShape> shapes;
    std::vector<std::size_t> shapeOf(outlines.size(), outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const std::size_t root = Root(parent, i);
        if (shapeOf[root] == outlines.size()) {
            shapeOf[root] = shapes.size();
            const RegionOutline& first = outlines[i];
            shapes.push_back({static_cast<int>(first.AngleSteps.size()), 0,
                              {first.SideLengths.begin(),
                               first.SideLengths.begin() + static_cast<std::ptrdiff_t>(first.AngleSteps.size())},
                              first.AngleSteps});
        }
        shapes[shapeOf[root]].Regions += outlines[i].Regions;
    }
    std::sort(shapes.begin(), shapes.end(), [](const RegionShape& a, const RegionShape& b) {
        if (a.Sides != b.Sides) return a.Sides < b.Sides;
        if (a.AngleSteps != b.AngleSteps) return a.AngleSteps < b.AngleSteps;
        return a.SideLengths < b.SideLengths;
    });
    return shapes;
}

}  // namespace orvandel
