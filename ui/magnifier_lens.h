#pragma once

#include <cstdint>

#include "platform/rect.h"
#include "render/scene.h"

namespace orvandel {

// The magnifier's state. The lens centre is in drawing-area pixels and may
// lie outside the area after a drag; GrabD is the press position minus the
// lens centre at the start of a drag.
struct LensState {
    bool MagnifierOn = false;
    std::uint8_t ZoomChoice = 0;  // 0: x2, 1: x5, 2: x10
    std::int16_t LensX = 0;
    std::int16_t LensY = 0;
    std::int16_t GrabDX = 0;
    std::int16_t GrabDY = 0;
};

// The enlargement for ZoomChoice: 2, 5 or 10.
int ZoomFactor(const LensState& lens);

// The 121 x 121 box centred on the lens centre.
TRect LensRect(const LensState& lens);

// Draws the lens on ScreenPicture: the polygon's chords redrawn enlarged
// about the lens centre inside a ring. Queues its box for restoring, so the
// next restore removes it, and for flushing, and flushes.
void DrawLens(Scene& scene, const LensState& lens);

}  // namespace orvandel
