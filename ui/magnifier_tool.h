// The magnifier tool: its state and the drawing area's mouse logic in
// magnifier mode.
#pragma once

#include <cstdint>

#include "render/magnifier_lens.h"
#include "render/scene.h"
#include "ui/pointer_state.h"

namespace orvandel {

// The magnifier's state: the lens as it is drawn, whether it is on, and
// GrabD, the press position minus the lens centre at the start of a drag.
struct LensState : LensView {
    bool MagnifierOn = false;
    std::int16_t GrabDX = 0;
    std::int16_t GrabDY = 0;
};

// The drawing area's mouse logic in magnifier mode: a press inside the lens
// box grabs the lens, moves drag it, the release lets go. The centre is
// held within the range where the lens's 16-bit arithmetic fits.
void LensTool(Scene& scene, PointerState& pointer, LensState& lens, ToolAction action);

// Draws the lens again where it stands, for what wiped it outside a drag.
// A zoom picked since the lens was dragged far out may not reach that far:
// the centre is then held within its range, as the next drag move would.
void RedrawLens(Scene& scene, LensState& lens);

}  // namespace orvandel
