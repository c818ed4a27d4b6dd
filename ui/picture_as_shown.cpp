// The drawing area's pixels with the lens's box put back.
#include "ui/picture_as_shown.h"

#include <optional>

namespace orvandel {

bool LensOnScreen(const Scene& scene, const LensState& lens) {
    const PendingBox& restore = scene.Pictures.RestoreRegion;
    const TRect box = LensRect(lens);
    return lens.MagnifierOn && restore.Pending() && Union(restore.Box(), box) == restore.Box();
}

ShownPicture PictureAsShown(const TBitmap& drawingArea, const Scene& scene, const LensState& lens) {
    ShownPicture shown{drawingArea.Image().copy(), scene.Pictures.OnArea};
    if (!LensOnScreen(scene, lens)) return shown;
    const TRect box = LensRect(lens);
    TCanvas pixels(&shown.Pixels);
    pixels.CopyRect(box, scene.Pictures.BasePicture.Canvas(), box);
    // A panel still standing was drawn after the lens, over it: what it
    // covers of the lens's box is the panel's.
    for (const std::optional<TRect>& overlay : {shown.OnArea.Statistics, shown.OnArea.Legend}) {
        if (!overlay) continue;
        const TRect covered = Intersection(*overlay, box);
        if (!covered.IsEmpty()) pixels.CopyRect(covered, drawingArea.Canvas(), covered);
    }
    return shown;
}

}  // namespace orvandel
