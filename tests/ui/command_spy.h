// Which commands an event of a random run set off.
#pragma once

#include <QObject>

#include "ui/main_window.h"

namespace orvandel {

// Notes which commands ran in an event, from the window's own signals:
// a click reaches them by whatever path the pointer took.
class CommandSpy : public QObject {
public:
    explicit CommandSpy(TForm1& form);

    struct Ran {
        bool Repaint = false;
        bool Clipboard = false;
        bool Statistics = false;
        bool FigureRedrawn = false;  // by repaint, reset or unchecking "intersections"
    };
    // What ran since the last call.
    Ran Take();

private:
    Ran ran_;
};

}  // namespace orvandel
