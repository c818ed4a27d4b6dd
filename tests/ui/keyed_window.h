// A window fixture with the keyboard focus on one of its controls.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "window_fixture.h"

namespace orvandel {

// The window with the keyboard focus on one of its controls: keys are
// window-wide, whatever has the focus.
struct KeyedWindow : WindowFixture {
    KeyedWindow() {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->CheckBox2->setFocus();
    }
    void Key(const QKeySequence& keys) { QTest::keySequence(form->CheckBox2, keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->CheckBox2, key, modifiers);
    }
    QWidget* box() { return form->PaintBox1; }
    // A move to where the last test left the pointer would not arrive.
    void PointAt(QPoint at) {
        QTest::mouseMove(box(), at + QPoint(1, 1));
        QTest::mouseMove(box(), at);
    }
    const TBitmap& base() { return pictures().BasePicture; }
};

}  // namespace orvandel
