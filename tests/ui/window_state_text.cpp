// The window's state in one line.
#include "window_state_text.h"

#include <QApplication>

#include <sstream>
#include <utility>

#include "window_controls.h"

namespace orvandel {
namespace {

// Gathers the current state of the window and the pointer driver into one line of mostly key=value
// parts. Buttons turns the held-button flags into words, and DescribeWindowState reads the rest,
// naming widgets through a control list it builds anew at each call.
std::string Buttons(Qt::MouseButtons held) {
    std::string names;
    for (const auto& [button, name] :
         {std::pair{Qt::LeftButton, "left"}, std::pair{Qt::RightButton, "right"},
          std::pair{Qt::MiddleButton, "middle"}}) {
        // Names follow the order of this list, not of the presses: left and right held together
        // give "left+right". A button outside the list adds nothing.
        if (held & button) names += names.empty() ? name : std::string("+") + name;
    }
    return names.empty() ? "none" : names;
}

}  // namespace

std::string DescribeWindowState(TForm1& form, const PointerDriver& driver) {
    const std::vector<NamedControl> controls = ControlsOf(form);
    const Scene& scene = form.State();
    const LensState& lens = form.Lens();
    std::ostringstream text;
    // The int conversions keep one-byte fields from being streamed as characters. A check box adds
    // its word only when checked, and grab, hover and focus read "outside" when no listed control
    // has them.
    text << "n=" << int{scene.Model.EdgeCount}
         << (form.CheckBox1->isChecked() ? " intersections" : "")
         << (form.CheckBox2->isChecked() ? " integer-angles" : "")
         << (form.CheckBox3->isChecked() ? " regions" : "")
         << " magnifier=" << (lens.MagnifierOn ? "on" : "off") << " zoom=" << int{lens.ZoomChoice}
         << " lens=(" << lens.LensX << "," << lens.LensY << ")"
         << " pen=" << int{scene.Pen.PenColorIndex} << "/" << int{scene.Pen.PenWidthChoice}
         << " held=" << Buttons(driver.Held()) << " grab=" << NameOf(controls, driver.Grabber())
         << " hover=" << NameOf(controls, driver.Hovered()) << " pointer=(" << driver.Position().x()
         << "," << driver.Position().y() << ")"
         << " timer=" << (form.Timer1->isActive() ? std::to_string(form.Timer1->interval()) : "off")
         << " stepper=" << static_cast<int>(form.Stepper().Mode())
         << " dragging=" << form.Pointer().Dragging
         << " focus=" << NameOf(controls, QApplication::focusWidget());
    return text.str();
}

}  // namespace orvandel
