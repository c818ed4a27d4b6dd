// Grabbing and dragging the lens, its centre held where its arithmetic fits.
#include "ui/magnifier_tool.h"

#include <algorithm>
#include <limits>

#include "render/pictures.h"

namespace orvandel {
namespace {

using Limits = std::numeric_limits<std::int16_t>;

// How far from the lens centre a stroke end can lie: the circle's 55 px and
// room for single-precision rounding.
constexpr int kStrokeReach = 64;

// DrawLens forms the offset (L - kCentre) * s and the stroke ends in 16 bits.
// Dividing truncates toward zero, which puts both bounds of the offset just
// inside the range; at x10 the centre stays within -2776..3776.
std::int16_t HeldCentre(int wanted, int s) {
    const int low = std::max(kCentre + Limits::min() / s, Limits::min() + kStrokeReach);
    const int high = std::min(kCentre + Limits::max() / s, Limits::max() - kStrokeReach);
    return static_cast<std::int16_t>(std::clamp(wanted, low, high));
}

bool InsideLensBox(const TRect& box, const PointerState& pointer) {
    return box.Left < pointer.MouseX && pointer.MouseX < box.Right && box.Top < pointer.MouseY &&
           pointer.MouseY < box.Bottom;
}

}  // namespace

// A move first restores the old lens's box, and the closing flush of the
// new lens then shows both boxes.
void LensTool(Scene& scene, PointerState& pointer, LensState& lens, ToolAction action) {
    switch (action) {
        case ToolAction::Press:
            if (!InsideLensBox(LensRect(lens), pointer)) return;
            pointer.Dragging = true;
            lens.GrabDX = static_cast<std::int16_t>(pointer.MouseX - lens.LensX);
            lens.GrabDY = static_cast<std::int16_t>(pointer.MouseY - lens.LensY);
            return;
        case ToolAction::Move: {
            if (!pointer.Dragging) return;
            const int s = ZoomFactor(lens);
            lens.LensX = HeldCentre(pointer.MouseX - lens.GrabDX, s);
            lens.LensY = HeldCentre(pointer.MouseY - lens.GrabDY, s);
            RestoreScreen(scene.Pictures);
            DrawLens(scene, lens);
            return;
        }
        case ToolAction::Release:
            pointer.Dragging = false;
            return;
    }
}

void RedrawLens(Scene& scene, LensState& lens) {
    const int s = ZoomFactor(lens);
    lens.LensX = HeldCentre(lens.LensX, s);
    lens.LensY = HeldCentre(lens.LensY, s);
    DrawLens(scene, lens);
}

}  // namespace orvandel
