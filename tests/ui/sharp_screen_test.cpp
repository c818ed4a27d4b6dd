// Tests of the window on a laptop screen at 150 %, shown one picture pixel to
// one device pixel.
#include <gtest/gtest.h>

#include <utility>

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "platform/widgets/presentation.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Run on a 2560 x 1440 laptop screen at 150 %, rounded to 2 device pixels
// per logical pixel (1280 x 720 logical), with a 1920 x 1200 monitor at
// 100 % to its right. With its frame the window would fit at about 0.68,
// rounded down to 0.5: one device pixel per picture pixel.
constexpr double kHalf = 0.5;

// The widget's pixels as the device shows them.
QImage DevicePixels(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(SharpScreen, TheReducedWindowShowsEveryPicturePixelAsOneDevicePixel) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    WindowFixture f;
    EXPECT_EQ(f.form->PresentationScale(), kHalf);
    EXPECT_TRUE(f.form->screen()->availableGeometry().contains(f.form->frameGeometry()));
    EXPECT_EQ(f.form->PaintBox1->geometry(), ScaledRect({8, 8, 1001, 1001}, kHalf));
    // The check boxes reach the window's right edge; the same box given
    // ample room draws no ink past their width.
    for (QCheckBox* box : {f.form->CheckBox1, f.form->CheckBox2}) {
        EXPECT_LE(box->geometry().right(), f.form->width() - 1) << box->text().toStdString();
        QCheckBox roomy(box->text());
        roomy.setFont(box->font());
        roomy.resize(box->width() * 2, box->height());
        const QImage whole = DevicePixels(&roomy);
        int inkBeyond = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = box->width() * 2; x < whole.width(); ++x) inkBeyond += qGray(whole.pixel(x, y)) < 128;
        }
        EXPECT_EQ(inkBeyond, 0) << box->text().toStdString() << " is cut";
    }

    const std::pair<const char*, TPaintBox*> boxes[] = {
        {"drawing area", f.form->PaintBox1}, {"colour picker", f.form->PaintBox2},
        {"width picker", f.form->PaintBox3}, {"zoom strip", f.form->EnlBox},
        {"magnifier switch", f.form->magnBox}};
    for (const auto& [name, box] : boxes) {
        const QImage surface = box->Surface().Image();
        const QImage shown = DevicePixels(box);
        ASSERT_GE(shown.width(), surface.width()) << name;
        EXPECT_EQ(shown.copy(surface.rect()), surface.convertToFormat(QImage::Format_RGB32)) << name;
    }
}

// Each logical position is half a picture pixel: the tools get the pixel
// under the device pixel the pointer is on.
TEST(SharpScreen, ToolsWorkInPicturePixels) {
    WindowFixture f;
    QWidget* box = f.form->PaintBox1;
    QTest::mouseMove(box, QPoint(250, 10));
    EXPECT_EQ(f.form->Pointer().MouseX, 500);
    EXPECT_EQ(f.form->Pointer().MouseY, 20);
    EXPECT_EQ(f.form->Line().HoverVertex, 1);

    QTest::mouseClick(f.form->PaintBox2, Qt::LeftButton, {}, QPoint(38, 8));
    EXPECT_EQ(f.scene().Pen.PenColorIndex, 2) << "the red cell, as at (76, 16) at full size";
    QTest::mouseMove(box, QPoint(500, 500));
    EXPECT_EQ(f.form->Pointer().MouseX, 1000) << "the spare device pixel shows the last column";
}

// Moved to the monitor at 100 % the window is shown at its design size;
// moved back it takes the sharp half scale again.
TEST(SharpScreen, AWindowMovedBetweenScreensOfOtherRatiosTakesTheScaleOfEach) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 1.0);
    WindowFixture f;
    f.form->move(1280 + 200, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form->screen(), screens[1]);
    EXPECT_EQ(f.form->PresentationScale(), 1.0);
    EXPECT_EQ(f.form->PaintBox1->geometry(), QRect(8, 8, 1001, 1001));
    EXPECT_EQ(DevicePixels(f.form->PaintBox1), f.area().Image().convertToFormat(QImage::Format_RGB32));

    f.form->move(100, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form->screen(), screens[0]);
    EXPECT_EQ(f.form->PresentationScale(), kHalf);
    EXPECT_TRUE(screens[0]->availableGeometry().contains(f.form->frameGeometry()));
    EXPECT_EQ(DevicePixels(f.form->PaintBox1).copy(0, 0, 1001, 1001),
              f.area().Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace orvandel
