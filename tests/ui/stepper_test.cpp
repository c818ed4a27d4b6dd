// Tests of the stepper: its cadence, its range and a fault in its handler.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "render/figure.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Drives the stepper through its own handlers and checks the edge count, the timer and the
// pictures that follow. A press steps at once and sets the timer going, each tick steps again at a
// shorter interval, and a release leaves the timer to be stopped by the next tick. The tests call
// press, tick and release directly, so they need not wait for real time. A new window starts at 3
// edges, which the tests without StepTo rely on.
struct Stepper : WindowFixture {
    EdgeCountStepper& stepper() { return form->Stepper(); }
    QTimer& timer() { return *form->Timer1; }
    // A press and release with no tick between them make one step at most.
    void Click(TMouseButton button) {
        stepper().Label1MouseDown(button);
        stepper().Label1MouseUp();
    }
};

// The press steps from 3 to 4 and cuts the interval from 400 to 350. The five ticks bring the
// count to 9 and the interval down to 200, where it stays. The last label then shows 360 / 9 = 40.
TEST(StepperCadence, IntervalFallsBy50PerStepTo200) {
    Stepper f;
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    EXPECT_EQ(f.n(), 4);
    EXPECT_TRUE(f.timer().isActive());
    std::vector<int> intervals{f.timer().interval()};
    for (int tick = 0; tick < 5; ++tick) {
        f.stepper().Timer1Timer();
        intervals.push_back(f.timer().interval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{350, 300, 250, 200, 200, 200}));
    EXPECT_EQ(f.n(), 9);
    EXPECT_EQ(f.form->Label1->text(), "9");
    EXPECT_EQ(f.form->Label3->text(), "40");
}

// The release only sets the mode to Idle. The timer is still active until the next tick finds that
// mode and stops it, so the count stays at the 4 reached by the press.
TEST(StepperCadence, ReleaseStopsAtTheNextTickWithoutAStep) {
    Stepper f;
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    f.stepper().Label1MouseUp();
    EXPECT_EQ(f.stepper().Mode(), StepMode::Idle);
    EXPECT_TRUE(f.timer().isActive());
    f.stepper().Timer1Timer();
    EXPECT_FALSE(f.timer().isActive());
    EXPECT_EQ(f.n(), 4);
}

// The press takes 10 to 9 and the tick takes 9 to 8.
TEST(StepperCadence, RightButtonCountsDown) {
    Stepper f;
    f.StepTo(10);
    f.stepper().Label1MouseDown(TMouseButton::mbRight);
    f.stepper().Timer1Timer();
    EXPECT_EQ(f.n(), 8);
    EXPECT_EQ(f.stepper().Mode(), StepMode::CountingDown);
}

TEST(StepperRange, UpStopsAt60WithoutRedrawing) {
    Stepper f;
    f.StepTo(59);
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    EXPECT_EQ(f.n(), 60);
    // Taken after the step to 60, so that the refused tick can be seen to leave the interval alone
    // too.
    const int interval = f.timer().interval();
    f.CommitLine(10, 10, 100, 10, 1);  // survives only if nothing redraws
    f.stepper().Timer1Timer();
    EXPECT_EQ(f.n(), 60);
    EXPECT_EQ(f.timer().interval(), interval);
    // (50, 10) lies on the committed line, so black here means that BasePicture was not drawn
    // anew.
    EXPECT_EQ(f.pictures().BasePicture.Pixel(50, 10), clBlack);
}

// At the lower end the press makes no step, so the interval is not cut: it stays at 400, where a
// press that steps leaves 350.
TEST(StepperRange, DownAt3LeavesTheTimerAt400UntilTheRelease) {
    Stepper f;
    f.CommitLine(10, 10, 100, 10, 1);
    f.stepper().Label1MouseDown(TMouseButton::mbRight);
    EXPECT_EQ(f.n(), 3);
    EXPECT_EQ(f.timer().interval(), 400);
    EXPECT_TRUE(f.timer().isActive());
    EXPECT_EQ(f.pictures().BasePicture.Pixel(50, 10), clBlack);
    f.stepper().Label1MouseUp();
    f.stepper().Timer1Timer();
    EXPECT_FALSE(f.timer().isActive());
}

// The starting edge count, the button clicked once, and the count expected after it.
struct IntegerAngleCase {
    int from;
    TMouseButton button;
    int to;
};

class StepperIntegerAngles : public ::testing::TestWithParam<IntegerAngleCase> {};

TEST_P(StepperIntegerAngles, VisitOnlyDivisorsOf360) {
    Stepper f;
    f.StepTo(GetParam().from);
    // Checked only after the start is set, because a start such as 7 does not divide 360. From
    // there the click must go to the nearest divisor on its side, 8 upwards or 6 downwards.
    f.form->CheckBox2->setChecked(true);
    EXPECT_EQ(f.n(), GetParam().from);  // checking the box alone does not step
    f.Click(GetParam().button);
    EXPECT_EQ(f.n(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepperIntegerAngles,
                         ::testing::Values(IntegerAngleCase{45, TMouseButton::mbLeft, 60},
                                           IntegerAngleCase{4, TMouseButton::mbRight, 3},
                                           IntegerAngleCase{7, TMouseButton::mbLeft, 8},
                                           IntegerAngleCase{7, TMouseButton::mbRight, 6},
                                           IntegerAngleCase{24, TMouseButton::mbLeft, 30}));

TEST(StepperIntegerAngles, EveryVisitedValueDividesThreeHundredSixty) {
    // The list begins with the start value, as the loop adds only the values it steps to. The loop
    // ends on reaching 60, so a step that stuck below it would never finish.
    std::vector<int> visited{3};
    std::uint8_t n = 3;
    while (n < 60) visited.push_back(n = NextEdgeCountUp(n, true));
    EXPECT_EQ(visited, (std::vector<int>{3, 4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36, 40, 45, 60}));
}

// The middle button counts in neither direction, yet its press still hides the crossings and its
// release shows them again.
TEST(StepperButtons, MiddleButtonFromIdleStartsAndStopsTheTimerWithoutAStep) {
    Stepper f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    ASSERT_TRUE(f.scene().CrossingsShown);
    f.stepper().Label1MouseDown(TMouseButton::mbMiddle);
    EXPECT_FALSE(f.scene().CrossingsShown);
    EXPECT_FALSE(f.timer().isActive());
    EXPECT_EQ(f.n(), 5);
    f.stepper().Label1MouseUp();
    EXPECT_TRUE(f.scene().CrossingsShown);
}

// Each press steps at once: the left one takes 10 to 11, the right one takes 11 back to 10 and
// turns the count downwards without a release between them.
TEST(StepperButtons, OtherButtonDuringAHoldSwitchesTheDirection) {
    Stepper f;
    f.StepTo(10);
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    f.stepper().Label1MouseDown(TMouseButton::mbRight);
    EXPECT_EQ(f.n(), 10);
    EXPECT_EQ(f.stepper().Mode(), StepMode::CountingDown);
}

// The first press is made while the scene is free, 5 to 6, and hides the crossings. Once Busy is
// set, a tick and a second press change neither the count nor the interval, and the release does
// not bring the crossings back.
TEST(StepperBusy, PressTickAndReleaseAreIgnoredWhileBusy) {
    Stepper f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    ASSERT_EQ(f.n(), 6);
    f.scene().Busy = true;
    const int interval = f.timer().interval();
    f.stepper().Timer1Timer();
    EXPECT_EQ(f.n(), 6);
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    EXPECT_EQ(f.stepper().Mode(), StepMode::Idle);
    EXPECT_EQ(f.timer().interval(), interval);
    EXPECT_TRUE(f.timer().isActive());
    f.stepper().Label1MouseUp();
    EXPECT_FALSE(f.scene().CrossingsShown);
    f.scene().Busy = false;
}

// A fault that escapes the figure or the markers is reported and ends its
// handler; the stepper answers the next press as before.
struct DrawingFault {
    const char* name;
    // Inject breaks the scene, trigger makes the window draw with it through an ordinary control,
    // and mend puts back the value that was broken.
    std::function<void(Scene&)> inject;
    std::function<void(TForm1&)> trigger;
    std::function<void(Scene&)> mend;
};

// googletest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const DrawingFault& fault, std::ostream* out) { *out << fault.name; }

class StepperAfterAFault : public ::testing::TestWithParam<DrawingFault> {};

TEST_P(StepperAfterAFault, AnswersTheNextPress) {
    Stepper f;
    f.StepTo(5);
    GetParam().inject(f.scene());
    GetParam().trigger(*f.form);
    ASSERT_EQ(f.errors.size(), 1) << "the fault was not reported";
    // Mended before the next press, which draws again and would otherwise meet the same fault.
    // Busy must already be false by then, or that press would be ignored.
    GetParam().mend(f.scene());
    EXPECT_FALSE(f.scene().Busy);
    f.Click(TMouseButton::mbLeft);
    EXPECT_EQ(f.n(), 6);
}

// The second case mends the count to 5, the value the test stepped to, so in both cases the next
// click must give 6.
INSTANTIATE_TEST_SUITE_P(
    Drawing, StepperAfterAFault,
    ::testing::Values(
        // A colour outside the palette fails as the chords are drawn.
        DrawingFault{"Figure", [](Scene& scene) { scene.Pen.PenColorIndex = 12; },
                     [](TForm1& form) { form.BitBtn3->click(); },
                     [](Scene& scene) { scene.Pen.PenColorIndex = 0; }},
        // An edge count outside the vertex table fails as the crossings are searched.
        DrawingFault{"CrossingMarkers", [](Scene& scene) { scene.Model.EdgeCount = 61; },
                     [](TForm1& form) { form.CheckBox1->setChecked(true); },
                     [](Scene& scene) { scene.Model.EdgeCount = 5; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The press takes 4 to 5 and the area equals BasePicture, without markers. The release draws them
// for 5 edges, and the grey pixel belongs to one of these.
TEST(StepperRelease, ShowsTheMarkersOfTheFinalEdgeCountWhenIntersectionsIsChecked) {
    Stepper f;
    f.StepTo(4);
    f.form->CheckBox1->setChecked(true);
    f.stepper().Label1MouseDown(TMouseButton::mbLeft);
    EXPECT_EQ(f.n(), 5);
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());  // no markers while stepping
    f.stepper().Label1MouseUp();
    EXPECT_EQ(f.area().Pixel(608, 352), clGray);
}

TEST(StepperHover, EnterTurnsTheLabelOrangeAndLeaveYellow) {
    Stepper f;
    f.stepper().Label1MouseEnter();
    // The lowest byte of a colour is red, so this is red 255, green 192 and blue 0.
    EXPECT_EQ(f.form->Label1->Color(), 0x00C0FFu);
    f.stepper().Label1MouseLeave();
    EXPECT_EQ(f.form->Label1->Color(), clYellow);
}

}  // namespace
}  // namespace orvandel
