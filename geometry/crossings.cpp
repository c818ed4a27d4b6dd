#include "geometry/crossings.h"

#include <cmath>

#include "geometry/crossing_tolerance.h"
#include "geometry/sector_pairs.h"

namespace orvandel {
namespace {

// The lines of two chords of a regular n-gon meet at a multiple of pi/n, and
// no chord is shorter than 50 px for n <= 60, so this cross product exceeds
// 100 px^2 unless the chords are parallel, when rounding leaves at most
// 5e-13 px^2 of it.
constexpr double kParallelLimit = 1e-6;

// Signed distance of p from the line through the centre and vertex v,
// positive on the clockwise side of the ray towards v. Every vertex lies on
// the circle, so the cross product needs no normalising by its length.
double ClockwiseDistance(PrecisePoint v, PrecisePoint p) {
    constexpr double kInverseRadius = 1.0 / kRadius;
    return (v.Y * p.X - v.X * p.Y) * kInverseRadius;
}

}  // namespace

std::optional<PrecisePoint> ChordCrossing(const ExactPolygon& polygon, int a, int b, int c, int d) {
    const PrecisePoint& pa = polygon.Vertices(a);
    const PrecisePoint& pb = polygon.Vertices(b);
    const PrecisePoint& pc = polygon.Vertices(c);
    const PrecisePoint& pd = polygon.Vertices(d);
    const double d1x = pb.X - pa.X;
    const double d1y = pb.Y - pa.Y;
    const double d2x = pd.X - pc.X;
    const double d2y = pd.Y - pc.Y;
    const double den = d1x * d2y - d1y * d2x;
    if (std::fabs(den) < kParallelLimit) return std::nullopt;
    const double t = ((pc.X - pa.X) * d2y + (pa.Y - pc.Y) * d2x) / den;
    if (t <= 0 || t >= 1) return std::nullopt;
    return PrecisePoint{pa.X + t * d1x, pa.Y + t * d1y};
}

bool InFirstSector(const ExactPolygon& polygon, PrecisePoint p) {
    return ClockwiseDistance(polygon.Vertices(1), p) >= -kRayTolerance &&
           ClockwiseDistance(polygon.Vertices(2), p) < -kRayTolerance;
}

void FindCrossings(CrossingTable& table, const PolygonModel& model) {
    ResetCrossingTable(table);
    const ExactPolygon polygon = MakeExactPolygon(model.EdgeCount);
    ForEachSectorPair(model.EdgeCount, [&](int a, int b, int c, int d) {
        if (const auto p = ChordCrossing(polygon, a, b, c, d); p && InFirstSector(polygon, *p)) {
            RegisterCrossing(table, p->X, p->Y);
        }
    });
}

}  // namespace orvandel
