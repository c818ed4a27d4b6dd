#pragma once

#include "render/scene.h"
#include "ui/magnifier_lens.h"
#include "ui/pointer_state.h"

namespace orvandel {

// The drawing area's mouse logic in magnifier mode: a press inside the lens
// box grabs the lens, moves drag it, the release lets go. The centre is
// held within the range where the lens's 16-bit arithmetic fits.
void LensTool(Scene& scene, PointerState& pointer, LensState& lens, ToolAction action);

}  // namespace orvandel
