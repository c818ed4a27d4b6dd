// Tests of the window on a laptop screen too small for it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/widgets/presentation.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Run on a 1366 x 768 screen, with a 1920 x 1200 monitor to its right, whose
// windows have a frame: the window shown
// there is reduced so that it fits with its frame, and placed inside.
TEST(SmallScreen, TheWindowWithItsFrameFitsTheAvailableArea) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(1366, 768));
    WindowFixture f;
    const QRect frame = f.form->frameGeometry();
    const int frameHeight = frame.height() - f.form->height();
    ASSERT_GT(frameHeight, 0) << "the platform draws no frame";
    EXPECT_TRUE(available.contains(frame));
    EXPECT_EQ(frame.top(), available.top());
    EXPECT_DOUBLE_EQ(f.form->PresentationScale(), double(768 - frameHeight) / 1019);
    EXPECT_EQ(f.form->PaintBox1->geometry(), ScaledRect({8, 8, 1001, 1001}, f.form->PresentationScale()));
    EXPECT_EQ(f.area().Width(), 1001);
}

// Moved to the large monitor the window is shown at its design size where
// the user put it; moved back it is reduced again and kept on the laptop.
TEST(SmallScreen, AWindowMovedToAnotherScreenFitsThatScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    WindowFixture f;
    const double reduced = f.form->PresentationScale();
    ASSERT_LT(reduced, 1.0);

    f.form->move(1366 + 200, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form->screen(), screens[1]);
    EXPECT_EQ(f.form->PresentationScale(), 1.0);
    EXPECT_EQ(f.form->size(), QSize(1154, 1019));
    EXPECT_EQ(f.form->frameGeometry().topLeft(), QPoint(1366 + 200, 50));
    EXPECT_EQ(f.form->PaintBox1->geometry(), QRect(8, 8, 1001, 1001));

    f.form->move(100, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form->screen(), screens[0]);
    EXPECT_DOUBLE_EQ(f.form->PresentationScale(), reduced);
    EXPECT_TRUE(screens[0]->availableGeometry().contains(f.form->frameGeometry()))
        << f.form->frameGeometry().x() << "," << f.form->frameGeometry().y();
    EXPECT_EQ(f.form->frameGeometry().left(), 100) << "moved further than needed";
}

}  // namespace
}  // namespace orvandel
