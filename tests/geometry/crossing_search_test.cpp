// Tests of the crossing search: where two chords cross, the half-open sector,
// and the points of small polygons.
#include "geometry/crossings.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/crossing_tolerance.h"
#include "geometry/sector_pairs.h"

namespace orvandel {
namespace {

// Runs the search alone, so each Count is still the number of chord pairs meeting at the point;
// tests that want the number of chords call RankCrossings afterwards. The edge count is all the
// search needs here, as FillVertices is not called.
std::unique_ptr<CrossingTable> SearchedTable(std::uint8_t n) {
    auto table = std::make_unique<CrossingTable>();
    PolygonModel model;
    SetEdgeCount(model, n);
    FindCrossings(*table, model);
    return table;
}

std::vector<int> Counts(const CrossingTable& table) {
    std::vector<int> counts;
    for (int i = 1; i <= table.CrossingCount; ++i) counts.push_back(table.Crossings(i).Count);
    return counts;
}

struct ChordCase {
    int EdgeCount;
    int A, B, C, D;
    std::optional<PrecisePoint> Expected;
};

// Coordinates are relative to the centre, with y upwards and vertex 1 at (0, 480). In the
// pentagon, chord 2-5 lies at y = 480 cos 72° = 148.3282, which chord 1-3 reaches at t = 0.382,
// giving x = 107.7667. The third row is the second with both chords reversed and must give the
// same point.
const ChordCase kChordCases[] = {
    {4, 1, 3, 2, 4, PrecisePoint{0, 0}},
    {5, 1, 3, 2, 5, PrecisePoint{107.7667, 148.3282}},
    {5, 3, 1, 5, 2, PrecisePoint{107.7667, 148.3282}},
    {6, 2, 6, 3, 5, std::nullopt},  // parallel
    {6, 1, 2, 3, 4, std::nullopt},  // the lines meet beyond vertex 2
    {6, 1, 3, 3, 5, std::nullopt},  // the chords share vertex 3, at t = 1
    {6, 1, 3, 1, 4, std::nullopt},  // the chords share vertex 1, at t = 0
};

TEST(ChordCrossing, FindsCrossingsStrictlyInsideTheFirstChord) {
    for (const ChordCase& row : kChordCases) {
        SCOPED_TRACE(testing::Message() << "n = " << row.EdgeCount << ": " << row.A << "-" << row.B
                                        << " with " << row.C << "-" << row.D);
        const auto found = ChordCrossing(MakeExactPolygon(row.EdgeCount), row.A, row.B, row.C, row.D);
        // A found point with no expected one must end the test here, since row.Expected is
        // dereferenced below.
        ASSERT_EQ(found.has_value(), row.Expected.has_value());
        if (!found) continue;
        EXPECT_NEAR(static_cast<double>(found->X), static_cast<double>(row.Expected->X), 1e-4);
        EXPECT_NEAR(static_cast<double>(found->Y), static_cast<double>(row.Expected->Y), 1e-4);
    }
}

// Points on the ray through vertex 1 belong to the first sector and points
// on the ray through vertex 2 do not, whichever side rounding puts them on.
TEST(InFirstSector, HalfOpenAtTheRays) {
    for (const int n : {5, 12, 60}) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        const ExactPolygon polygon = MakeExactPolygon(n);
        const PrecisePoint v2 = polygon.Vertices(2);
        // Along counts in radii, so 0.5 is halfway from the centre to vertex 2 and -0.5 lies on
        // the opposite side; inward is a length, since v2 / kRadius is a unit vector.
        const auto onRayTwo = [&](double along, double inward) {
            // Inward is perpendicular to the ray through vertex 2, towards vertex 1.
            return PrecisePoint{along * v2.X - inward * v2.Y / kRadius, along * v2.Y + inward * v2.X / kRadius};
        };
        // A hundredth of the tolerance must count as on the ray, a hundred times it as off. So x =
        // -on is still inside at the first ray, while a point moved inward by on at the second is
        // still outside.
        const double on = kRayTolerance / 100;
        const double off = kRayTolerance * 100;
        struct Case {
            PrecisePoint Point;
            bool Inside;
        };
        const Case cases[] = {
            {{0, 200}, true},          {{on, 200}, true},         {{-on, 200}, true},
            {{-off, 200}, false},      {{off, 200}, true},        {{0, -200}, false},
            {onRayTwo(0.5L, 0), false}, {onRayTwo(0.5L, on), false}, {onRayTwo(0.5L, -on), false},
            {onRayTwo(0.5L, off), true}, {onRayTwo(0.5L, -off), false}, {onRayTwo(-0.5L, off), false},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(InFirstSector(polygon, c.Point), c.Inside)
                << "at (" << static_cast<double>(c.Point.X) << ", " << static_cast<double>(c.Point.Y) << ")";
        }
    }
}

TEST(FindCrossings, TriangleAndSquareHaveNoneInTheSector) {
    // A triangle has no diagonals, and the square's two meet only at the centre, which the search
    // leaves out.
    for (const std::uint8_t n : {3, 4}) EXPECT_EQ(SearchedTable(n)->CrossingCount, 0) << "n = " << int{n};
}

TEST(FindCrossings, PentagonHasOneSimplePointPerSector) {
    auto table = SearchedTable(5);
    ASSERT_EQ(table->CrossingCount, 1);
    EXPECT_EQ(table->Crossings(1).Count, 1);
    EXPECT_NEAR(table->Crossings(1).X, 107.77f, 0.01f);
    EXPECT_NEAR(table->Crossings(1).Y, 148.33f, 0.01f);
    RankCrossings(*table);
    // Ranking turns the one pair into the two chords that make it; m chords through a point give
    // m(m - 1) / 2 pairs.
    EXPECT_EQ(table->Crossings(1).Count, 2);
}

TEST(FindCrossings, HexagonKeepsTheFirstRayAndLeavesOutTheCentre) {
    auto table = SearchedTable(6);
    RankCrossings(*table);
    // The point (0, 240) is on the ray through vertex 1 and is kept; its copy on the ray through
    // vertex 2, near (207.8, 120), belongs to the next sector and would make a third entry.
    ASSERT_EQ(Counts(*table), (std::vector<int>{2, 2}));
    std::vector<std::pair<float, float>> points;
    for (int i = 1; i <= 2; ++i) points.emplace_back(table->Crossings(i).X, table->Crossings(i).Y);
    std::sort(points.begin(), points.end());
    EXPECT_NEAR(points[0].first, 0.0f, 1e-4f);
    EXPECT_NEAR(points[0].second, 240.0f, 1e-3f);
    EXPECT_NEAR(points[1].first, 138.564f, 1e-3f);
    EXPECT_NEAR(points[1].second, 240.0f, 1e-3f);
}

TEST(FindCrossings, HeptagonHasThirtyFiveSimplePoints) {
    auto table = SearchedTable(7);
    RankCrossings(*table);
    // Seven vertices give C(7, 4) = 35 crossings, none of them coinciding, so each of the seven
    // sectors holds 5.
    EXPECT_EQ(Counts(*table), std::vector<int>(5, 2));
}

TEST(FindCrossings, DodecagonRanksIntoDoubleTripleAndQuadruplePoints) {
    auto table = SearchedTable(12);
    ASSERT_EQ(table->CrossingCount, 25);
    RankCrossings(*table);
    const std::vector<int> counts = Counts(*table);
    // The counts tie up with the pairs: 19 * 1 + 5 * 3 + 1 * 6 = 40, and 40 * 12 = 480 is C(12, 4)
    // = 495 less the 15 pairs of the six diameters at the centre.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 2), 19);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 3), 5);
    ASSERT_EQ(std::count(counts.begin(), counts.end(), 4), 1);
    EXPECT_EQ(table->Crossings(25).Count, 4);
    EXPECT_NEAR(table->Crossings(25).X, 64.31f, 0.01f);
    EXPECT_NEAR(table->Crossings(25).Y, 240.0f, 0.01f);
}

TEST(FindCrossings, StartsAfreshOnAUsedTable) {
    auto table = SearchedTable(12);
    // Entry 9999 lies far beyond the 25 in use, so its cleared Count below shows that the reset
    // covers more than the used entries.
    table->Crossings(9999) = {7, 1.5f, 2.5f};
    PolygonModel pentagon;
    SetEdgeCount(pentagon, 5);
    FindCrossings(*table, pentagon);
    ASSERT_EQ(table->CrossingCount, 1);
    EXPECT_EQ(table->Crossings(1).Count, 1);
    EXPECT_NEAR(table->Crossings(1).X, 107.77f, 0.01f);
    EXPECT_EQ(table->Crossings(9999).Count, 0);
    EXPECT_EQ(table->Crossings(9999).X, 1.5f);
    EXPECT_EQ(table->Crossings(9999).Y, 2.5f);
}

// The search walks only the pairs that can cross inside the sector; trying
// every pair in turn must give the same table, entry for entry and in the
// same order, since the markers are drawn in table order.
TEST(FindCrossings, RegistersWhatTryingEveryPairWould) {
    auto walked = std::make_unique<CrossingTable>();
    auto tried = std::make_unique<CrossingTable>();
    for (int n = 3; n <= 60; ++n) {
        PolygonModel model;
        SetEdgeCount(model, static_cast<std::uint8_t>(n));
        FindCrossings(*walked, model);
        // FindCrossings resets its table itself; RegisterCrossing only adds, so this table must be
        // emptied for each n.
        ResetCrossingTable(*tried);
        const ExactPolygon polygon = MakeExactPolygon(n);
        ForEachSectorPair(n, [&](int a, int b, int c, int d) {
            if (const auto p = ChordCrossing(polygon, a, b, c, d); p && InFirstSector(polygon, *p)) {
                RegisterCrossing(*tried, p->X, p->Y);
            }
        });
        ASSERT_EQ(walked->CrossingCount, tried->CrossingCount) << "n = " << n;
        for (int i = 1; i <= walked->CrossingCount; ++i) {
            const Crossing& w = walked->Crossings(i);
            const Crossing& t = tried->Crossings(i);
            // Positions are compared exactly: an entry keeps the position of the first point
            // registered in it, so another order of pairs could show here even where the counts
            // agree.
            ASSERT_TRUE(w.Count == t.Count && w.X == t.X && w.Y == t.Y) << "n = " << n << ", entry " << i;
        }
    }
}

}  // namespace
}  // namespace orvandel
