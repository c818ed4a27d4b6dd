// End-to-end tests of n typed on the keyboard.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "real_program_test.h"

namespace orvandel {
namespace {

// A pixel of the edge-count label's ground, clear of its digits.
const QPoint kLabelGround(1026, 266);
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kEditing = 0xFFFFFF;
constexpr QRgb kRefused = 0xFF6060;

QRgb LabelGround(const ProgramUnderX& program) {
    return program.Grab(QRect(kLabelGround, QSize(1, 1))).pixel(0, 0) & 0xFFFFFF;
}

bool WaitForLabel(const ProgramUnderX& program, QRgb colour) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (LabelGround(program) == colour) return true;
        QThread::msleep(20);
    }
    return false;
}

using RealTyping = RealProgramTest;

// Digits typed on the window show in the label on white; Enter draws the
// figure for that n, as a step would.
TEST_F(RealTyping, TypedDigitsAndEnterGoToThatN) {
    ASSERT_TRUE(program.Key("1"));
    ASSERT_TRUE(program.Key("2"));
    EXPECT_TRUE(WaitForLabel(program, kEditing));
    ASSERT_TRUE(program.Key("Return"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(12, Overlays::None)), 0);
    EXPECT_TRUE(WaitForLabel(program, kYellow));
}

// Escape drops what was typed; a number outside 3..60 flashes the label
// red and leaves the triangle as it is.
TEST_F(RealTyping, EscapeCancelsAndANumberOutsideTheRangeIsRefused) {
    const QImage triangle = ExpectedArea(3, Overlays::None);
    ASSERT_TRUE(program.Key("7"));
    ASSERT_TRUE(WaitForLabel(program, kEditing));
    ASSERT_TRUE(program.Key("Escape"));
    EXPECT_TRUE(WaitForLabel(program, kYellow));
    ASSERT_TRUE(program.Key("Return"));
    for (const QString digits : {"61", "2"}) {
        for (const QChar digit : digits) ASSERT_TRUE(program.Key(QString(digit)));
        ASSERT_TRUE(program.Key("Return"));
        EXPECT_TRUE(WaitForLabel(program, kRefused)) << digits.toStdString();
        EXPECT_TRUE(WaitForLabel(program, kYellow)) << digits.toStdString();
    }
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, triangle), 0);
}

}  // namespace
}  // namespace orvandel
