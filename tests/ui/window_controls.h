// The main window's controls by name, for the random runs' logs.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace orvandel {

// A control of the main window with the name the window's code gives it,
// so that a logged event reads like the handler it reaches.
struct NamedControl {
    const char* Name;
    QWidget* Widget;
};

// Every child control of the window, the window itself last.
std::vector<NamedControl> ControlsOf(TForm1& form);

// The entry for a widget; "outside" with no widget for none.
NamedControl Find(const std::vector<NamedControl>& controls, const QWidget* widget);

// The control's name, "TForm1" for the window, "outside" for none.
std::string NameOf(const std::vector<NamedControl>& controls, const QWidget* widget);

}  // namespace orvandel
