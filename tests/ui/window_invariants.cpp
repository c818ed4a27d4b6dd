// The checks of the window's state after an event.
#include "window_invariants.h"

#include <array>
#include <sstream>

#include "render/captions.h"
#include "render/pen.h"

namespace orvandel {
namespace {

// Compares the window's state with what its labels and pickers show, and turns each mismatch into
// a line of text. CheckWindow runs four groups of checks in a fixed order into one Findings and
// then empties it into the result; a mismatch in one group does not stop the later groups. What
// was painted is judged by sampling pixels, so the coordinates here depend on the pickers' layout.
constexpr TColor kHoverColor = 0x00C0FF;
constexpr TColor kRefusedColor = 0x6060FF;
constexpr int kCell = 30;
constexpr int kWidthRow = 16;
constexpr std::array<int, 3> kZoomFrameLeft{0, 36, 71};

class Findings {
public:
    template <typename... Parts>
    void Add(const Parts&... parts) {
        // A new stream for each finding keeps a manipulator such as std::hex from reaching the
        // next one.
        std::ostringstream line;
        (line << ... << parts);
        lines_.push_back(line.str());
    }
    // Moves the lines out, so it is to be called once, after the last Add.
    std::vector<std::string> Lines() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

void CheckRanges(TForm1& form, Findings& findings) {
    const Scene& scene = form.State();
    const int n = scene.Model.EdgeCount;
    if (n < 3 || n > 60) findings.Add("n = ", n, " is outside 3..60");
    if (scene.Pen.PenColorIndex > 11)
        findings.Add("PenColorIndex = ", int{scene.Pen.PenColorIndex});
    if (scene.Pen.PenWidthChoice < 1 || scene.Pen.PenWidthChoice > 3) {
        findings.Add("PenWidthChoice = ", int{scene.Pen.PenWidthChoice});
    }
    if (form.Lens().ZoomChoice > 2) findings.Add("Lens.ZoomChoice = ", int{form.Lens().ZoomChoice});
    if (scene.Busy) findings.Add("Busy is still set");
    // Typed digits run ahead of n: with n = 3 and "17" typed, Label1 must read 17 while Label3
    // still gives the angle for 3.
    const QString shown = form.TypedN().Active() ? form.TypedN().Digits() : QString::number(n);
    if (form.Label1->text() != shown) {
        findings.Add("Label1 shows \"", form.Label1->text().toStdString(), "\" for \"", shown.toStdString(),
                     "\", n = ", n);
    }
    if (form.Label3->text().toStdString() != AngleCaption(scene.Model)) {
        findings.Add("Label3 shows \"", form.Label3->text().toStdString(), "\" for n = ", n);
    }
}

void CheckPress(TForm1& form, const PointerDriver& driver, Findings& findings) {
    // Checked one way only: a press on Label1 with an idle stepper passes, but counting without
    // that press is a finding.
    if (driver.Grabber() != form.Label1 && form.Stepper().Mode() != StepMode::Idle) {
        findings.Add("the stepper counts with no press on Label1");
    }
    if (driver.Grabber() != form.PaintBox1 && form.Pointer().Dragging) {
        findings.Add("the drawing area drags with no press on it");
    }
    // Typed digits show on white, a refused number flashes light red.
    if (form.TypedN().Active()) {
        if (form.Label1->Color() != clWhite && form.Label1->Color() != kRefusedColor) {
            findings.Add("Label1's colour is ", std::hex, form.Label1->Color(), " while n is typed");
        }
        // The hover colour does not apply during typing, so the comparison below is skipped.
        return;
    }
    const TColor expected = driver.Hovered() == form.Label1 ? kHoverColor : clYellow;
    if (form.Label1->Color() != expected) {
        findings.Add("Label1's colour is ", std::hex, form.Label1->Color(), " instead of ",
                     expected);
    }
}

// Every handler ends with a flush; only a restore may wait for the next event.
void CheckPictures(TForm1& form, Findings& findings) {
    const PictureSet& pictures = form.State().Pictures;
    if (pictures.FlushRegion.Pending()) findings.Add("a flush is left pending");
}

bool CellHasTick(const TBitmap& picker, int cell) {
    const TColor tick = cell == 0 ? clWhite : clBlack;
    // Three cells to a row: cell 4 starts at (30, 30) and is searched from 31 to 59 both ways,
    // leaving out its first row and column.
    const int x0 = kCell * (cell % 3);
    const int y0 = kCell * (cell / 3);
    for (int y = y0 + 1; y < y0 + kCell; ++y) {
        for (int x = x0 + 1; x < x0 + kCell; ++x) {
            if (picker.Pixel(x, y) == tick) return true;
        }
    }
    return false;
}

void CheckPickers(TForm1& form, Findings& findings) {
    const Scene& scene = form.State();
    const TColor switchGround = form.Lens().MagnifierOn ? clWhite : clSilver;
    if (form.magnBox->Surface().Pixel(52, 52) != switchGround) {
        findings.Add("magnBox does not show the magnifier ", form.Lens().MagnifierOn ? "on" : "off");
    }
    for (int cell = 0; cell < 3; ++cell) {
        const TColor frame = cell == form.Lens().ZoomChoice ? clRed : clWhite;
        // One pixel inside each cell's left edge, so x is 1, 37 or 72.
        if (form.EnlBox->Surface().Pixel(kZoomFrameLeft[cell] + 1, 12) != frame) {
            findings.Add("EnlBox cell ", cell, " is framed wrongly for ZoomChoice ",
                         int{form.Lens().ZoomChoice});
        }
    }
    for (int cell = 0; cell < static_cast<int>(Palette.size()); ++cell) {
        // Compared for each cell, so a tick left behind on the old colour is found as well as one
        // lacking on the new.
        if (CellHasTick(form.PaintBox2->Surface(), cell) != (cell == scene.Pen.PenColorIndex)) {
            findings.Add("PaintBox2 cell ", cell, " is ticked wrongly for PenColorIndex ",
                         int{scene.Pen.PenColorIndex});
        }
    }
    for (int w = 1; w <= 3; ++w) {
        const TColor ground = w == scene.Pen.PenWidthChoice ? clWhite : clBtnFace;
        // Rows are 16 pixels high and sampled 2 below their top, at y = 2, 18 and 34.
        if (form.PaintBox3->Surface().Pixel(2, kWidthRow * (w - 1) + 2) != ground) {
            findings.Add("PaintBox3 row ", w, " is grounded wrongly for PenWidthChoice ",
                         int{scene.Pen.PenWidthChoice});
        }
    }
}

}  // namespace

std::vector<std::string> CheckWindow(TForm1& form, const PointerDriver& driver) {
    Findings findings;
    CheckRanges(form, findings);
    CheckPress(form, driver, findings);
    CheckPictures(form, findings);
    CheckPickers(form, findings);
    return findings.Lines();
}

}  // namespace orvandel
