// The window's signals that tell which command ran.
#include "command_spy.h"

#include <utility>

namespace orvandel {

// Turns the signals of the window's buttons and checkbox into flags that pile up until Take
// collects them. Repaint sets two flags, as it also redraws the figure; checking the box sets
// none.
CommandSpy::CommandSpy(TForm1& form) {
    QObject::connect(form.BitBtn3, &QPushButton::clicked, this,
                     [this] { ran_.Repaint = ran_.FigureRedrawn = true; });
    QObject::connect(form.BitBtn2, &QPushButton::clicked, this, [this] { ran_.Clipboard = true; });
    QObject::connect(form.BitBtn4, &QPushButton::clicked, this, [this] { ran_.Statistics = true; });
    QObject::connect(form.SpeedButton1, &QPushButton::clicked, this,
                     [this] { ran_.FigureRedrawn = true; });
    QObject::connect(form.CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
        if (!checked) ran_.FigureRedrawn = true;
    });
}

// Hands over the flags and clears them in one step, so each event starts from none.
CommandSpy::Ran CommandSpy::Take() { return std::exchange(ran_, {}); }

}  // namespace orvandel
