// The reference regions: chords cut at every crossing, and the faces traced
// round.
#include "tests/geometry/brute_force_regions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace orvandel::test {
namespace {

struct Point {
    long double X;
    long double Y;
};

// Points closer than this (unit circle) are one; distinct crossings of
// n-gons up to 60 lie some 1e-7 apart at least.
constexpr long double kSamePoint = 1e-10L;

// Merges points by a grid of cells kSamePoint * 4 wide, looking for an
// earlier point in the cell and its eight neighbours.
class PointSet {
public:
    int Find(const Point& p) {
        const auto cellX = static_cast<long long>(std::floor(p.X / kCell));
        const auto cellY = static_cast<long long>(std::floor(p.Y / kCell));
        for (long long dx = -1; dx <= 1; ++dx) {
            for (long long dy = -1; dy <= 1; ++dy) {
                const auto cell = cells_.find({cellX + dx, cellY + dy});
                if (cell == cells_.end()) continue;
                for (const int id : cell->second) {
                    if (std::hypot(points_[static_cast<std::size_t>(id)].X - p.X,
                                   points_[static_cast<std::size_t>(id)].Y - p.Y) < kSamePoint) {
                        return id;
                    }
                }
            }
        }
        const auto id = static_cast<int>(points_.size());
        points_.push_back(p);
        cells_[{cellX, cellY}].push_back(id);
        return id;
    }

    const Point& At(int id) const { return points_[static_cast<std::size_t>(id)]; }
    int Size() const { return static_cast<int>(points_.size()); }

private:
    static constexpr long double kCell = 4 * kSamePoint;
    std::vector<Point> points_;
    std::map<std::pair<long long, long long>, std::vector<int>> cells_;
};

// The point where the lines a-b and c-d meet, by Cramer's rule.
Point Meet(const Point& a, const Point& b, const Point& c, const Point& d) {
    const long double det = (b.X - a.X) * (d.Y - c.Y) - (b.Y - a.Y) * (d.X - c.X);
    const long double t = ((c.X - a.X) * (d.Y - c.Y) - (c.Y - a.Y) * (d.X - c.X)) / det;
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
}

// A face as the values that describe it up to congruence, each rounded to
// a whole number of quanta: side lengths of 1e-9, angles of 1e-6 radians.
using Description = std::vector<long long>;

Description Describe(const std::vector<Point>& corners) {
    const auto k = static_cast<int>(corners.size());
    std::vector<long long> lengths;
    std::vector<long long> angles;
    for (int i = 0; i < k; ++i) {
        const Point& before = corners[static_cast<std::size_t>((i + k - 1) % k)];
        const Point& at = corners[static_cast<std::size_t>(i)];
        const Point& after = corners[static_cast<std::size_t>((i + 1) % k)];
        lengths.push_back(std::llround(std::hypot(after.X - at.X, after.Y - at.Y) * 1e9L));
        const long double in = std::atan2(before.Y - at.Y, before.X - at.X);
        const long double out = std::atan2(after.Y - at.Y, after.X - at.X);
        long double angle = std::fabs(in - out);
        if (angle > std::numbers::pi_v<long double>) angle = 2 * std::numbers::pi_v<long double> - angle;
        angles.push_back(std::llround(angle * 1e6L));
    }
    Description best;
    for (int start = 0; start < k; ++start) {
        for (const bool mirrored : {false, true}) {
            Description candidate;
            for (int j = 0; j < k; ++j) {
                const int corner = ((mirrored ? start - j : start + j) % k + k) % k;
                const int side = ((mirrored ? start - 1 - j : start + j) % k + k) % k;
                candidate.push_back(angles[static_cast<std::size_t>(corner)]);
                candidate.push_back(lengths[static_cast<std::size_t>(side)]);
            }
            if (best.empty() || candidate < best) best = candidate;
        }
    }
    return best;
}

}  // namespace

RegionStatistics BruteForceRegions(int n) {
    std::vector<Point> vertices;
    for (int k = 0; k < n; ++k) {
        const long double angle = 2 * std::numbers::pi_v<long double> * k / n;
        vertices.push_back({std::cos(angle), std::sin(angle)});
    }
    PointSet points;
    for (const Point& vertex : vertices) points.Find(vertex);

    // Each chord p-q with the points on it, by their distance from p.
    std::vector<std::vector<std::pair<long double, int>>> onChord;
    std::vector<std::pair<int, int>> chords;
    for (int p = 0; p < n; ++p) {
        for (int q = p + 1; q < n; ++q) chords.emplace_back(p, q);
    }
    onChord.resize(chords.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const auto [p, q] = chords[i];
        onChord[i].push_back({0, p});
        onChord[i].push_back({std::hypot(vertices[q].X - vertices[p].X, vertices[q].Y - vertices[p].Y), q});
        for (std::size_t j = 0; j < chords.size(); ++j) {
            const auto [r, s] = chords[j];
            const bool interleave = (p < r && r < q && q < s) || (r < p && p < s && s < q);
            if (!interleave) continue;
            const Point at = Meet(vertices[p], vertices[q], vertices[r], vertices[s]);
            onChord[i].push_back({std::hypot(at.X - vertices[p].X, at.Y - vertices[p].Y), points.Find(at)});
        }
    }

    // Every point's neighbours along the chords, by the angle towards them.
    std::vector<std::vector<std::pair<long double, int>>> around(static_cast<std::size_t>(points.Size()));
    const auto link = [&](int a, int b) {
        const Point& from = points.At(a);
        const Point& to = points.At(b);
        around[static_cast<std::size_t>(a)].push_back({std::atan2(to.Y - from.Y, to.X - from.X), b});
    };
    for (auto& chord : onChord) {
        std::sort(chord.begin(), chord.end());
        for (std::size_t i = 0; i + 1 < chord.size(); ++i) {
            if (chord[i].second == chord[i + 1].second) continue;
            link(chord[i].second, chord[i + 1].second);
            link(chord[i + 1].second, chord[i].second);
        }
    }
    for (auto& neighbours : around) {
        std::sort(neighbours.begin(), neighbours.end());
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end(),
                                     [](const auto& a, const auto& b) { return a.second == b.second; }),
                         neighbours.end());
    }

    // Walk each directed edge's face on its left: at each point turn to the
    // neighbour next clockwise from the one come from.
    std::map<std::pair<int, int>, bool> walked;
    std::map<Description, long long> byShape;
    RegionStatistics statistics;
    for (int a = 0; a < points.Size(); ++a) {
        for (const auto& [angle, b] : around[static_cast<std::size_t>(a)]) {
            if (walked[{a, b}]) continue;
            std::vector<Point> corners;
            int from = a;
            int to = b;
            long double twiceArea = 0;
            do {
                walked[{from, to}] = true;
                corners.push_back(points.At(from));
                twiceArea += points.At(from).X * points.At(to).Y - points.At(to).X * points.At(from).Y;
                const auto& neighbours = around[static_cast<std::size_t>(to)];
                const auto back = std::find_if(neighbours.begin(), neighbours.end(),
                                               [&](const auto& entry) { return entry.second == from; });
                const auto next = back == neighbours.begin() ? neighbours.end() - 1 : back - 1;
                from = to;
                to = next->second;
            } while (!(from == a && to == b));
            if (twiceArea <= 0) continue;  // the outside, walked clockwise
            // Corners where the boundary goes straight on are no corners.
            std::vector<Point> turning;
            const auto k = corners.size();
            for (std::size_t i = 0; i < k; ++i) {
                const Point& before = corners[(i + k - 1) % k];
                const Point& at = corners[i];
                const Point& after = corners[(i + 1) % k];
                const long double turn = (at.X - before.X) * (after.Y - at.Y) - (at.Y - before.Y) * (after.X - at.X);
                if (std::fabs(turn) > 1e-18L) turning.push_back(at);
            }
            ++statistics.RegionsBySides[static_cast<int>(turning.size())];
            ++byShape[Describe(turning)];
        }
    }
    for (const auto& [description, regions] : byShape) statistics.RegionsByShape.push_back(regions);
    std::sort(statistics.RegionsByShape.begin(), statistics.RegionsByShape.end());
    return statistics;
}

}  // namespace orvandel::test
