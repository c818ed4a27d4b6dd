// The crossing of two chords and the search over the pairs of the first
// sector.
#include "geometry/crossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Chord A-B as the search meets it: from A along Direction = B - A.
struct Chord {
    PrecisePoint Start;
    PrecisePoint Direction;
};

Chord ChordFrom(PrecisePoint pa, PrecisePoint pb) { return {pa, {pb.X - pa.X, pb.Y - pa.Y}}; }

// The crossing of the chord with the line through C and D lies at
// t = Num / Den along the chord.
struct Meeting {
    double Num;
    double Den;
};

Meeting MeetingOf(const Chord& chord, PrecisePoint pc, PrecisePoint pd) {
    const PrecisePoint& pa = chord.Start;
    const double d2x = pd.X - pc.X;
    const double d2y = pd.Y - pc.Y;
    return {(pc.X - pa.X) * d2y + (pa.Y - pc.Y) * d2x,
            chord.Direction.X * d2y - chord.Direction.Y * d2x};
}

// Where along the chord the crossing lies.
double Position(Meeting meeting) { return meeting.Num / meeting.Den; }

std::optional<PrecisePoint> CrossingAt(const Chord& chord, Meeting meeting, double t) {
    if (std::fabs(meeting.Den) < kParallelLimit) return std::nullopt;
    if (t <= 0 || t >= 1) return std::nullopt;
    return PrecisePoint{chord.Start.X + t * chord.Direction.X, chord.Start.Y + t * chord.Direction.Y};
}

// Most pairs tried cross outside the sector (51,156 of 59,276 at n = 60), so
// the search walks only the pairs that cross inside it.
//
// Along a chord the distance from a ray's line is linear, g(A + t D) =
// g(A) + t g(D), so the part of the chord inside the sector, each side
// taken kSectorMargin wider than the exact test, is one range of t. No
// crossing lies between 1e-7 and 8e-3 px from a ray's line (see
// crossing_tolerance.h), so comparing a crossing's t with that range places
// it as exact geometry would, far beyond rounding, and lets through every
// crossing the exact test accepts.
//
// With a < c < b < d in clockwise order, moving c towards b moves the
// crossing towards B, and moving d on towards a moves it towards A. So for
// fixed a, b and c the pairs inside the sector are one run of d, the pairs
// before it cross too near B and those after it too near A, and the run
// starts no earlier for the next c than it did for this one.
//
// The same range taken kSectorMargin narrower on each side holds only
// crossings that the exact test accepts, so only those between the two
// ranges, near a ray, need the exact test.
constexpr double kSectorMargin = 1e-3;

enum class SectorPlace { TooNearB, Inside, TooNearA };

struct SectorRange {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();

    // Narrows the range to the t where the distance from the line through
    // the centre and ray exceeds limit (above) or stays below it.
    void Keep(PrecisePoint ray, const Chord& chord, double limit, bool above) {
        const double side = above ? 1.0 : -1.0;
        const double start = side * (ClockwiseDistance(ray, chord.Start) - limit);
        const double along = side * ClockwiseDistance(ray, chord.Direction);
        if (along > 0) {
            Low = std::max(Low, -start / along);
        } else if (along < 0) {
            High = std::min(High, -start / along);
        } else if (!(start > 0)) {
            Low = std::numeric_limits<double>::infinity();
        }
    }

    // Place(Num / Den) without the division, which the walk only needs for
    // the pairs inside: with a < c < b < d in clockwise order, Den is
    // negative (below -1000 px^2 for n <= 60), so t < Low exactly when
    // Num > Low * Den, also for infinite bounds. Rounding could only tell
    // the two apart for a crossing within a few units in the last place
    // of a bound, which no crossing comes near (see kSectorMargin).
    SectorPlace PlaceOf(Meeting meeting) const {
        if (meeting.Num > Low * meeting.Den) return SectorPlace::TooNearA;
        if (meeting.Num < High * meeting.Den) return SectorPlace::TooNearB;
        return SectorPlace::Inside;
    }

    SectorPlace Place(double t) const {
        if (t < Low) return SectorPlace::TooNearA;
        if (t > High) return SectorPlace::TooNearB;
        return SectorPlace::Inside;
    }
};

// The range of t along the chord where the distances from the rays' lines
// exceed the exact test's limits by margin, which is negative to widen it.
SectorRange SectorRangeOf(const ExactPolygon& polygon, const Chord& chord, double margin) {
    SectorRange range;
    range.Keep(polygon.Vertices(1), chord, -kRayTolerance + margin, true);
    range.Keep(polygon.Vertices(2), chord, -kRayTolerance - margin, false);
    return range;
}

}  // namespace

std::optional<PrecisePoint> ChordCrossing(const ExactPolygon& polygon, int a, int b, int c, int d) {
    const Chord chord = ChordFrom(polygon.Vertices(a), polygon.Vertices(b));
    const Meeting meeting = MeetingOf(chord, polygon.Vertices(c), polygon.Vertices(d));
    return CrossingAt(chord, meeting, Position(meeting));
}

bool InFirstSector(const ExactPolygon& polygon, PrecisePoint p) {
    return ClockwiseDistance(polygon.Vertices(1), p) >= -kRayTolerance &&
           ClockwiseDistance(polygon.Vertices(2), p) < -kRayTolerance;
}

// Registers what trying every pair of ForEachSectorPair in turn would, in
// the same order, walking only the runs of pairs that cross in the sector.
void FindCrossings(CrossingTable& table, const PolygonModel& model) {
    ResetCrossingTable(table);
    const ExactPolygon polygon = MakeExactPolygon(model.EdgeCount);
    Chord chord{};
    SectorRange range;
    SectorRange surely;
    int runStart = 0;
    const auto enter = [&](int a, int b) {
        chord = ChordFrom(polygon.Vertices(a), polygon.Vertices(b));
        range = SectorRangeOf(polygon, chord, -kSectorMargin);
        surely = SectorRangeOf(polygon, chord, kSectorMargin);
        runStart = 0;
    };
    ForEachSectorRun(model.EdgeCount, enter, [&](int, int, int c, int firstD, int lastD) {
        const PrecisePoint& pc = polygon.Vertices(c);
        // The runs keep d within 1..n, so the hot loop reads the vertex table
        // without the checked accessor.
        for (int d = std::max(firstD, runStart); d <= lastD; ++d) {
            const PrecisePoint& pd = polygon.VertexTable[static_cast<std::size_t>(d - 1)];
            const Meeting meeting = MeetingOf(chord, pc, pd);
            const SectorPlace place = range.PlaceOf(meeting);
            if (place == SectorPlace::TooNearB) {
                runStart = d + 1;
                continue;
            }
            if (place == SectorPlace::TooNearA) break;
            const double t = Position(meeting);
            if (const auto p = CrossingAt(chord, meeting, t);
                p && (surely.Place(t) == SectorPlace::Inside || InFirstSector(polygon, *p))) {
                RegisterCrossing(table, p->X, p->Y);
            }
        }
    });
}

}  // namespace orvandel
