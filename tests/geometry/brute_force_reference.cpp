// The reference count: every four vertices give a crossing, and coinciding
// crossings are merged.
#include "tests/geometry/brute_force_reference.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace orvandel::test {
namespace {

// Far below the 1.6e-4 px between the closest distinct crossings for
// n <= 60 and, as the census tests confirm, below those up to n = 120, far
// above the rounding scatter of one point computed from several pairs, and
// deliberately not the search's own tolerance.
constexpr double kSamePoint = 1e-6;

struct Corner {
    long double X;
    long double Y;
};

// Worked out in long double, kept in double: millions are kept at once.
struct Point {
    double X;
    double Y;
};

std::vector<Corner> Corners(int n) {
    std::vector<Corner> corners;
    for (int k = 0; k < n; ++k) {
        const long double angle = 2 * std::numbers::pi_v<long double> * k / n;
        corners.push_back({480 * std::sin(angle), 480 * std::cos(angle)});
    }
    return corners;
}

// Intersection of the lines p1p2 and p3p4 by the determinant formula.
Point LineIntersection(Corner p1, Corner p2, Corner p3, Corner p4) {
    const long double cross12 = p1.X * p2.Y - p1.Y * p2.X;
    const long double cross34 = p3.X * p4.Y - p3.Y * p4.X;
    const long double det = (p1.X - p2.X) * (p3.Y - p4.Y) - (p1.Y - p2.Y) * (p3.X - p4.X);
    return {static_cast<double>((cross12 * (p3.X - p4.X) - (p1.X - p2.X) * cross34) / det),
            static_cast<double>((cross12 * (p3.Y - p4.Y) - (p1.Y - p2.Y) * cross34) / det)};
}

std::vector<Point> AllCrossings(int n) {
    const std::vector<Corner> corners = Corners(n);
    std::vector<Point> crossings;
    crossings.reserve(static_cast<std::size_t>(n) * (n - 1) * (n - 2) * (n - 3) / 24);
    for (int p = 0; p < n; ++p) {
        for (int q = p + 1; q < n; ++q) {
            for (int r = q + 1; r < n; ++r) {
                for (int s = r + 1; s < n; ++s) {
                    crossings.push_back(LineIntersection(corners[p], corners[r], corners[q], corners[s]));
                }
            }
        }
    }
    return crossings;
}

// Union-find root, halving the path on the way.
int Root(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

struct Cluster {
    Point At;
    int Pairs;
};

// The sweep runs along X + kSlant * Y rather than along X, so that the
// many crossings on a symmetry axis or on one diagonal do not crowd one
// sweep position: no diagonal of an n-gon with n <= 120 runs at the
// irrational angle of this direction. Sweep positions lie within
// +-kReach, since the crossings lie within the circle of radius 480.
constexpr long double kSlant = 0.6180339887498949L;
constexpr long double kReach = 566;

// Groups the crossings into points by sweeping along that direction. A
// bucket sort (counting sort on as many buckets as crossings) orders them
// into buckets far wider than (1 + kSlant) * kSamePoint, the most that two
// coinciding crossings can be apart along the sweep, so each crossing need
// only be compared with the rest of its bucket and the next one; a
// union-find joins those within kSamePoint in both X and Y.
std::vector<Cluster> Clusters(const std::vector<Point>& crossings) {
    const int count = static_cast<int>(crossings.size());
    const long double bucketWidth = 2 * kReach / (count + 1);
    std::vector<int> bucketOf(crossings.size());
    std::vector<int> start(crossings.size() + 2, 0);
    for (int i = 0; i < count; ++i) {
        const long double position = crossings[i].X + kSlant * crossings[i].Y + kReach;
        bucketOf[i] = static_cast<int>(position / bucketWidth);
        ++start[bucketOf[i] + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(crossings.size());
    std::vector<int> next(start.begin(), start.end() - 1);
    for (int i = 0; i < count; ++i) order[next[bucketOf[i]]++] = i;

    std::vector<int> parent(crossings.size());
    std::iota(parent.begin(), parent.end(), 0);
    const int buckets = count + 1;
    for (int bucket = 0; bucket < buckets; ++bucket) {
        const int end = start[std::min(bucket + 2, buckets)];
        for (int k = start[bucket]; k < start[bucket + 1]; ++k) {
            const Point& a = crossings[order[k]];
            for (int m = k + 1; m < end; ++m) {
                const Point& b = crossings[order[m]];
                if (std::fabs(b.X - a.X) < kSamePoint && std::fabs(b.Y - a.Y) < kSamePoint) {
                    parent[Root(parent, order[k])] = Root(parent, order[m]);
                }
            }
        }
    }
    std::vector<int> pairs(crossings.size(), 0);
    for (int i = 0; i < count; ++i) ++pairs[Root(parent, i)];
    std::vector<Cluster> clusters;
    for (int i = 0; i < count; ++i) {
        if (pairs[i] != 0) clusters.push_back({crossings[i], pairs[i]});
    }
    return clusters;
}

// k diagonals through a point make k(k-1)/2 pairs; 0 when pairs is no such number.
int Multiplicity(int pairs) {
    int k = 2;
    while (k * (k - 1) / 2 < pairs) ++k;
    return k * (k - 1) / 2 == pairs ? k : 0;
}

}  // namespace

FigureStatistics BruteForceStatistics(int n) {
    FigureStatistics statistics;
    for (const Cluster& cluster : Clusters(AllCrossings(n))) {
        const int k = Multiplicity(cluster.Pairs);
        if (std::fabs(cluster.At.X) < kSamePoint && std::fabs(cluster.At.Y) < kSamePoint) {
            statistics.CentreMultiplicity = k;
        } else if (k == 0) {
            ++statistics.UnevenPoints;
        } else {
            ++statistics.PointsByMultiplicity[k];
        }
    }
    return statistics;
}

}  // namespace orvandel::test
