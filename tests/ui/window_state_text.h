// The window's state as one line of a failure report.
#pragma once

#include <string>

#include "pointer_driver.h"
#include "ui/main_window.h"

namespace orvandel {

// One line with what a failure report needs of the window and the pointer:
// n, the check boxes, magnifier and lens, pen, buttons held and where the
// grab and the hover are, the timer, the stepper and the drag.
std::string DescribeWindowState(TForm1& form, const PointerDriver& driver);

}  // namespace orvandel
