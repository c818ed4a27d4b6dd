// The edge-count stepper, the press-and-hold control that steps n.
#pragma once

#include <cstdint>

#include <QCheckBox>
#include <QTimer>

#include "platform/widgets/label.h"
#include "platform/widgets/paint_box.h"
#include "render/scene.h"

namespace orvandel {

enum class StepMode : std::uint8_t { Idle = 0, CountingUp = 1, CountingDown = 2 };

// The press-and-hold stepper on the edge-count label: one step at the press,
// then steps from the timer while the button stays down, 350, 300 and 250 ms
// apart and then every 200 ms. The crossing search runs once, at the release.
class EdgeCountStepper {
public:
    EdgeCountStepper(Scene& scene, QTimer& timer, TLabel& edgeCountLabel, TLabel& angleLabel,
                     const QCheckBox& intersections, const QCheckBox& integerAngles);

    bool StepUp();
    bool StepDown();
    void Timer1Timer();
    void Label1MouseDown(TMouseButton button);
    void Label1MouseUp();
    void Label1MouseEnter();
    void Label1MouseLeave();
    // The window lost the mouse while a button was held on the label.
    void Label1PressLost();
    // Goes to n as a press and its release would step there, n itself
    // chosen rather than the next one: the figure for n is drawn, and its
    // crossings shown when "intersections" is checked. "integer angles"
    // plays no part.
    void GoTo(std::uint8_t n);
    // Gives the label the colour the pointer's place gives it: orange over
    // it, yellow elsewhere.
    void ShowLabelColour();

    StepMode Mode() const { return mode_; }

private:
    // Sets n to next and shows it; false when next is n already.
    bool StepTo(std::uint8_t next);
    void SetInterval(int milliseconds);

    Scene& scene_;
    QTimer& timer_;
    TLabel& edgeCountLabel_;
    TLabel& angleLabel_;
    const QCheckBox& intersections_;
    const QCheckBox& integerAngles_;
    StepMode mode_ = StepMode::Idle;
    bool pointerOverLabel_ = false;
};

// The next n up or down from n, or n itself at the end of the range. With
// integerAngles only the n that divide 360 are visited.
std::uint8_t NextEdgeCountUp(std::uint8_t n, bool integerAngles);
std::uint8_t NextEdgeCountDown(std::uint8_t n, bool integerAngles);

}  // namespace orvandel
