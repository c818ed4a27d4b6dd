// A crossing point's diagonals drawn highlighted while the pointer rests on
// its marker.
#pragma once

#include "base/rect.h"
#include "render/point_lookup.h"
#include "render/scene.h"

namespace orvandel {

// The diagonals through a crossing point drawn highlighted on ScreenPicture,
// three pixels wide in red, with the point's own marker over them, and
// shown. The result is the box they cover, for taking them away.
TRect DrawCrossingHighlight(Scene& scene, const CrossingPoint& point);

// Takes a highlight away as a vertex mark is taken away: its box is
// restored from BasePicture, the markers it wiped are drawn again when they
// are shown, and the screen shows the result.
void ClearCrossingHighlight(Scene& scene, const TRect& box);

}  // namespace orvandel
