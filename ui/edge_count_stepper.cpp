// The stepper's presses, timer steps, cadence and release.
#include "ui/edge_count_stepper.h"

#include "geometry/polygon_model.h"
#include "render/crossing_markers.h"
#include "render/figure.h"
#include "ui/edge_count.h"

namespace orvandel {
namespace {

constexpr int kFirstInterval = 400;
constexpr int kIntervalDecrement = 50;
constexpr int kShortestInterval = 200;
constexpr TColor kHoverColor = 0x00C0FF;  // orange

}  // namespace

std::uint8_t NextEdgeCountUp(std::uint8_t n, bool integerAngles) {
    if (n >= kMaxEdgeCount) return n;
    int next = n + 1;
    while (integerAngles && next < kMaxEdgeCount && 360 % next != 0) ++next;
    return static_cast<std::uint8_t>(next);
}

std::uint8_t NextEdgeCountDown(std::uint8_t n, bool integerAngles) {
    if (n <= kMinEdgeCount) return n;
    int next = n - 1;
    while (integerAngles && next > kMinEdgeCount && 360 % next != 0) --next;
    return static_cast<std::uint8_t>(next);
}

EdgeCountStepper::EdgeCountStepper(Scene& scene, QTimer& timer, TLabel& edgeCountLabel,
                                   TLabel& angleLabel, const QCheckBox& intersections,
                                   const QCheckBox& integerAngles)
    : scene_(scene),
      timer_(timer),
      edgeCountLabel_(edgeCountLabel),
      angleLabel_(angleLabel),
      intersections_(intersections),
      integerAngles_(integerAngles) {}

bool EdgeCountStepper::StepUp() {
    return StepTo(NextEdgeCountUp(scene_.Model.EdgeCount, integerAngles_.isChecked()));
}

bool EdgeCountStepper::StepDown() {
    return StepTo(NextEdgeCountDown(scene_.Model.EdgeCount, integerAngles_.isChecked()));
}

bool EdgeCountStepper::StepTo(std::uint8_t next) {
    if (next == scene_.Model.EdgeCount) return false;
    SetEdgeCount(scene_, edgeCountLabel_, angleLabel_, next);
    return true;
}

void EdgeCountStepper::Timer1Timer() {
    if (scene_.Busy) return;
    bool changed = false;
    switch (mode_) {
        case StepMode::Idle:
            timer_.stop();
            return;
        case StepMode::CountingUp:
            changed = StepUp();
            break;
        case StepMode::CountingDown:
            changed = StepDown();
            break;
    }
    if (!changed) return;
    if (timer_.interval() > kShortestInterval) SetInterval(timer_.interval() - kIntervalDecrement);
    RedrawFigure(scene_);
}

void EdgeCountStepper::Label1MouseDown(TMouseButton button) {
    if (scene_.Busy) {
        mode_ = StepMode::Idle;
        return;
    }
    ForgetCrossings(scene_);
    if (button == TMouseButton::mbLeft) mode_ = StepMode::CountingUp;
    if (button == TMouseButton::mbRight) mode_ = StepMode::CountingDown;
    SetInterval(kFirstInterval);
    if (!timer_.isActive()) timer_.start();
    Timer1Timer();
}

void EdgeCountStepper::Label1MouseUp() {
    mode_ = StepMode::Idle;
    if (scene_.Busy) return;
    if (intersections_.isChecked()) ShowCrossings(scene_);
}

void EdgeCountStepper::Label1MouseEnter() {
    pointerOverLabel_ = true;
    ShowLabelColour();
}

void EdgeCountStepper::Label1MouseLeave() {
    pointerOverLabel_ = false;
    ShowLabelColour();
}

void EdgeCountStepper::ShowLabelColour() { edgeCountLabel_.SetColor(pointerOverLabel_ ? kHoverColor : clYellow); }

void EdgeCountStepper::GoTo(std::uint8_t n) {
    if (scene_.Busy) return;
    ForgetCrossings(scene_);
    if (StepTo(n)) RedrawFigure(scene_);
    if (intersections_.isChecked()) ShowCrossings(scene_);
}

// The release will not come, so the press ends here as the release would
// end it: what was stepped stays and the crossings for it are shown. The
// timer stops at once, since no button is held to keep it going, and the
// label no longer counts as under the pointer, which the window that took
// the mouse now has; Qt reports the pointer's entering anew once it returns.
void EdgeCountStepper::Label1PressLost() {
    timer_.stop();
    Label1MouseLeave();
    Label1MouseUp();
}

// A new interval restarts the countdown, as QTimer::setInterval does on a
// running timer; setting the same interval again leaves the countdown alone.
void EdgeCountStepper::SetInterval(int milliseconds) {
    if (timer_.interval() != milliseconds) timer_.setInterval(milliseconds);
}

}  // namespace orvandel
