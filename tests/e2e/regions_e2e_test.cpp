// End-to-end test of the regions filled from the R key, on the screen and in
// the saved file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "picture_differences.h"
#include "picture_readback.h"
#include "real_program_test.h"
#include "region_reference.h"

namespace orvandel {
namespace {

const QPoint kEdgeCountLabel(1080, 276);

using RealRegions = RealProgramTest;

// The pentagon's regions filled from the R key: on the screen, and in the
// file saved through the dialog and read back, every pixel is what the
// census's regions and a point-in-polygon test of their own make it.
TEST_F(RealRegions, RFillsTheRegionsAsTheReferenceFindsThemOnScreenAndInTheFile) {
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(5, Overlays::None)), 0);
    std::vector<QPoint> every;
    for (int y = 0; y < kAreaSize; ++y) {
        for (int x = 0; x < kAreaSize; ++x) every.emplace_back(x, y);
    }
    const ReferencePicture reference = ReferenceRegionPicture(5, every);
    ASSERT_TRUE(reference.OnSide.empty());

    ASSERT_TRUE(program.Key("r"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, reference.Picture), 0);
    QTemporaryDir folder;
    const auto saved = SaveThroughTheDialog(program, folder.filePath("regions.png"));
    ASSERT_TRUE(saved) << "nothing was saved";
    EXPECT_EQ(DifferingPixels(*saved, reference.Picture), 0);
}

}  // namespace
}  // namespace orvandel
