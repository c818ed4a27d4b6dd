// Tests of the window shown reduced, driven by mouse events at shown
// positions.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/raster/area_average.h"
#include "platform/widgets/presentation.h"
#include "render/figure.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Checks a window whose widgets are shrunk while its pictures keep their full pixel size.
// ReducedWindow sets the scale, Shown turns picture pixels into widget positions for the mouse
// events, and PictureAt goes the other way to give the value the form should report. Both
// truncate, so a round trip can lose a pixel. The later tests call the averaging, scaling and
// placement functions directly, without a window.
constexpr double kLaptopScale = 768.0 / 1019;  // a 1366 x 768 screen without a frame
constexpr TColor kLime = 0x00FF00;

// The window shown reduced, driven by real mouse events at shown positions.
struct ReducedWindow : WindowFixture {
    ReducedWindow() {
        form->SetPresentationScale(kLaptopScale);
        QCoreApplication::processEvents();
        scene().Pen.PenColorIndex = 3;  // lime, which the figure never uses
    }
    QWidget* box() { return form->PaintBox1; }
    // The shown position of the centre of a picture pixel.
    QPoint Shown(int x, int y) {
        // One factor serves both axes, since the picture is 1001 pixels square. In a box 755 wide,
        // picture x 500 is shown at 500.5 * 755 / 1001 = 377.5, cut to 377, and PictureAt(377)
        // gives 499.
        const double across = double(box()->width()) / 1001;
        return {int((x + 0.5) * across), int((y + 0.5) * across)};
    }
    // The picture pixel under a shown position.
    int PictureAt(int shown) { return shown * 1001 / box()->width(); }
    QPoint ShownVertex(int v) {
        const Vertex& p = scene().Model.Vertices(v);
        return Shown(p.Px, p.Py);
    }
};

TEST(ReducedView, TheWindowKeepsItsProportionsAndEveryPictureItsSize) {
    ReducedWindow f;
    EXPECT_EQ(f.form->size(), ScaledRect({0, 0, 1154, 1019}, kLaptopScale).size());
    EXPECT_LE(f.form->height(), 768);
    EXPECT_EQ(f.box()->geometry(), ScaledRect({8, 8, 1001, 1001}, kLaptopScale));
    EXPECT_EQ(f.form->SpeedButton1->geometry(), ScaledRect({1024, 880, 97, 33}, kLaptopScale));
    EXPECT_EQ(f.area().Width(), 1001);
    EXPECT_EQ(f.pictures().BasePicture.Width(), 1001);
    EXPECT_EQ(f.form->PaintBox2->Surface().Width(), 91);
    EXPECT_EQ(f.form->FormSurface().Width(), f.form->width());

    // Going back must restore the exact geometry, which fails if a new scale is applied to the
    // already reduced rectangles.
    f.form->SetPresentationScale(1.0);
    EXPECT_EQ(f.form->size(), QSize(1154, 1019));
    EXPECT_EQ(f.box()->geometry(), QRect(8, 8, 1001, 1001));
    EXPECT_EQ(f.form->SpeedButton1->geometry(), QRect(1024, 880, 97, 33));
}

TEST(ReducedView, PointerPositionsMapBackToPicturePixels) {
    ReducedWindow f;
    const int shown = f.box()->width();
    // QTest::mouseMove takes a null point as the widget's centre, so (0, 0) is left out and each
    // near edge is tried with a 1 on the other axis.
    for (const QPoint& at : {QPoint(0, 1), QPoint(1, 0), QPoint(377, 122), QPoint(shown - 1, shown - 1)}) {
        QTest::mouseMove(f.box(), at);
        EXPECT_EQ(f.form->Pointer().MouseX, f.PictureAt(at.x())) << at.x();
        EXPECT_EQ(f.form->Pointer().MouseY, f.PictureAt(at.y())) << at.y();
    }
}

TEST(ReducedView, APointerOverAShownVertexMarksItAndALineSnapsToVertices) {
    ReducedWindow f;
    QTest::mouseMove(f.box(), f.ShownVertex(1));
    EXPECT_EQ(f.form->Line().HoverVertex, 1);
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(500 - 5, 20 - 5), clRed);

    QTest::mousePress(f.box(), Qt::LeftButton, {}, f.ShownVertex(1));
    const QPoint free = f.Shown(700, 400);
    QTest::mouseMove(f.box(), free);
    EXPECT_EQ(f.form->Line().LineEndX, f.PictureAt(free.x()));
    EXPECT_EQ(f.form->Line().LineEndY, f.PictureAt(free.y()));
    EXPECT_NEAR(f.form->Line().LineEndX, 700, 1);
    QTest::mouseMove(f.box(), f.ShownVertex(2));
    QTest::mouseRelease(f.box(), Qt::LeftButton, {}, f.ShownVertex(2));

    const Vertex& to = f.scene().Model.Vertices(2);
    // Exact equality shows the snap: a shown position alone can map back to 499 for 500.
    EXPECT_EQ(f.form->Line().LineStartX, 500);
    EXPECT_EQ(f.form->Line().LineStartY, 20);
    EXPECT_EQ(f.form->Line().LineEndX, to.Px);
    EXPECT_EQ(f.form->Line().LineEndY, to.Py);
    EXPECT_EQ(f.pictures().BasePicture.Pixel((500 + to.Px) / 2, (20 + to.Py) / 2), kLime);
}

TEST(ReducedView, TheLensFollowsThePointer) {
    ReducedWindow f;
    QTest::mouseClick(f.form->magnBox, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(f.form->Lens().MagnifierOn);
    const QPoint grab = f.Shown(500, 500);
    const QPoint to = f.Shown(700, 300);
    QTest::mouseMove(f.box(), grab);
    QTest::mousePress(f.box(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(f.box(), to);
    QTest::mouseRelease(f.box(), Qt::LeftButton, {}, to);
    // The lens starts at 500 and moves by the difference of the two converted positions. In a box
    // 755 wide, 500 becomes 499 and 700 stays 700, so it moves 201 to 701, hence the tolerance
    // below.
    EXPECT_EQ(f.form->Lens().LensX - 500, f.PictureAt(to.x()) - f.PictureAt(grab.x()));
    EXPECT_EQ(f.form->Lens().LensY - 500, f.PictureAt(to.y()) - f.PictureAt(grab.y()));
    EXPECT_NEAR(f.form->Lens().LensX, 700, 2);
}

// The pickers are reduced too: a click in the shown cell picks that cell.
TEST(ReducedView, APickerClickedWhereItsCellIsShownPicksThatCell) {
    ReducedWindow f;
    QWidget* picker = f.form->PaintBox2;
    const double across = double(picker->width()) / 91;
    const QPoint redCell(int((75 + 0.5) * across), int((15 + 0.5) * across));
    QTest::mouseClick(picker, Qt::LeftButton, {}, redCell);
    EXPECT_EQ(f.scene().Pen.PenColorIndex, 2);
}

// What the screen shows is the picture area-averaged, so a one-pixel chord
// darkens every shown pixel along it.
TEST(ReducedView, TheDrawingAreaShowsThePictureAreaAveraged) {
    ReducedWindow f;
    const QImage shown = f.box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    // The expected image comes from AreaAverage itself, so this checks that the box uses it; the
    // AreaAverage tests check its arithmetic.
    AreaAverage(f.pictures().ScreenPicture.Image(), expected, expected.rect());
    EXPECT_EQ(shown, expected);
}

TEST(AreaAverage, KeepsFlatColoursAndEveryOnePixelLine) {
    QImage source(1001, 1001, QImage::Format_RGB32);
    source.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 1001; ++y) source.setPixel(333, y, qRgb(0, 0, 0));
    for (int x = 0; x < 1001; ++x) source.setPixel(x, 600, qRgb(0, 0, 0));
    for (const int size : {755, 501, 1002}) {
        QImage shown(size, size, QImage::Format_RGB32);
        AreaAverage(source, shown, shown.rect());
        int darkColumns = 0;
        // Row 10 is far from the black row at 600. Source column 333 can straddle two shown ones:
        // at size 501 it spans 166.67 to 167.17, at 755 it stays within column 251.
        for (int x = 0; x < size; ++x) darkColumns += qRed(shown.pixel(x, 10)) < 255;
        EXPECT_GE(darkColumns, 1) << size;
        EXPECT_LE(darkColumns, 2) << size;
        for (int y = 0; y < size; ++y) {
            // At size 501, column 166 is one third black line, giving about 170, still under the
            // limit of 200.
            const int darkest = std::min(qRed(shown.pixel(int(333.5 * size / 1001), y)),
                                         qRed(shown.pixel(int(333.5 * size / 1001) + 1, y)));
            ASSERT_LT(darkest, 200) << size << " row " << y;
        }
        EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 255, 255)) << size;
        EXPECT_EQ(shown.pixel(size - 1, size - 1), qRgb(255, 255, 255)) << size;
    }
}

// Three pixels shown as two: each shown pixel covers one source pixel whole
// and half of the middle one, channel by channel.
TEST(AreaAverage, WeighsEachSourcePixelByTheShareItCovers) {
    QImage source(3, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 10));
    source.setPixel(1, 0, qRgb(0, 255, 40));
    source.setPixel(2, 0, qRgb(30, 60, 255));
    QImage shown(2, 1, QImage::Format_RGB32);
    AreaAverage(source, shown, shown.rect());
    // Each shown pixel spans 1.5 source pixels, weighted 2/3 and 1/3: the first red is 255 * 2/3 =
    // 170, and the last blue is (40 + 2 * 255) / 3 = 183.3, stored as 183.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(170, 85, 20));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(20, 125, 183));

    QImage doubled(6, 2, QImage::Format_RGB32);
    doubled.fill(qRgb(1, 2, 3));
    // The whole source maps onto the 6 x 2 image, two columns a pixel, and the rectangle limits
    // writing to columns 2 and 3, the middle pixel.
    AreaAverage(source, doubled, QRect(2, 0, 2, 2));
    EXPECT_EQ(doubled.pixel(2, 1), qRgb(0, 255, 40));
    EXPECT_EQ(doubled.pixel(3, 0), qRgb(0, 255, 40));
    EXPECT_EQ(doubled.pixel(1, 0), qRgb(1, 2, 3)) << "outside the part";
    EXPECT_EQ(doubled.pixel(4, 0), qRgb(1, 2, 3)) << "outside the part";
}

struct Fit {
    QSize available;
    QMargins frame;
    double scale;
};

TEST(FittingScale, ReducesOnlyWhatDoesNotFitAndNeverBelowLegibility) {
    // The tighter axis decides, after the frame is taken off: 768 - 30 - 4 leaves 734 rows. On 640
    // x 480 the ratio 480 / 1019 is about 0.47, and the smallest allowed scale is returned
    // instead.
    const Fit cases[] = {
        {{1920, 1200}, {}, 1.0},
        {{1154, 1019}, {}, 1.0},
        {{1366, 768}, {}, 768.0 / 1019},
        {{1366, 768}, {4, 30, 4, 4}, 734.0 / 1019},
        {{1920, 1000}, {}, 1000.0 / 1019},
        {{1000, 1200}, {}, 1000.0 / 1154},
        {{640, 480}, {}, kSmallestPresentationScale},
    };
    for (const Fit& fit : cases) {
        EXPECT_DOUBLE_EQ(FittingScale({1154, 1019}, fit.frame, QRect(QPoint(0, 0), fit.available)),
                         fit.scale)
            << fit.available.width() << "x" << fit.available.height();
    }
}

TEST(FramePlacement, CentresButKeepsTheTitleBarOnTheScreen) {
    EXPECT_EQ(FramePlacement({1158, 1049}, QRect(0, 0, 1920, 1200)), QPoint(380, 75));
    // Centred, 1049 rows in 744 would start above the screen, so the top is held at 24.
    EXPECT_EQ(FramePlacement({1158, 1049}, QRect(0, 24, 1366, 744)), QPoint(103, 24));
    EXPECT_EQ(FramePlacement({700, 600}, QRect(100, 50, 600, 500)), QPoint(100, 50));
}

TEST(FrameKeptInside, MovesAFrameOnlyAsFarAsItsScreenNeeds) {
    const QRect laptop(0, 0, 1366, 768);
    EXPECT_EQ(FrameKeptInside({100, 0, 870, 768}, laptop), QPoint(100, 0));
    EXPECT_EQ(FrameKeptInside({100, 300, 870, 768}, laptop), QPoint(100, 0));
    // The right edge would reach 1770, so x drops to 1366 - 870 = 496.
    EXPECT_EQ(FrameKeptInside({900, -40, 870, 700}, laptop), QPoint(496, 0));
    // When the frame is larger than the screen both ways, its top left corner stays visible rather
    // than its far edges.
    EXPECT_EQ(FrameKeptInside({-50, 20, 1500, 900}, laptop), QPoint(0, 0));
}

}  // namespace
}  // namespace orvandel
