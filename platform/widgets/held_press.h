// A control's held mouse buttons and the events that show their release will
// not come, shared by the label and the painted control.
#pragma once

#include <QEvent>
#include <Qt>

namespace orvandel {

// The buttons a control holds from its own presses, and the events that
// show their release will never reach it. Qt sends the release to the
// pressed control only while its window has the mouse: a modal dialog that
// opens blocks the window and swallows the release, another window that
// becomes active takes the input, a hidden control gets nothing, and a move
// that arrives with none of the buttons down means the release went
// elsewhere.
class HeldPress {
public:
    void Press(Qt::MouseButton button) { held_ |= button; }
    void Release(Qt::MouseButton button) { held_ &= ~Qt::MouseButtons(button); }
    bool Held() const { return held_ != Qt::NoButton; }

    // True when event ends the press without a release; the buttons are
    // then forgotten, so a press is lost once at most.
    bool Lost(const QEvent& event);

private:
    Qt::MouseButtons held_;
};

}  // namespace orvandel
