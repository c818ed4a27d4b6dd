// Tests of n typed on the keyboard.
#include <gtest/gtest.h>

#include <QTest>

#include "keyed_window.h"
#include "render/headless_scene.h"

namespace orvandel {
namespace {

constexpr TColor kEditing = clWhite;
constexpr TColor kRefused = 0x6060FF;

struct TypingWindow : KeyedWindow {
    void Type(const QString& digits, Qt::KeyboardModifiers modifiers = {}) {
        for (const QChar digit : digits) Key(static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()), modifiers);
    }
    QString Shown() { return form->Label1->text(); }
    TColor Colour() { return form->Label1->Color(); }
    // Waits out a refused number's flashes.
    void WaitForTheFlash() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->TypedN().Active(); }, 3000));
    }
};

// The typed n goes through to the figure as a step does: drawn afresh,
// its crossings shown with "intersections" checked, whatever "integer
// angles" says.
TEST(TypedEdgeCount, DigitsShowOnWhiteAndEnterGoesThere) {
    TypingWindow f;
    f.form->CheckBox1->setChecked(true);
    f.form->CheckBox2->setChecked(true);
    f.Type("1");
    EXPECT_EQ(f.Shown(), "1");
    f.Type("7");
    EXPECT_EQ(f.Shown(), "17");
    EXPECT_EQ(f.Colour(), kEditing);
    EXPECT_EQ(f.n(), 3);
    EXPECT_NE(f.form->Label1->accessibleDescription().indexOf("17"), -1);
    f.Key(Qt::Key_Return);
    EXPECT_EQ(f.n(), 17);
    EXPECT_EQ(f.Shown(), "17");
    EXPECT_EQ(f.form->Label3->text(), "21.18");
    EXPECT_EQ(f.Colour(), clYellow);
    EXPECT_TRUE(f.scene().CrossingsShown);
    HeadlessScene seventeen(17);
    EXPECT_EQ(f.base().Image(), seventeen.Pictures().BasePicture.Image());

    f.Type("5", Qt::KeypadModifier);
    f.Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.n(), 5);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(TypedEdgeCount, BackspaceTakesADigitBackAndEscapeOrAPressElsewhereCancels) {
    TypingWindow f;
    f.Type("45");
    f.Key(Qt::Key_Backspace);
    EXPECT_EQ(f.Shown(), "4");
    f.Key(Qt::Key_Return);
    EXPECT_EQ(f.n(), 4);

    f.Type("9");
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(f.Shown(), "4");
    EXPECT_EQ(f.Colour(), clYellow);
    f.Key(Qt::Key_Return);
    EXPECT_EQ(f.n(), 4);

    f.Type("9");
    QTest::mouseClick(f.form->Label5, Qt::LeftButton);
    EXPECT_EQ(f.Shown(), "4");
    f.Key(Qt::Key_Return);
    EXPECT_EQ(f.n(), 4);

    f.Type("12");
    f.Key(Qt::Key_Backspace);
    f.Key(Qt::Key_Backspace);

    EXPECT_FALSE(f.form->TypedN().Active());
    EXPECT_EQ(f.Shown(), "4");
    EXPECT_TRUE(f.errors.isEmpty());
}

// Below 3, above 60, or a third digit: the label flashes red with the
// number, then shows n again, and n stays.
TEST(TypedEdgeCount, ANumberOutsideTheRangeIsRefusedWithAFlash) {
    struct Case {
        QString typed;
        bool enter;
    };
    for (const Case& c : {Case{"2", true}, Case{"0", true}, Case{"61", true}, Case{"100", false}}) {
        TypingWindow f;
        const QImage before = Snapshot(f.base());
        f.Type(c.typed);
        if (c.enter) f.Key(Qt::Key_Return);
        EXPECT_EQ(f.Colour(), kRefused) << c.typed.toStdString();
        EXPECT_EQ(f.n(), 3) << c.typed.toStdString();
        bool white = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (white = f.Colour() == kEditing); }, 1000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Colour() == kRefused; }, 1000)) << "it flashes but once";
        f.WaitForTheFlash();
        EXPECT_EQ(f.Shown(), "3");
        EXPECT_EQ(f.Colour(), clYellow);
        EXPECT_EQ(f.base().Image(), before);
        EXPECT_TRUE(f.errors.isEmpty());
    }
}

// While the mouse holds the edge count, digits do nothing; another key
// ends the typing before it acts.
TEST(TypedEdgeCount, DigitsWaitForTheMouseAndOtherKeysEndTheTyping) {
    TypingWindow f;
    QTest::mousePress(f.form->Label1, Qt::LeftButton);
    f.Type("9");
    EXPECT_EQ(f.Shown(), "4");
    QTest::mouseRelease(f.form->Label1, Qt::LeftButton);
    f.Type("9");
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 5);
    EXPECT_EQ(f.Shown(), "5");
    f.Key(Qt::Key_Return);
    EXPECT_EQ(f.n(), 5);
}

}  // namespace
}  // namespace orvandel
