// Tests of the crossing table and of the registration of crossings across the
// index's cells.
#include "geometry/crossing_table.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "geometry/crossing_tolerance.h"

namespace orvandel {
namespace {

// The tests place matching points at fractions of this tolerance, so those offsets move with it.
// The fixed steps of 1e-3 instead rely on being well above it: if the tolerance came near them,
// points meant to be distinct would merge.
constexpr double kTolerance = kCoincidenceTolerance;

TEST(CrossingTable, EntriesAreNumberedOneToTenThousand) {
    auto table = std::make_unique<CrossingTable>();
    EXPECT_THROW(table->Crossings(0), std::out_of_range);
    EXPECT_THROW(table->Crossings(10001), std::out_of_range);
    EXPECT_NO_THROW(table->Crossings(1));
    EXPECT_NO_THROW(table->Crossings(10000));
}

TEST(CrossingTable, ResetClearsCountsAndIndexButKeepsPositions) {
    auto table = std::make_unique<CrossingTable>();
    RegisterCrossing(*table, 10, 20);
    // This entry is written directly, beyond CrossingCount, to show that the reset also clears
    // counts outside the used range.
    table->Crossings(9999) = {7, 1.5f, 2.5f};
    ResetCrossingTable(*table);
    EXPECT_EQ(table->CrossingCount, 0);
    EXPECT_EQ(table->Crossings(1).Count, 0);
    EXPECT_EQ(table->Crossings(1).X, 10.0f);
    EXPECT_EQ(table->Crossings(9999).Count, 0);
    EXPECT_EQ(table->Crossings(9999).Y, 2.5f);
    // Had the index kept the old point, this would match a stale entry and leave CrossingCount at
    // 0; a new entry 1 shows that the index was emptied too.
    RegisterCrossing(*table, 10, 20);
    EXPECT_EQ(table->CrossingCount, 1);
    EXPECT_EQ(table->Crossings(1).Count, 1);
}

TEST(RegisterCrossing, CoincidingPointsShareTheFirstEntry) {
    auto table = std::make_unique<CrossingTable>();
    RegisterCrossing(*table, 107.25, -3.5);
    RegisterCrossing(*table, 107.25, -3.5);
    // Half a tolerance off on both axes still matches, but the entry keeps the first point's
    // position, as the exact comparisons below check.
    RegisterCrossing(*table, 107.25 + kTolerance / 2, -3.5 - kTolerance / 2);
    RegisterCrossing(*table, 107.25 + 1e-3, -3.5);
    ASSERT_EQ(table->CrossingCount, 2);
    EXPECT_EQ(table->Crossings(1).Count, 3);
    EXPECT_EQ(table->Crossings(1).X, 107.25f);
    EXPECT_EQ(table->Crossings(1).Y, -3.5f);
    EXPECT_EQ(table->Crossings(2).Count, 1);
    EXPECT_EQ(table->Crossings(2).X, static_cast<float>(107.25 + 1e-3));
}

// A point between two entries that are just over the tolerance apart
// matches both, and must count into whichever came first.
TEST(RegisterCrossing, PointMatchingTwoEntriesCountsIntoTheEarlierOne) {
    const double left = 250;
    // At 1.5 tolerances apart the two get entries of their own, while their midpoint is 0.75 from
    // each and matches both. Running both orders shows that the earlier entry wins, not the one
    // further left.
    const double right = left + 1.5 * kTolerance;
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left entry first" : "right entry first");
        auto table = std::make_unique<CrossingTable>();
        RegisterCrossing(*table, leftFirst ? left : right, 40);
        RegisterCrossing(*table, leftFirst ? right : left, 40);
        RegisterCrossing(*table, (left + right) / 2, 40);
        ASSERT_EQ(table->CrossingCount, 2);
        EXPECT_EQ(table->Crossings(1).Count, 2);
        EXPECT_EQ(table->Crossings(2).Count, 1);
    }
}

// Points drift through every position within the index's cells, so matches
// across each kind of cell boundary are exercised.
TEST(RegisterCrossing, MatchesAcrossCellBoundaries) {
    auto table = std::make_unique<CrossingTable>();
    constexpr int kPoints = 400;
    // The offsets apply to both axes at once, so each of the four points is about 1.27 tolerances
    // from the first in a straight line. They match because the tolerance holds for each axis
    // separately; a test of the straight distance would reject them.
    constexpr double kNear = 0.9 * kTolerance;
    for (int i = 0; i < kPoints; ++i) {
        // Each step clears the previous group by about 1e-3, while the small fractions of the
        // tolerance, different for x and y, shift where the points fall within their cells.
        const double x = 10 + i * (1e-3 + kTolerance / 13);
        const double y = -20 + i * (1e-3 + kTolerance / 17);
        RegisterCrossing(*table, x, y);
        RegisterCrossing(*table, x + kNear, y + kNear);
        RegisterCrossing(*table, x - kNear, y + kNear);
        RegisterCrossing(*table, x + kNear, y - kNear);
        RegisterCrossing(*table, x - kNear, y - kNear);
    }
    ASSERT_EQ(table->CrossingCount, kPoints);
    for (int i = 1; i <= kPoints; ++i) EXPECT_EQ(table->Crossings(i).Count, 5) << "entry " << i;
}

// Points placed on the index's cell edges, whose matches lie across a
// column edge, a row edge or a corner of four cells.
TEST(RegisterCrossing, MatchesAcrossCellEdgesAndCorners) {
    const double cell = CrossingIndex::kCellSpan * kTolerance;
    // Cell edges lie at half multiples of the cell's span, so 37.5 spans is on an edge and 5 spans
    // is the middle of a cell.
    const double edge = 37.5 * cell;
    const double inside = 5 * cell;
    const struct {
        double X, Y;
    } onEdges[] = {{edge, inside}, {inside, -edge}, {edge, -edge}};
    // The four points surround p at 0.4 tolerances on each axis, so any two are at most 0.8 apart
    // per axis and must share one entry although they fall in different cells.
    constexpr double kApart = 0.4 * kTolerance;
    for (const auto& p : onEdges) {
        SCOPED_TRACE(testing::Message() << "at (" << p.X / cell << ", " << p.Y / cell << ") cells");
        auto table = std::make_unique<CrossingTable>();
        RegisterCrossing(*table, p.X - kApart, p.Y - kApart);
        RegisterCrossing(*table, p.X + kApart, p.Y + kApart);
        RegisterCrossing(*table, p.X + kApart, p.Y - kApart);
        RegisterCrossing(*table, p.X - kApart, p.Y + kApart);
        ASSERT_EQ(table->CrossingCount, 1);
        EXPECT_EQ(table->Crossings(1).Count, 4);
    }
}

// Count holds pairs until ranking, so the limit of 255 applies to pairs: 8 chords through a point
// need only 28.
TEST(RegisterCrossing, PairCountBeyond255Overflows) {
    auto table = std::make_unique<CrossingTable>();
    for (int i = 0; i < 255; ++i) RegisterCrossing(*table, 1, 2);
    EXPECT_EQ(table->Crossings(1).Count, 255);
    EXPECT_THROW(RegisterCrossing(*table, 1, 2), std::overflow_error);
}

TEST(RegisterCrossing, TenThousandAndFirstPointIsOutOfRange) {
    auto table = std::make_unique<CrossingTable>();
    for (int i = 0; i < 10000; ++i) RegisterCrossing(*table, i * 1e-3, -i * 2e-3);
    ASSERT_EQ(table->CrossingCount, 10000);
    EXPECT_THROW(RegisterCrossing(*table, 100, 100), std::out_of_range);
    // A full table refuses only new points: one that matches an entry is still counted, and the
    // refused point has left CrossingCount as it was.
    RegisterCrossing(*table, 0, 0);
    EXPECT_EQ(table->Crossings(1).Count, 2);
    EXPECT_EQ(table->CrossingCount, 10000);
}

}  // namespace
}  // namespace orvandel
