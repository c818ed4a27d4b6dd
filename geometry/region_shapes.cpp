// The regions' outlines compared by their angles and sides, and joined into
// shapes.
#include "geometry/region_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "geometry/census_tasks.h"

namespace orvandel {
namespace {

// Two outlines are compared only when their perimeters differ by at most
// this much a side: beyond it some side differs by more, so they are
// distinct shapes at least this far apart.
constexpr long double kShapeReach = 1e4L * kSameShapeDistance;

// An outline among the parts.
struct OutlineRef {
    const RegionOutlines* Part;
    std::size_t Index;

    std::span<const int> AngleSteps() const { return Part->AngleSteps(Index); }
    std::span<const long double> SideLengths() const { return Part->SideLengths(Index); }
    long double Perimeter() const { return Part->Perimeter(Index); }
    std::uint64_t Name() const { return Part->Name(Index); }
};

bool SameAngles(const OutlineRef& a, const OutlineRef& b) {
    const std::span<const int> x = a.AngleSteps();
    const std::span<const int> y = b.AngleSteps();
    return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// How far apart two outlines of the same angles lie: the largest difference
// of a side, in the best of the first one's alignments against the second
// one's first.
long double OutlineDistance(const OutlineRef& a, const OutlineRef& b) {
    const std::span<const long double> first = a.SideLengths();
    const std::span<const long double> second = b.SideLengths();
    const std::size_t sides = b.AngleSteps().size();
    long double best = std::numeric_limits<long double>::infinity();
    for (std::size_t start = 0; start < first.size(); start += sides) {
        long double widest = 0;
        for (std::size_t j = 0; j < sides; ++j) widest = std::max(widest, std::fabs(first[start + j] - second[j]));
        best = std::min(best, widest);
    }
    return best;
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// Each thread's shapes and margin.
struct alignas(kCacheLine) WorkerShapes {
    std::vector<RegionShape> Shapes;
    CoincidenceMargin Margin;
};

// Groups the outlines of one set of angles, in order of perimeter.
void GroupAlike(std::span<const OutlineRef> alike, WorkerShapes& own) {
    std::vector<std::size_t> parent(alike.size());
    std::iota(parent.begin(), parent.end(), 0);
    const long double reach = kShapeReach * static_cast<long double>(alike.front().AngleSteps().size());
    for (std::size_t i = 0; i < alike.size(); ++i) {
        for (std::size_t j = i + 1; j < alike.size(); ++j) {
            if (alike[j].Perimeter() - alike[i].Perimeter() > reach) {
                own.Margin.IncludeGap(kShapeReach, kSameShapeDistance);
                break;
            }
            const long double distance = OutlineDistance(alike[j], alike[i]);
            if (distance <= kSameShapeDistance) {
                own.Margin.IncludeSpread(distance, kSameShapeDistance);
                parent[Root(parent, i)] = Root(parent, j);
            } else {
                own.Margin.IncludeGap(distance, kSameShapeDistance);
            }
        }
    }
    std::vector<std::size_t> describing(alike.size(), alike.size());
    std::vector<std::int64_t> regions(alike.size(), 0);
    for (std::size_t i = 0; i < alike.size(); ++i) {
        const std::size_t root = Root(parent, i);
        regions[root] += alike[i].Part->Regions(alike[i].Index);
        if (describing[root] == alike.size() || alike[i].Name() < alike[describing[root]].Name()) describing[root] = i;
    }
    for (std::size_t root = 0; root < alike.size(); ++root) {
        if (describing[root] == alike.size()) continue;
        const OutlineRef& member = alike[describing[root]];
        const std::span<const int> angles = member.AngleSteps();
        const std::span<const long double> lengths = member.SideLengths().first(angles.size());
        own.Shapes.push_back({static_cast<int>(angles.size()), regions[root], {lengths.begin(), lengths.end()},
                              {angles.begin(), angles.end()}});
    }
}

}  // namespace

void RegionOutlines::Add(int n, std::span<const std::complex<long double>> corners, std::span<const int> directions,
                         std::uint64_t name, std::int64_t regions) {
    const auto k = static_cast<int>(corners.size());
    cornerLengths_.resize(corners.size());
    cornerAngles_.resize(corners.size());
    for (int i = 0; i < k; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto before = static_cast<std::size_t>((i + k - 1) % k);
        cornerLengths_[at] = std::abs(corners[static_cast<std::size_t>((i + 1) % k)] - corners[at]);
        // The walk turns left at every corner, by less than half a turn.
        const int turn = (directions[at] - directions[before] + 4 * n) % (4 * n);
        cornerAngles_[at] = n - turn / 2;
    }
    // An alignment starts at corner `start` and runs counterclockwise, or
    // clockwise when mirrored; the side after a corner comes after its angle.
    const auto angleAt = [&](int start, bool mirrored, int j) {
        return cornerAngles_[static_cast<std::size_t>(((mirrored ? start - j : start + j) % k + k) % k)];
    };
    const auto lengthAt = [&](int start, bool mirrored, int j) {
        return cornerLengths_[static_cast<std::size_t>(((mirrored ? start - 1 - j : start + j) % k + k) % k)];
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
    // Hashed as boost's hash_combine does, to gather equal angles fast.
    std::uint64_t hash = corners.size();
    const std::size_t firstAngle = angles_.size();
    for (int j = 0; j < k; ++j) {
        const int angle = angleAt(bestStart, bestMirrored, j);
        angles_.push_back(angle);
        hash ^= static_cast<std::uint64_t>(angle) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    }
    const std::size_t firstLength = lengths_.size();
    std::uint32_t alignments = 0;
    for (int start = 0; start < k; ++start) {
        for (const bool mirrored : {false, true}) {
            if (compare(start, mirrored, bestStart, bestMirrored) != 0) continue;
            for (int j = 0; j < k; ++j) lengths_.push_back(lengthAt(start, mirrored, j));
            ++alignments;
        }
    }
    outlines_.push_back({name, regions, std::accumulate(cornerLengths_.begin(), cornerLengths_.end(), 0.0L), hash,
                         firstAngle, firstLength, static_cast<std::uint32_t>(k), alignments});
}

std::vector<RegionShape> GroupShapes(std::span<const RegionOutlines> parts, int threads, CoincidenceMargin& margin,
                                     const ProgressStage& progress) {
    // Outlines of different angles are different shapes, so only those of
    // the same angles are compared: sorted by the hash of their angles, and
    // then by perimeter and name, each set of angles is a run of its own,
    // in an order that does not depend on where the walks found them.
    std::vector<OutlineRef> order;
    for (const RegionOutlines& part : parts) {
        for (std::size_t i = 0; i < part.Size(); ++i) order.push_back({&part, i});
    }
    std::sort(order.begin(), order.end(), [](const OutlineRef& a, const OutlineRef& b) {
        const std::uint64_t x = a.Part->AnglesHash(a.Index);
        const std::uint64_t y = b.Part->AnglesHash(b.Index);
        if (x != y) return x < y;
        const std::span<const int> p = a.AngleSteps();
        const std::span<const int> q = b.AngleSteps();
        if (!std::equal(p.begin(), p.end(), q.begin(), q.end())) {
            return std::lexicographical_compare(p.begin(), p.end(), q.begin(), q.end());
        }
        return a.Perimeter() != b.Perimeter() ? a.Perimeter() < b.Perimeter() : a.Name() < b.Name();
    });
    std::vector<std::size_t> runStarts;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || !SameAngles(order[i - 1], order[i])) runStarts.push_back(i);
    }
    runStarts.push_back(order.size());

    std::vector<WorkerShapes> workers(static_cast<std::size_t>(std::max(threads, 1)));
    RunTasks(
        runStarts.size() - 1, threads,
        [&](std::size_t run, int worker) {
            GroupAlike(std::span(order).subspan(runStarts[run], runStarts[run + 1] - runStarts[run]),
                       workers[static_cast<std::size_t>(worker)]);
        },
        progress);
    std::vector<RegionShape> shapes;
    for (WorkerShapes& own : workers) {
        std::move(own.Shapes.begin(), own.Shapes.end(), std::back_inserter(shapes));
        margin.Include(own.Margin);
    }
    std::sort(shapes.begin(), shapes.end(), [](const RegionShape& a, const RegionShape& b) {
        if (a.Sides != b.Sides) return a.Sides < b.Sides;
        if (a.AngleSteps != b.AngleSteps) return a.AngleSteps < b.AngleSteps;
        return a.SideLengths < b.SideLengths;
    });
    return shapes;
}

}  // namespace orvandel
