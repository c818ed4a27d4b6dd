// The drawing area as the screen shows it, without the lens, for saving or
// copying it as shown.
#pragma once

#include <QImage>

#include "platform/canvas/bitmap.h"
#include "render/scene.h"
#include "render/shown_picture.h"
#include "ui/magnifier_tool.h"

namespace orvandel {

// Whether the lens is on the drawing area: the magnifier is on and the
// lens's box still waits for the restore that takes it away.
bool LensOnScreen(const Scene& scene, const LensState& lens);

// The drawing area as the screen shows it now, its pixels at full size, but
// never the lens: where it stands, its box holds BasePicture's pixels, as
// moving it away leaves them, but for what a panel drawn over it covers.
ShownPicture PictureAsShown(const TBitmap& drawingArea, const Scene& scene, const LensState& lens);

}  // namespace orvandel
