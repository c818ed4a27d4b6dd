#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/presentation.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Run on a 1366 x 768 screen whose windows have a frame: the window shown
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

}  // namespace
}  // namespace orvandel
