// Tests of the regions' fill and map against a point-in-polygon reference.
#include <gtest/gtest.h>

#include <random>

#include "geometry/arrangement_faces.h"
#include "region_reference.h"
#include "render/figure.h"
#include "render/headless_scene.h"
#include "render/region_map.h"
#include "render/vector_regions.h"

namespace orvandel {
namespace {

// BasePicture with "regions" on, pixel by pixel against the reference.
void ExpectRegionPixels(int n, const std::vector<QPoint>& pixels) {
    HeadlessScene scene(n);
    // The scene was drawn on construction without this setting, so the figure has to be drawn
    // again.
    scene.State->Base.Regions = true;
    DrawFigure(*scene.State);
    const QImage& actual = scene.Pictures().BasePicture.Image();
    const ReferencePicture reference = ReferenceRegionPicture(n, pixels);
    // A pixel centre on a side belongs to no single region, so the reference could not name its
    // colour. The assertion leaves only this helper; the caller's loop goes on with its next
    // polygon.
    ASSERT_TRUE(reference.OnSide.empty()) << "n = " << n << ": the unpainted pixel " << reference.OnSide[0].x()
                                          << "," << reference.OnSide[0].y() << " lies on a side";
    int wrong = 0;
    for (const QPoint& p : pixels) {
        // Matching pixels skip the count by short circuit. Of the wrong ones, the first five are
        // reported and the sixth onwards are only counted, which keeps a broken fill from printing
        // a million failures.
        if (actual.pixel(p) == reference.Picture.pixel(p) || ++wrong > 5) continue;
        // The mask drops the alpha byte, so that the message shows plain colour values.
        ADD_FAILURE() << "n = " << n << ": pixel " << p.x() << "," << p.y() << " is " << std::hex
                      << FromQRgb(actual.pixel(p) & 0xFFFFFF) << ", not " << FromQRgb(reference.Picture.pixel(p) & 0xFFFFFF);
    }
    EXPECT_EQ(wrong, 0) << "n = " << n;
    // Guards against two pictures that agree because neither is filled. For the full 1001 by 1001
    // pixels, more than 100200 must lie in filled regions.
    EXPECT_GT(reference.Filled, static_cast<int>(pixels.size()) / 10) << "n = " << n << ": hardly any fill to check";
}

std::vector<QPoint> EveryPixel() {
    std::vector<QPoint> pixels;
    for (int y = 0; y < kAreaSize; ++y) {
        for (int x = 0; x < kAreaSize; ++x) pixels.emplace_back(x, y);
    }
    return pixels;
}

// The triangle's one region; the square's four, which meet at the centre;
// odd and even n, the multiples of four that are mirrored across the
// diagonals too, and n = 30, 31 with thousands of regions.
TEST(RegionFill, EveryPixelIsTheColourOfTheRegionHoldingItsCentre) {
    // Built once and shared by all ten polygons, since the list of about a million points does not
    // depend on n.
    const std::vector<QPoint> pixels = EveryPixel();
    for (const int n : {3, 4, 5, 6, 7, 8, 12, 13, 30, 31}) ExpectRegionPixels(n, pixels);
}

TEST(RegionFill, SampledPixelsOfTheLargestFiguresAreTheColoursOfTheirRegions) {
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(2718);
    // Both bounds are inclusive, and the square they span just encloses the circle; points in its
    // corners fall outside the figure and check that nothing is painted there.
    std::uniform_int_distribution<int> coordinate(kCentre - kRadius, kCentre + kRadius);
    std::vector<QPoint> pixels;
    for (int i = 0; i < 40000; ++i) pixels.emplace_back(coordinate(random), coordinate(random));
    for (const int n : {59, 60}) ExpectRegionPixels(n, pixels);
}

TEST(RegionMap, CountsTheRegionsAsTheCensusDoes) {
    for (const int n : {3, 4, 9, 24, 59, 60}) {
        const RegionMap map = MakeRegionMap(n);
        const FaceCensus census = CountFaces(n);
        std::int64_t total = 0;
        // Starts at 0 although no region has fewer than three sides, so that a miscounted region
        // shows up under an impossible number too.
        for (int sides = 0; sides <= kMaxEdgeCount; ++sides) {
            // The census holds an entry only for side counts that occur, while the map has a slot
            // for each one; a missing entry therefore has to match a zero.
            const auto counted = census.RegionsBySides.find(sides);
            EXPECT_EQ(map.RegionsBySides[static_cast<std::size_t>(sides)],
                      counted == census.RegionsBySides.end() ? 0 : counted->second)
                << n << "-gon, " << sides << " sides";
            total += map.RegionsBySides[static_cast<std::size_t>(sides)];
        }
        // The total is summed from the slots, which ties the map's separate region count to its
        // own breakdown.
        EXPECT_EQ(map.Regions, total) << n;
        EXPECT_EQ(map.Segments, census.Segments) << n;
    }
}

// 2 and 61 lie just outside the accepted range, whose ends 3 and 60 are both used by the tests
// above.
TEST(RegionMap, RefusesAnEdgeCountTheWindowCannotShow) {
    EXPECT_THROW(MakeRegionMap(2), std::out_of_range);
    EXPECT_THROW(MakeRegionMap(61), std::out_of_range);
}

}  // namespace
}  // namespace orvandel
