// Tests of the sharp scales, the surface's view at whole device pixels, and
// the enlargement into blocks.
#include <gtest/gtest.h>

#include "platform/raster/pixel_blocks.h"
#include "platform/widgets/presentation.h"
#include "platform/widgets/surface_view.h"

namespace orvandel {
namespace {

struct ScreenCase {
    QSize device;  // the screen in device pixels
    qreal ratio;   // device pixels per logical pixel
    QMargins frame;
    double scale;
};

// The window's scale on screens of every common kind: reduced scales are
// rounded down to whole device pixels per picture pixel where the ratio
// allows it, the result stays legible and the window keeps two thirds of its size; everything else is as it was.
TEST(SharpScale, RoundsReducedScalesDownToWholeDevicePixelsPerPicturePixel) {
    const ScreenCase cases[] = {
        {{1920, 1080}, 2, {}, 0.5},               // 150 % rounded: 540 / 1019 rounded down
        {{1920, 1080}, 2, {2, 15, 2, 2}, 0.5},    // with a frame
        {{2560, 1440}, 2, {}, 0.5},               // 720 / 1019 rounded down
        {{3840, 2160}, 4, {}, 0.5},               // 4 x 0.53 rounded down to 2
        {{3840, 2160}, 3, {}, 2.0 / 3},           // 3 x 0.71 rounded down to 2
        {{1366, 768}, 2, {}, 0.5},                // too small even at 0.5: kept, and sharp
        {{1920, 1080}, 3, {}, kSmallestPresentationScale},  // 1 / 3 would be illegible
        {{1366, 768}, 1, {}, 768.0 / 1019},       // 100 %: area averaged as before
        {{1366, 768}, 1, {4, 30, 4, 4}, 734.0 / 1019},
        {{1920, 1000}, 1, {}, 1000.0 / 1019},
        {{1600, 900}, 1.5, {}, 600.0 / 1019},     // no whole number below 1.5 x 0.59 but 0
        {{1920, 1200}, 1, {}, 1.0},               // fits: nothing changes
        {{3840, 2160}, 2, {}, 1.0},
        {{3840, 2000}, 2, {}, 1000.0 / 1019},     // 0.5 would halve a window that nearly fits
        {{2400, 2100}, 2, {}, 1.0},
    };
    for (const ScreenCase& c : cases) {
        const QRect available(QPoint(0, 0), c.device / c.ratio);
        EXPECT_DOUBLE_EQ(SharpScale(FittingScale({1154, 1019}, c.frame, available), c.ratio), c.scale)
            << c.device.width() << "x" << c.device.height() << " at " << c.ratio;
    }
}

struct ViewCase {
    QSize surface;
    QSize shown;
    qreal ratio;
    int whole;
};

TEST(SurfaceView, SeesWholeDevicePixelsOnlyWhereTheWidgetHoldsThemWithLessThanAPixelToSpare) {
    const ViewCase cases[] = {
        {{1001, 1001}, {501, 501}, 2, 1},  // the drawing area at 0.5 on a 2x screen
        {{91, 121}, {46, 61}, 2, 1},       // the colour picker there
        {{1001, 1001}, {668, 668}, 3, 2},  // at 2 / 3 on a 3x screen
        {{1001, 1001}, {500, 500}, 2, 0},  // one device pixel short
        {{1001, 1001}, {531, 531}, 2, 0},  // 0.53: averaged
        {{1001, 1001}, {754, 754}, 1, 0},  // 1366 x 768 at 100 %
        {{1001, 1001}, {667, 667}, 1.5, 0},
        {{1001, 1001}, {668, 668}, 1.5, 1},
    };
    for (const ViewCase& c : cases) {
        EXPECT_EQ(SurfaceView::WholeDevicePixels(c.surface, c.shown, c.ratio), c.whole)
            << c.shown.width() << " at " << c.ratio;
    }
}

// At 0.5 on a 2x screen each widget position is half a surface pixel; the
// spare device pixel past the last column still lies on the last column.
TEST(SurfaceView, MapsPositionsAndRectanglesOneToOneInDevicePixels) {
    const QSize surface(1001, 1001);
    const QSize shown(501, 501);
    const auto at = [&](QPointF p) { return SurfaceView::SurfacePixelAt(p, surface, shown, 2); };
    EXPECT_EQ(at({0, 0}), QPoint(0, 0));
    EXPECT_EQ(at({0.5, 10}), QPoint(1, 20));
    EXPECT_EQ(at({250, 10.5}), QPoint(500, 21));
    EXPECT_EQ(at({500.5, 500.5}), QPoint(1000, 1000));
    EXPECT_EQ(at({-0.5, 502}), QPoint(-1, 1004)) << "outside, as while a drag holds the mouse";

    const auto shownRect = [&](const QRect& r) { return SurfaceView::ShownRect(r, surface, shown, 2); };
    EXPECT_EQ(shownRect({0, 0, 2, 2}), QRect(0, 0, 1, 1));
    EXPECT_EQ(shownRect({3, 4, 1, 1}), QRect(1, 2, 1, 1));
    EXPECT_EQ(shownRect({990, 998, 11, 3}), QRect(495, 499, 6, 2)) << "with the spare pixels";
    EXPECT_EQ(shownRect({0, 0, 1001, 1001}), QRect(0, 0, 501, 501));
}

TEST(RepeatPixels, MakesEachPixelABlockAndRepeatsTheLastColumnAndRowIntoTheSpare) {
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(1, 2, 3));
    source.setPixel(1, 0, qRgb(4, 5, 6));
    source.setPixel(0, 1, qRgb(7, 8, 9));
    source.setPixel(1, 1, qRgb(10, 11, 12));
    for (const int factor : {1, 2, 3}) {
        QImage shown(2 * factor + 1, 2 * factor + 1, QImage::Format_RGB32);
        shown.fill(qRgb(0, 0, 0));
        RepeatPixels(source, shown, shown.rect(), factor);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                ASSERT_EQ(shown.pixel(x, y), source.pixel(std::min(x / factor, 1), std::min(y / factor, 1)))
                    << factor << ": " << x << "," << y;
            }
        }
    }
    QImage shown(4, 4, QImage::Format_RGB32);
    shown.fill(qRgb(0, 0, 0));
    RepeatPixels(source, shown, QRect(2, 0, 9, 1), 2);
    EXPECT_EQ(shown.pixel(3, 0), qRgb(4, 5, 6));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(0, 0, 0)) << "outside the part";
    EXPECT_EQ(shown.pixel(2, 1), qRgb(0, 0, 0)) << "outside the part";
}

}  // namespace
}  // namespace orvandel
