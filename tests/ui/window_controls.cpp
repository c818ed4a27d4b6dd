// The window's controls by the names its code gives them.
#include "window_controls.h"

namespace orvandel {

// Pairs each control pointer of a live window with a fixed string and looks such pairs up by
// pointer identity, so that a report can print a widget as text. The entries copy the form's
// pointers, so a list must not outlive its form, and a widget that is not itself listed gets the
// fallback entry.
std::vector<NamedControl> ControlsOf(TForm1& form) {
    return {
        {"PaintBox1", form.PaintBox1},
        {"Label5", form.Label5},
        {"BitBtn1", form.BitBtn1},
        {"BitBtn2", form.BitBtn2},
        {"BitBtn3", form.BitBtn3},
        {"BitBtn4", form.BitBtn4},
        {"CheckBox1", form.CheckBox1},
        {"Label2", form.Label2},
        {"Label1", form.Label1},
        {"Label4", form.Label4},
        {"Label3", form.Label3},
        {"CheckBox2", form.CheckBox2},
        {"CheckBox3", form.CheckBox3},
        {"Label8", form.Label8},
        {"EnlBox", form.EnlBox},
        {"magnBox", form.magnBox},
        {"Label6", form.Label6},
        {"PaintBox2", form.PaintBox2},
        {"Label7", form.Label7},
        {"PaintBox3", form.PaintBox3},
        {"SpeedButton1", form.SpeedButton1},
        {"TForm1", &form},
    };
}

NamedControl Find(const std::vector<NamedControl>& controls, const QWidget* widget) {
    for (const NamedControl& control : controls) {
        // Without the null test, a null widget would match an entry whose own pointer is null.
        if (control.Widget == widget && widget != nullptr) return control;
    }
    return {"outside", nullptr};
}

std::string NameOf(const std::vector<NamedControl>& controls, const QWidget* widget) {
    return Find(controls, widget).Name;
}

}  // namespace orvandel
