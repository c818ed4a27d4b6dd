#include "geometry/census.h"

#include <cstdio>
#include <string>
#include <vector>

#include "geometry/arrangement_faces.h"
#include "geometry/census_closed_forms.h"
#include "geometry/census_progress.h"
#include "geometry/checked.h"
#include "geometry/polygon_model.h"

namespace orvandel {
namespace {

// The reflection in the perpendicular bisector of the chord 0-s maps the
// figure onto itself and the parameter t onto 1 - t, so the points past the
// middle are mirror images of those before it. Only parameters up to a
// little past 1/2 are collected: the slack keeps the points near the middle
// and their mirror images in view, so that the margin sees the gaps
// between them.
constexpr long double kHalfAndSlack = 0.5L + 0x1p-20L;

// For each c the crossing runs from vertex 0 towards vertex s as d falls
// from n - 1, so each run stops at the first parameter past the slack.
void CollectFirstHalf(const ChordSines& sines, int s, std::vector<ParameterKey>& keys) {
    const int n = sines.EdgeCount();
    keys.clear();
    for (int c = 1; c < s; ++c) {
        for (int d = n - 1; d > s; --d) {
            const long double t = sines.CrossingParameter(s, c, d);
            if (t > kHalfAndSlack) break;
            keys.push_back(KeyOf(t));
        }
    }
}

// incidences[k]: over all chords, the points of multiplicity k on them.
struct ChordTally {
    std::vector<std::int64_t> Incidences;
    std::int64_t PointsOnChords = 0;
    int CentreMultiplicity = 0;
    CoincidenceMargin Margin;
};

ChordTally TallyChords(int n, const CensusProgress& progress) {
    const ChordSines sines(n);
    ChordTally tally;
    tally.Incidences.assign(static_cast<std::size_t>(n), 0);
    std::vector<ParameterKey> keys;
    std::vector<ParameterKey> scratch;
    std::vector<std::uint32_t> bucketStarts;
    for (int s = 2; 2 * s <= n; ++s) {
        const bool diameter = 2 * s == n;
        const std::int64_t classSize = diameter ? n / 2 : n;
        CollectFirstHalf(sines, s, keys);
        SortKeys(keys, scratch, bucketStarts);
        const ParameterKey tolerance = ToleranceKey(sines.ChordLength(s));
        ForEachCoincidentGroup<ParameterKey>(
            keys, [](ParameterKey key) { return key; }, sines.ChordLength(s), tally.Margin,
            [&](std::size_t first, std::size_t end) {
                if (keys[first] > kHalfKey + tolerance) return;  // the mirror image of one counted
                const bool middle = keys[end - 1] + tolerance >= kHalfKey;
                const auto multiplicity = static_cast<int>(end - first) + 1;
                const std::int64_t copies = classSize * (middle ? 1 : 2);
                tally.Incidences.at(static_cast<std::size_t>(multiplicity)) += copies;
                tally.PointsOnChords += copies;
                if (diameter && middle) tally.CentreMultiplicity = multiplicity;
            });
        if (progress) progress(SpansDone(n, s));
    }
    return tally;
}

std::int64_t Choose2(std::int64_t k) { return k * (k - 1) / 2; }

std::int64_t Choose4(std::int64_t n) { return n * (n - 1) * (n - 2) * (n - 3) / 24; }

[[noreturn]] void Fail(int n, const std::string& what) {
    throw CensusError("census of the " + std::to_string(n) + "-gon: " + what);
}

void Expect(int n, std::int64_t found, std::int64_t expected, const std::string& what) {
    if (found != expected) {
        Fail(n, what + " " + std::to_string(found) + " disagree with the expected " + std::to_string(expected));
    }
}

std::string Pixels(long double distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2Le px", distance);
    return text;
}

void ExpectClearMargin(int n, const CoincidenceMargin& margin) {
    if (!margin.IsClear()) {
        Fail(n, "no clear margin between one point (scatter up to " + Pixels(margin.LargestScatter) +
                    ") and distinct points (as close as " + Pixels(margin.SmallestDistinctDistance) + ")");
    }
}

}  // namespace

Census TakeCensus(int n, CensusDepth depth, const CensusProgress& progress) {
    CheckIndex(n, kMinEdgeCount, kMaxCensusEdgeCount, "census edge count");
    const bool walkRegions = depth == CensusDepth::RegionsBySides && n <= kMaxFaceEdgeCount;
    // Where the regions are walked, that takes nearly all the time.
    const double chordsShare = walkRegions ? 0.05 : 1.0;
    const ChordTally tally = TallyChords(n, StageOf(progress, 0, chordsShare));
    ExpectClearMargin(n, tally.Margin);

    Census census;
    census.EdgeCount = n;
    census.Diagonals = std::int64_t{n} * (n - 3) / 2;
    census.CentreMultiplicity = tally.CentreMultiplicity;
    census.Margin = tally.Margin;
    std::int64_t crossingPairs = 0;
    for (int k = 2; k < static_cast<int>(tally.Incidences.size()); ++k) {
        const std::int64_t incidences = tally.Incidences[static_cast<std::size_t>(k)];
        if (incidences == 0) continue;
        if (incidences % k != 0) Fail(n, "the chords disagree about the points of multiplicity " + std::to_string(k));
        census.PointsByMultiplicity[k] = incidences / k;
        census.InteriorPoints += incidences / k;
        crossingPairs += Choose2(k) * (incidences / k);
    }
    Expect(n, crossingPairs, Choose4(n), "the crossing pairs");
    Expect(n, census.InteriorPoints, ClosedFormInteriorPoints(n), "the interior points");

    const std::int64_t vertices = n + census.InteriorPoints;
    census.Segments = n + census.Diagonals + tally.PointsOnChords;
    census.Regions = census.Segments - vertices + 1;
    Expect(n, census.Regions, ClosedFormRegions(n), "the regions");

    if (walkRegions) {
        const FaceCensus faces = CountFaces(n, StageOf(progress, chordsShare, 1));
        ExpectClearMargin(n, faces.Margin);
        census.Margin.Include(faces.Margin);
        std::int64_t regions = 0;
        for (const auto& [sides, count] : faces.RegionsBySides) regions += count;
        Expect(n, regions, census.Regions, "the regions walked one by one");
        Expect(n, faces.Segments, census.Segments, "the segments around the regions");
        census.RegionsBySides = faces.RegionsBySides;
    }
    return census;
}

}  // namespace orvandel
