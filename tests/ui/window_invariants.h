// What must hold after every event of a random run.
#pragma once

#include <string>
#include <vector>

#include "pointer_driver.h"
#include "ui/main_window.h"

namespace orvandel {

// What must hold after every event, whatever came before: the state within
// its ranges and not busy, the stepper and the drawing area's drag only
// under a press of their own, no flush left pending and lines drawn into
// ScreenPicture only during a line drag, the edge-count label showing n and
// its hover colour following the pointer, and the pickers showing what is
// picked.
// Each finding is one readable line; none means all holds.
std::vector<std::string> CheckWindow(TForm1& form, const PointerDriver& driver);

}  // namespace orvandel
