// Finding the marker under a pixel among every turned copy, and describing
// its point.
#include "render/point_lookup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/crossing_tolerance.h"
#include "geometry/exact_polygon.h"
#include "render/crossing_marker_corners.h"
#include "render/crossing_markers.h"

namespace orvandel {
namespace {

constexpr int kDotSize = 5;
// A pixel in a dot's box lies at most 2 px from the dot's centre in each
// direction, and the centre within a rounding of the point's turned
// position: so within 4 px of it.
constexpr double kDotReach = 4;

// The table holds the points as singles: a diagonal through a point passes
// within a rounding of it, far less than this, and the exact crossing of
// two of those diagonals is the point itself.
constexpr double kNearLine = 1e-3;

constexpr double kTwoPi = 2 * std::numbers::pi;

bool BoxHolds(const TPoint& corner, int x, int y) {
    return corner.X <= x && x < corner.X + kDotSize && corner.Y <= y && y < corner.Y + kDotSize;
}

double DistanceToLine(const PrecisePoint& a, const PrecisePoint& b, const PrecisePoint& p) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return std::fabs(dx * (p.Y - a.Y) - dy * (p.X - a.X)) / std::hypot(dx, dy);
}

// Where the lines through a, b and c, d meet; they are not parallel.
PrecisePoint Meeting(const PrecisePoint& a, const PrecisePoint& b, const PrecisePoint& c, const PrecisePoint& d) {
    const double d1x = b.X - a.X;
    const double d1y = b.Y - a.Y;
    const double d2x = d.X - c.X;
    const double d2y = d.Y - c.Y;
    const double t = ((c.X - a.X) * d2y - (c.Y - a.Y) * d2x) / (d1x * d2y - d1y * d2x);
    return {a.X + t * d1x, a.Y + t * d1y};
}

int Turned(int vertex, int turn, int n) { return (vertex - 1 + turn) % n + 1; }

}  // namespace

std::optional<MarkedCrossing> MarkerAt(const Scene& scene, int x, int y) {
    if (!scene.CrossingsShown) return std::nullopt;
    const int n = scene.Model.EdgeCount;
    const CrossingTable& table = scene.Crossings;
    const RotationTable rotations = Rotations(scene.Model);
    const double px = x - kCentre;
    const double py = kCentre - y;
    const double radius = std::hypot(px, py);
    const double angle = std::atan2(px, py);
    const double step = kTwoPi / n;
    std::optional<MarkedCrossing> found;
    const auto consider = [&](int entry, int turn, const Crossing& point) {
        const int d = (turn % n + n) % n;
        if (!BoxHolds(RotatedDotCorner(rotations[static_cast<std::size_t>(d)], point.X, point.Y), x, y)) return;
        if (!found || entry > found->Entry || (entry == found->Entry && d > found->Turn)) found = {entry, d};
    };
    for (int entry = 1; entry <= table.CrossingCount; ++entry) {
        const Crossing& point = table.Crossings(entry);
        const double pointRadius = std::hypot(double{point.X}, double{point.Y});
        if (std::fabs(pointRadius - radius) > kDotReach) continue;
        // Near the centre the reach spans every turn; farther out only the
        // turns whose angle lies within what it subtends.
        if (pointRadius <= kDotReach) {
            for (int turn = 0; turn < n; ++turn) consider(entry, turn, point);
            continue;
        }
        const double spread = std::asin(kDotReach / pointRadius);
        const double offset = angle - std::atan2(double{point.X}, double{point.Y});
        const int first = static_cast<int>(std::ceil((offset - spread) / step));
        const int last = std::min(static_cast<int>(std::floor((offset + spread) / step)), first + n - 1);
        for (int turn = first; turn <= last; ++turn) consider(entry, turn, point);
    }
    return found;
}

CrossingPoint DescribeCrossing(const Scene& scene, const MarkedCrossing& crossing) {
    const int n = scene.Model.EdgeCount;
    const Crossing& entry = scene.Crossings.Crossings(crossing.Entry);
    const ExactPolygon polygon = MakeExactPolygon(n);
    const PrecisePoint stored{entry.X, entry.Y};

    std::vector<std::pair<int, int>> near;
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (DistanceToLine(polygon.Vertices(i), polygon.Vertices(j), stored) < kNearLine) near.emplace_back(i, j);
        }
    }
    PrecisePoint exact = stored;
    double nearest = INFINITY;
    for (std::size_t a = 0; a < near.size(); ++a) {
        for (std::size_t b = a + 1; b < near.size(); ++b) {
            const PrecisePoint meeting =
                Meeting(polygon.Vertices(near[a].first), polygon.Vertices(near[a].second),
                        polygon.Vertices(near[b].first), polygon.Vertices(near[b].second));
            const double off = std::hypot(meeting.X - stored.X, meeting.Y - stored.Y);
            if (off < nearest) {
                nearest = off;
                exact = meeting;
            }
        }
    }

    CrossingPoint point;
    for (const auto& [i, j] : near) {
        if (DistanceToLine(polygon.Vertices(i), polygon.Vertices(j), exact) >= kCoincidenceTolerance) continue;
        const int a = Turned(i, crossing.Turn, n);
        const int b = Turned(j, crossing.Turn, n);
        point.Diagonals.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(point.Diagonals.begin(), point.Diagonals.end());
    const long double phi = 2 * std::numbers::pi_v<long double> * crossing.Turn / n;
    const auto c = static_cast<double>(std::cos(phi));
    const auto s = static_cast<double>(std::sin(phi));
    point.Position = {exact.X * c + exact.Y * s, exact.Y * c - exact.X * s};
    point.DotCorner = RotatedDotCorner(Rotations(scene.Model)[static_cast<std::size_t>(crossing.Turn)], entry.X, entry.Y);
    point.Colour = MultiplicityColor(entry.Count);
    return point;
}

}  // namespace orvandel
