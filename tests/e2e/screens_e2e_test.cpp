// End-to-end tests of the window on small and scaled screens, and of its
// keys.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "picture_differences.h"
#include "picture_readback.h"
#include "platform/widgets/presentation.h"
#include "real_program_test.h"
#include "render/figure.h"

namespace orvandel {
namespace {

const QRect kDesignArea{8, 8, 1001, 1001};

// The triangle with a red line from vertex 1 (500, 20) to vertex 2 (916, 740).
QImage TriangleWithRedLine() {
    return ExpectedArea(3, Overlays::None, [](Scene& scene) {
        const TRect line = DrawSegment(scene.Pictures.BasePicture.Canvas(), clRed, 500, 20, 916, 740, 1);
        AddRestoreRect(scene.Pictures, line);
        RestoreScreen(scene.Pictures);
        FlushScreen(scene.Pictures);
    });
}

// The window on a 1366 x 768 laptop screen: a bare X server has no frame,
// so the window fits its 768 rows.
class LaptopScreen : public ::testing::Test {
protected:
    static constexpr double kScale = 768.0 / 1019;

    void SetUp() override {
        ASSERT_TRUE(program.Problem().isEmpty()) << program.Problem().toStdString();
        area = ScaledRect(kDesignArea, kScale);
        ASSERT_TRUE(WaitUntilSettled());
    }
    void TearDown() override { EXPECT_EQ(program.Stop(), 0) << "the program did not end cleanly"; }

    bool WaitUntilSettled() { return !SettledGrab(program, area).isNull(); }
    // The client position showing a design position of the window.
    static QPoint Shown(QPoint design) {
        return ScaledRect(QRect(design, QSize(1, 1)), kScale).topLeft();
    }
    // The client position showing a picture pixel.
    QPoint ShownPixel(int x, int y) const {
        const double across = double(area.width()) / 1001;
        return area.topLeft() + QPoint(int((x + 0.5) * across), int((y + 0.5) * across));
    }
    // Shown pixels near a picture pixel that are mostly red.
    int RedNear(int x, int y) const {
        const QPoint at = ShownPixel(x, y) - area.topLeft();
        const QImage shown = program.Grab(area);
        int red = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -6; dx <= 6; ++dx) {
                const QRgb p = shown.pixel(at.x() + dx, at.y() + dy);
                red += qRed(p) > 200 && qRed(p) - qGreen(p) > 80 && qRed(p) - qBlue(p) > 80;
            }
        }
        return red;
    }

    ProgramUnderX program{XScreenSetup{.Size = {1366, 768}}};
    QRect area;
};

TEST_F(LaptopScreen, TheWindowAndTheWholeCircleAreOnTheScreen) {
    const QRect window = program.ClientOnScreen();
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(window)) << window.x() << "," << window.y();
    EXPECT_EQ(window.size(), ScaledRect({0, 0, 1154, 1019}, kScale).size());
    EXPECT_EQ(window.height(), 768);

    // The circle of radius 480 about the centre, where it meets the axes,
    // and the triangle's vertex 2 show dark, reduced but not lost.
    const QImage shown = program.Grab(area);
    for (const QPoint& p : {QPoint(500, 20), QPoint(500, 980), QPoint(20, 500), QPoint(980, 500)}) {
        const QPoint at = ShownPixel(p.x(), p.y()) - area.topLeft();
        int darkest = 255;
        for (int d = -1; d <= 1; ++d) {
            const QRgb left = shown.pixel(at.x() + d, at.y());
            const QRgb up = shown.pixel(at.x(), at.y() + d);
            darkest = std::min({darkest, qGray(left), qGray(up)});
        }
        EXPECT_LT(darkest, 180) << p.x() << "," << p.y();
    }
}

TEST_F(LaptopScreen, TheShownResetAndEdgeCountWorkAsAtFullSize) {
    const QImage triangle = program.Grab(area);
    ASSERT_TRUE(program.Click(Shown({1080, 276})));
    ASSERT_TRUE(program.Click(Shown({1080, 276})));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_NE(program.Grab(area), triangle);
    ASSERT_TRUE(program.Click(Shown({1024 + 48, 880 + 16})));  // "reset"
    EXPECT_EQ(WaitUntilShown(program, area, triangle), 0);
}

// A pointer over a shown vertex marks it; a click there commits nothing, as
// at full size; a drag between shown vertices commits the line between the
// vertices themselves into the full-size picture.
TEST_F(LaptopScreen, ShownVerticesAreMarkedAndLinesSnapToThemInTheFullPicture) {
    const QImage triangle = program.Grab(area);
    ASSERT_TRUE(program.MoveTo(ShownPixel(916, 740)));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_GT(RedNear(916, 740), 4);
    ASSERT_TRUE(program.Click(ShownPixel(916, 740)));
    ASSERT_TRUE(program.MoveTo(ShownPixel(700, 300)));
    EXPECT_EQ(WaitUntilShown(program, area, triangle), 0);

    ASSERT_TRUE(program.Click(Shown({1024 + 75, 656 + 15})));  // the red pen
    ASSERT_TRUE(program.MoveTo(ShownPixel(501, 21)));
    ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(program.MoveTo(ShownPixel(700, 400)));
    ASSERT_TRUE(program.MoveTo(ShownPixel(915, 741)));
    ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));
    ASSERT_TRUE(WaitUntilSettled());
    ASSERT_TRUE(program.Key("ctrl+c"));
    QTemporaryDir folder;
    const auto copied = WaitForClipboardPicture(program, folder.path(), TriangleWithRedLine());
    ASSERT_TRUE(copied) << "xclip found no picture on the clipboard";
    EXPECT_EQ(DifferingPixels(*copied, TriangleWithRedLine()), 0);
}

// Each picture pixel 2 x 2 device pixels, whether the scale is asked for
// directly or comes from a 150 % desktop rounded to a whole factor.
QImage Doubled(const QImage& picture) {
    QImage doubled(picture.width() * 2, picture.height() * 2, QImage::Format_RGB32);
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 0; x < doubled.width(); ++x) doubled.setPixel(x, y, picture.pixel(x / 2, y / 2));
    }
    return doubled;
}

struct Scaling {
    const char* name;
    XScreenSetup setup;
};

class ScaledScreen : public ::testing::TestWithParam<Scaling> {};

TEST_P(ScaledScreen, TheDrawingAreaIsThePictureExactlyDoubled) {
    ProgramUnderX program(GetParam().setup);
    ASSERT_TRUE(program.Problem().isEmpty()) << program.Problem().toStdString();
    EXPECT_EQ(program.ClientOnScreen().size(), QSize(2308, 2038));
    const QRect doubledArea(16, 16, 2002, 2002);
    EXPECT_EQ(WaitUntilShown(program, doubledArea, Doubled(ExpectedArea(3, Overlays::None))), 0);
    ASSERT_TRUE(program.Click({1080 * 2, 276 * 2}));
    EXPECT_EQ(WaitUntilShown(program, doubledArea, Doubled(ExpectedArea(4, Overlays::None))), 0);
    EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaledScreen,
    ::testing::Values(Scaling{"ScaleFactorTwo", {.Size = {2400, 2100}, .Environment = {"QT_SCALE_FACTOR=2"}}},
                      Scaling{"Desktop150Percent", {.Size = {2400, 2100}, .XftDpi = 144}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 1920 x 1080 laptop screen at 150 %, rounded to 2 device pixels per
// logical pixel: the window would fit its 540 logical rows at 540 / 1019,
// about 0.53, and is shown at 0.5 instead, where every picture pixel is one
// device pixel, as sharp as at 100 %. Client positions here are in device
// pixels, so the drawing area's pixel (x, y) is at (8 + x, 8 + y).
TEST(SharpLaptopScreen, TheDrawingAreaIsThePictureOneToOneAndEveryToolWorksInPicturePixels) {
    ProgramUnderX program(XScreenSetup{.Size = {1920, 1080}, .XftDpi = 144});
    ASSERT_TRUE(program.Problem().isEmpty()) << program.Problem().toStdString();
    const auto shown = [](QPoint design) {
        return ScaledRect(QRect(design, QSize(1, 1)), 0.5).topLeft() * 2;
    };
    EXPECT_EQ(program.ClientOnScreen().size(), ScaledRect({0, 0, 1154, 1019}, 0.5).size() * 2);
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(program.ClientOnScreen()));
    EXPECT_EQ(WaitUntilShown(program, kDesignArea, ExpectedArea(3, Overlays::None)), 0);

    ASSERT_TRUE(program.Click(shown({1080, 276})));  // the edge count, one step up
    EXPECT_EQ(WaitUntilShown(program, kDesignArea, ExpectedArea(4, Overlays::None)), 0);
    ASSERT_TRUE(program.Click(shown({1080, 276}), 3));  // and one down
    ASSERT_EQ(WaitUntilShown(program, kDesignArea, ExpectedArea(3, Overlays::None)), 0);

    ASSERT_TRUE(program.Click(shown({1024 + 75, 656 + 15})));  // the red pen
    ASSERT_TRUE(program.MoveTo(kDesignArea.topLeft() + QPoint(503, 22)));
    ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(program.MoveTo(kDesignArea.topLeft() + QPoint(700, 400)));
    ASSERT_TRUE(program.MoveTo(kDesignArea.topLeft() + QPoint(913, 743)));
    ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));
    EXPECT_EQ(WaitUntilShown(program, kDesignArea, TriangleWithRedLine()), 0);
    EXPECT_EQ(program.Stop(), 0);
}

using RealKeys = RealProgramTest;

TEST_F(RealKeys, PlusAndMinusStepTheEdgeCount) {
    ASSERT_TRUE(program.Key("plus"));
    ASSERT_TRUE(program.Key("KP_Add"));
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(5, Overlays::None)), 0);
    ASSERT_TRUE(program.Key("minus"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(4, Overlays::None)), 0);
    ASSERT_TRUE(program.Key("KP_Subtract"));
    ASSERT_TRUE(program.Key("KP_Subtract"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(3, Overlays::None)), 0);
}

TEST_F(RealKeys, EscapeDuringADragLeavesNothingOfTheLine) {
    ASSERT_TRUE(program.MoveTo(kDrawingArea.topLeft() + QPoint(300, 300)));
    ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(program.MoveTo(kDrawingArea.topLeft() + QPoint(600, 650)));
    const QImage banded = ExpectedArea(3, Overlays::None, [](Scene& scene) {
        AddFlushRect(scene.Pictures,
                     DrawSegment(scene.Pictures.ScreenPicture.Canvas(), clBlack, 300, 300, 600, 650, 1));
        FlushScreen(scene.Pictures);
    });
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, banded), 0) << "no band while dragging";
    ASSERT_TRUE(program.Key("Escape"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(3, Overlays::None)), 0);
    ASSERT_TRUE(program.MoveTo(kDrawingArea.topLeft() + QPoint(650, 700)));
    ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));
    ASSERT_TRUE(program.Key("ctrl+c"));
    QTemporaryDir folder;
    QThread::msleep(300);
    const auto copied = ClipboardPicture(program, folder.path());
    ASSERT_TRUE(copied);
    EXPECT_EQ(DifferingPixels(*copied, ExpectedArea(3, Overlays::None)), 0);
}

TEST_F(RealKeys, SaveGoesThroughTheDialogToAFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("keyed.bmp");
    ASSERT_TRUE(program.Key("plus"));
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(4, Overlays::None)), 0);
    const auto saved = SaveThroughTheDialog(program, path);
    ASSERT_TRUE(saved) << "nothing was saved to " << path.toStdString();
    EXPECT_EQ(DifferingPixels(*saved, ExpectedArea(4, Overlays::None)), 0);
}

}  // namespace
}  // namespace orvandel
