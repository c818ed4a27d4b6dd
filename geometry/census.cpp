// Taking the census: the tally, the walk and the shapes, each checked against
// the closed forms and Euler's formula.
#include "geometry/census.h"

#include <cstdio>
#include <string>

#include "base/checked.h"
#include "geometry/census_closed_forms.h"
#include "geometry/census_tally.h"
#include "geometry/polygon_model.h"

namespace orvandel {
namespace {

std::int64_t Choose2(std::int64_t k) { return k * (k - 1) / 2; }

// Multiplying first keeps the division exact, since four consecutive integers multiply to a
// multiple of 24; at n = 2000 the product is about 1.6e13, well inside 64 bits. A triangle gives
// 0.
std::int64_t Choose4(std::int64_t n) { return n * (n - 1) * (n - 2) * (n - 3) / 24; }

[[noreturn]] void Fail(int n, const std::string& what) {
    throw CensusError("census of the " + std::to_string(n) + "-gon: " + what);
}

void Expect(int n, std::int64_t found, std::int64_t expected, const std::string& what) {
    if (found != expected) {
        Fail(n, what + " " + std::to_string(found) + " disagree with the expected " + std::to_string(expected));
    }
}

std::string Times(long double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3Lg", factor);
    return text;
}

// The failure text gives the scatter as a reciprocal, because ScatterClearance is tolerance over
// spread: a clearance of 50 reads as a spread of 1/50 of the tolerance.
void ExpectClearMargin(int n, const CoincidenceMargin& margin, const std::string& what) {
    if (!margin.IsClear()) {
        Fail(n, "no clear margin between " + what + ": distinct ones " + Times(margin.DistinctClearance) +
                    " times the tolerance apart, one spread over 1/" + Times(margin.ScatterClearance) +
                    " of it, where " + Times(kClearFactor) + " times is needed both ways");
    }
}

// The share of the time that the count of the points takes where the
// regions are walked too, on one thread: a twentieth beside the regions of
// the 400-gon, a thirtieth beside those of the 1000-gon, a hundredth beside
// the shapes of the 400-gon.
constexpr double kTotalsShareBesideRegions = 0.05;
constexpr double kTotalsShareBesideShapes = 0.01;

}  // namespace

Census TakeCensus(int n, const CensusOptions& options) {
    CheckIndex(n, kMinEdgeCount, kMaxCensusEdgeCount, "census edge count");
    // Above its limit a deeper request is dropped without an error: at n = 500 RegionShapes still
    // walks the regions but leaves Shapes empty, and at n = 1500 only the totals are taken.
    const bool walk = options.Depth != CensusDepth::Totals && n <= kMaxFaceEdgeCount;
    const bool shapes = options.Depth == CensusDepth::RegionShapes && n <= kMaxShapeEdgeCount;
    const ProgressStage progress{&options.Progress, 0, 1};
    const double totalsShare = !walk ? 1 : shapes ? kTotalsShareBesideShapes : kTotalsShareBesideRegions;

    const ChordTally tally = TallyChords(n, options.Threads, progress.Part(0, totalsShare));
    // The margin is tested before any count is used, since counts from an unclear grouping would
    // mean nothing.
    ExpectClearMargin(n, tally.Margin, "the points");

    Census census;
    census.EdgeCount = n;
    census.Diagonals = std::int64_t{n} * (n - 3) / 2;
    census.CentreMultiplicity = tally.CentreMultiplicity;
    census.Margin = tally.Margin;
    census.RefinedChords = tally.RefinedChords;
    std::int64_t crossingPairs = 0;
    for (int k = 2; k < static_cast<int>(tally.Incidences.size()); ++k) {
        const std::int64_t incidences = tally.Incidences[static_cast<std::size_t>(k)];
        if (incidences == 0) continue;
        // A point of multiplicity k is met once on each of its k diagonals, so a remainder means
        // that the chords grouped the same point differently.
        if (incidences % k != 0) Fail(n, "the chords disagree about the points of multiplicity " + std::to_string(k));
        census.PointsByMultiplicity[k] = incidences / k;
        census.InteriorPoints += incidences / k;
        // The k diagonals through one point cross there in k(k - 1)/2 pairs. In the hexagon 12
        // double points and the triple centre give 12 + 3 = 15.
        crossingPairs += Choose2(k) * (incidences / k);
    }
    // Any four vertices fix exactly one pair of crossing diagonals, so the pairs must come to n
    // choose 4 however they gather into points.
    Expect(n, crossingPairs, Choose4(n), "the crossing pairs");
    Expect(n, census.InteriorPoints, ClosedFormInteriorPoints(n), "the interior points");

    const std::int64_t vertices = n + census.InteriorPoints;
    // A diagonal with p points on it falls into p + 1 pieces, hence one segment per diagonal plus
    // one per point on it. The hexagon has 6 + 9 + 27 = 42.
    census.Segments = n + census.Diagonals + tally.PointsOnChords;
    // Euler's formula without the outer face: for the hexagon 42 - 19 + 1 = 24.
    census.Regions = census.Segments - vertices + 1;
    Expect(n, census.Regions, ClosedFormRegions(n), "the regions");

    if (walk) {
        const FaceCensus faces =
            CountFaces(n, {.Shapes = shapes, .Threads = options.Threads, .Progress = progress.Part(totalsShare, 1)});
        ExpectClearMargin(n, faces.Margin, "the points");
        // The walk groups the points anew, so the reported margin is the tighter of the two
        // groupings.
        census.Margin.Include(faces.Margin);
        std::int64_t regions = 0;
        for (const auto& [sides, count] : faces.RegionsBySides) regions += count;
        Expect(n, regions, census.Regions, "the regions walked one by one");
        Expect(n, faces.Segments, census.Segments, "the segments around the regions");
        census.RegionsBySides = faces.RegionsBySides;
        if (shapes) {
            ExpectClearMargin(n, faces.ShapeMargin, "the shapes");
            std::int64_t shaped = 0;
            for (const RegionShape& shape : *faces.Shapes) shaped += shape.Regions;
            Expect(n, shaped, census.Regions, "the regions grouped by shape");
            census.Shapes = faces.Shapes;
            census.ShapeMargin = faces.ShapeMargin;
        }
    }
    return census;
}

}  // namespace orvandel
