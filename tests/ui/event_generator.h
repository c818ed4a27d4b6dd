// The events of a random run, chosen from its seed and the window's state.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include <QKeySequence>

#include "pointer_driver.h"
#include "random_event.h"
#include "ui/main_window.h"
#include "window_controls.h"

namespace orvandel {

// A control by name and how often it is chosen relative to the others.
struct Choice {
    const char* Name;
    double Weight;
};

// Every key the mix presses, with its modifiers.
std::vector<QKeySequence> KeysInTheMix();

// Chooses a run's events from its seed and what the window and the pointer
// are doing. The mix leans toward where faults hide: the drawing area with
// the pointer near vertices and the lens, at the edges and far outside,
// second buttons during a hold, and the stepper held both ways. It keeps n
// mostly below 30, since a crossing search at 60 is slow under sanitizers,
// yet reaches 3 and 60.
class EventGenerator {
public:
    EventGenerator(std::uint64_t seed, TForm1& form, const PointerDriver& driver);

    RandomEvent Next();

private:
    RandomEvent WithNothingHeld();
    RandomEvent WhileHoldingTheStepper();
    RandomEvent WhileHolding();

    RandomEvent PressOnAControl();
    RandomEvent ClickACommand();
    RandomEvent Hover();
    RandomEvent SecondPress();
    RandomEvent ReleaseAHeldButton();
    RandomEvent DragMove();
    RandomEvent PressAKey();

    Qt::MouseButton StepperButton();
    Qt::MouseButton AnyButton();
    template <std::size_t N>
    const char* Pick(const std::array<Choice, N>& choices);
    NamedControl AnyControl();
    NamedControl Control(const char* name) const;
    QPoint PointIn(const NamedControl& control);
    QPoint AreaPoint();
    QPoint EdgePoint(const QWidget& widget);
    QPoint FarPoint();
    RandomEvent Pointer(Action what, const NamedControl& where, Qt::MouseButton button);

    int Uniform(int low, int high);
    std::size_t IndexBelow(std::size_t size);
    bool Chance(double probability);
    std::size_t Weighted(std::initializer_list<double> weights);

    std::mt19937_64 random_;
    TForm1& form_;
    const PointerDriver& driver_;
    std::vector<NamedControl> controls_;
    RandomEvent lastPress_;
    int plannedTicks_ = 0;  // ticks still to come in the current hold of the stepper
};

}  // namespace orvandel
