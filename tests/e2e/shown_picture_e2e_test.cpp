// End-to-end test of the picture saved and copied as shown.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "picture_differences.h"
#include "picture_readback.h"
#include "real_program_test.h"

namespace orvandel {
namespace {

const QPoint kEdgeCountLabel(1080, 276);

using RealShownPicture = RealProgramTest;

// The hexagon with its regions, its markers, the panel and the legend: the
// file saved with "as shown" checked (Alt+A in the dialog) is what the
// screen shows in the drawing area, pixel for pixel, and so is the picture
// that Ctrl+Shift+C puts on the clipboard.
TEST_F(RealShownPicture, SavedAndCopiedAsShownIsTheDrawingAreaOnTheScreen) {
    for (int click = 0; click < 3; ++click) ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(6, Overlays::None)), 0);
    for (const char* key : {"ctrl+i", "ctrl+t", "r"}) ASSERT_TRUE(program.Key(key));
    const QImage screen = SettledGrab(program, kDrawingArea);
    ASSERT_FALSE(screen.isNull());
    ASSERT_EQ(screen.pixel(700, 150) & 0xFFFFFF, 0xFFFFFFu) << "no statistics panel";

    QTemporaryDir folder;
    const auto saved = SaveThroughTheDialog(program, folder.filePath("shown.bmp"), {"alt+a"});
    ASSERT_TRUE(saved) << "nothing was saved";
    EXPECT_EQ(DifferingPixels(*saved, screen), 0);

    ASSERT_TRUE(program.Key("ctrl+shift+c"));
    const auto copied = WaitForClipboardPicture(program, folder.path(), screen);
    ASSERT_TRUE(copied) << "xclip found no picture on the clipboard";
    EXPECT_EQ(DifferingPixels(*copied, screen), 0);
}

}  // namespace
}  // namespace orvandel
