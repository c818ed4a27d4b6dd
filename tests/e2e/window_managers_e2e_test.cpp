// The real program under real window managers on laptop screens: framed
// whole inside the work area at start, left where the user moves it, and
// answering clicks where its controls are shown.
#include <gtest/gtest.h>

#include <ostream>

#include <QElapsedTimer>
#include <QThread>

#include "platform/widgets/presentation.h"
#include "program_under_x.h"

namespace orvandel {
namespace {

const QSize kDesignSize(1154, 1019);
const QRect kDesignArea(8, 8, 1001, 1001);
const QPoint kEdgeCountLabel(1080, 276);
const QPoint kResetButton(1072, 896);

struct Managed {
    const char* name;
    const char* manager;
    QSize screen;
};

std::string NameOf(const ::testing::TestParamInfo<Managed>& info) { return info.param.name; }
void PrintTo(const Managed& managed, std::ostream* out) { *out << managed.name; }

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

class ManagedWindow : public ::testing::TestWithParam<Managed> {
protected:
    void SetUp() override { ASSERT_TRUE(program.Problem().isEmpty()) << program.Problem().toStdString(); }
    void TearDown() override { EXPECT_EQ(program.Stop(), 0) << "the program did not end cleanly"; }

    // The scale the window must take: the largest at which it fits the work
    // area with the frame the window manager gave it.
    double FittedScale() const {
        return FittingScale(kDesignSize, program.Frame(), program.WorkArea());
    }

    ProgramUnderX program{XScreenSetup{.Size = GetParam().screen, .WindowManager = GetParam().manager}};
};

// Reduced as far as its frame needs and no further: on these screens the
// height decides, so the frame fills the work area's height.
TEST_P(ManagedWindow, StartsWithItsWholeFrameInsideTheWorkArea) {
    const QRect frame = program.FrameOnScreen();
    const QRect client = program.ClientOnScreen();
    ASSERT_GT(frame.height(), client.height()) << GetParam().manager << " framed no title bar";
    EXPECT_TRUE(program.WorkArea().contains(frame)) << Text(frame) << " in " << Text(program.WorkArea());
    EXPECT_EQ(frame.height(), program.WorkArea().height());
    EXPECT_EQ(client.size(), ScaledRect({{0, 0}, kDesignSize}, FittedScale()).size());
}

INSTANTIATE_TEST_SUITE_P(
    LaptopScreens, ManagedWindow,
    ::testing::Values(Managed{"Openbox1366x768", "openbox", {1366, 768}},
                      Managed{"Openbox1280x720", "openbox", {1280, 720}},
                      Managed{"Openbox1024x768", "openbox", {1024, 768}},
                      Managed{"Icewm1366x768", "icewm", {1366, 768}},
                      Managed{"Icewm1280x720", "icewm", {1280, 720}},
                      Managed{"Icewm1024x768", "icewm", {1024, 768}}),
    NameOf);

class MovedWindow : public ManagedWindow {
protected:
    void SetUp() override {
        ManagedWindow::SetUp();
        scale = FittedScale();
        started = program.ClientOnScreen();
    }

    // The client position showing a design position of the window.
    QPoint Shown(QPoint design) const { return ScaledRect(QRect(design, QSize(1, 1)), scale).topLeft(); }
    // The part of the drawing area on the screen: a window moved down
    // reaches past the screen's bottom.
    QRect ShownArea() const {
        const QRect screen({0, 0}, GetParam().screen);
        return ScaledRect(kDesignArea, scale).intersected(screen.translated(-program.ClientOnScreen().topLeft()));
    }

    // Drags the title bar by its middle with the left button, in steps, so
    // that the frame's top-left corner ends at target.
    bool DragTitleBar(QPoint target) {
        const QRect frame = program.FrameOnScreen();
        const QPoint grip(frame.center().x(), frame.top() + program.Frame().top() / 2);
        const QPoint by = target - frame.topLeft();
        const auto to = [this](QPoint at) {
            return program.Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        };
        if (!to(grip) || !program.Xdotool({"mousedown", "1"})) return false;
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            if (!to(grip + by * step / kSteps)) return false;
        }
        return program.Xdotool({"mouseup", "1"});
    }

    // Waits until the drawing area shows something else than before and
    // holds it; false when the time runs out first.
    bool WaitUntilChangedFrom(const QImage& before) {
        QElapsedTimer clock;
        clock.start();
        QImage last;
        while (clock.elapsed() < 10000) {
            const QImage now = program.Grab(ShownArea());
            if (!now.isNull() && now != before && now == last) return true;
            last = now;
            QThread::msleep(100);
        }
        return false;
    }

    // The window where it was moved, at the scale it started with, and its
    // edge count and reset answering clicks where they are shown; afterwards
    // the window is still there.
    void ExpectKeptAndAnswering(const QRect& moved) {
        EXPECT_EQ(moved.size(), started.size()) << "the scale was redone on a move";
        const QImage triangle = program.Grab(ShownArea());
        ASSERT_TRUE(program.Click(Shown(kEdgeCountLabel)));
        EXPECT_TRUE(WaitUntilChangedFrom(triangle)) << "the edge count did not answer its click";
        ASSERT_TRUE(program.Click(Shown(kResetButton)));
        EXPECT_EQ(WaitUntilShown(program, ShownArea(), triangle), 0) << "reset did not answer its click";
        ASSERT_TRUE(program.WaitUntilStill());
        EXPECT_EQ(program.ClientOnScreen(), moved) << "moved on to " << Text(program.ClientOnScreen());
    }

    double scale = 1;
    QRect started;
};

TEST_P(MovedWindow, ADragOfTheTitleBarLeavesTheFrameWhereItIsLetGo) {
    ASSERT_TRUE(DragTitleBar({100, 50}));
    ASSERT_TRUE(program.WaitUntilStill());
    EXPECT_EQ(program.FrameOnScreen().topLeft(), QPoint(100, 50)) << Text(program.FrameOnScreen());
    ExpectKeptAndAnswering(program.ClientOnScreen());
}

// Where a request to move puts a window is the window manager's choice:
// openbox puts the client at the point asked for, icewm keeps a window as
// tall as its work area from going down. Neither changes the column asked
// for, and whatever they chose, the window stays there.
TEST_P(MovedWindow, AMoveAskedOfTheWindowManagerIsKept) {
    ASSERT_TRUE(program.Xdotool({"windowmove", program.WindowId(), "100", "50"}));
    ASSERT_TRUE(program.WaitUntilStill());
    EXPECT_EQ(program.ClientOnScreen().left(), 100) << Text(program.ClientOnScreen());
    EXPECT_NE(program.ClientOnScreen().topLeft(), started.topLeft());
    ExpectKeptAndAnswering(program.ClientOnScreen());
}

INSTANTIATE_TEST_SUITE_P(LaptopScreen, MovedWindow,
                         ::testing::Values(Managed{"Openbox", "openbox", {1366, 768}},
                                           Managed{"Icewm", "icewm", {1366, 768}}),
                         NameOf);

}  // namespace
}  // namespace orvandel
