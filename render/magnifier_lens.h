// The magnifier's lens as a picture: where it stands, its box, and its
// drawing over the screen's picture.
#pragma once

#include <cstdint>

#include "base/rect.h"
#include "render/scene.h"

namespace orvandel {

// Where the lens stands and how much it enlarges: all that its picture is
// drawn from. The centre is in drawing-area pixels and may lie outside the
// area after a drag.
struct LensView {
    std::uint8_t ZoomChoice = 0;  // 0: x2, 1: x5, 2: x10
    std::int16_t LensX = 0;
    std::int16_t LensY = 0;
};

// The enlargement for ZoomChoice: 2, 5 or 10.
int ZoomFactor(const LensView& lens);

// The 121 x 121 box centred on the lens centre.
TRect LensRect(const LensView& lens);

// Draws the lens on ScreenPicture: the polygon's chords redrawn enlarged
// about the lens centre inside a ring. Queues its box for restoring, so the
// next restore removes it, and for flushing, and flushes.
void DrawLens(Scene& scene, const LensView& lens);

}  // namespace orvandel
