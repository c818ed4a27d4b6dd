// The drawing area's pixels with the lens's box put back.
#include "ui/picture_as_shown.h"

namespace orvandel {

bool LensOnScreen(const Scene& scene, const LensState& lens) {
    const PendingBox& restore = scene.Pictures.RestoreRegion;
    const TRect box = LensRect(lens);
    return lens.MagnifierOn && restore.Pending() && Union(restore.Box(), box) == restore.Box();
}

ShownPicture PictureAsShown(const TBitmap& drawingArea, const Scene& scene, const LensState& lens) {
    ShownPicture shown{drawingArea.Image().copy(), scene.Pictures.OnArea};
    if (LensOnScreen(scene, lens)) {
        const TRect box = LensRect(lens);
        TCanvas(&shown.Pixels).CopyRect(box, scene.Pictures.BasePicture.Canvas(), box);
    }
    return shown;
}

}  // namespace orvandel
