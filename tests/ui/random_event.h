// One event of a random run.
#pragma once

#include <QPoint>
#include <string>

#include "pointer_driver.h"
#include "ui/main_window.h"
#include "window_controls.h"

namespace orvandel {

enum class Action { Move, Press, Release, Tick, Click, DoubleClick, Expose, Key };

// One step of a random run. A pointer action's point is relative to the
// control named, or to the window when the control is "outside"; where the
// input then goes is the pointer driver's business, as it is the X server's.
struct RandomEvent {
    Action What = Action::Tick;
    NamedControl Where{"outside", nullptr};
    QPoint At;
    Qt::MouseButton Button = Qt::NoButton;
    bool MovesFirst = true;  // a release may also come where the pointer is
    int PauseBefore = 0;     // milliseconds since the previous event
    // A key pressed and released, to whatever has the keyboard focus.
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers;
};

// Whether the event is the key that closes the window.
bool IsQuitKey(const RandomEvent& event);

// Whether the event is the key that undoes the last committed line, or one
// of those that redo it.
bool IsUndoKey(const RandomEvent& event);
bool IsRedoKey(const RandomEvent& event);

std::string Describe(const RandomEvent& event);

// Sends the event's input through the driver. A tick is the timer's own
// timeout, through the window's guarded connection, and comes only while
// the timer runs, as a real one does. A key goes where the keyboard focus
// is, through the shortcuts first, as Qt delivers a real one.
void Perform(const RandomEvent& event, PointerDriver& driver, TForm1& form);

}  // namespace orvandel
