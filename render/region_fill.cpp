// The refill of BasePicture when "regions" changes.
#include "render/region_fill.h"

#include "render/line_history.h"

namespace orvandel {

void RefillRegions(Scene& scene) {
    scene.Base.Regions = scene.ShowRegions;
    PaintBaseContents(scene);
}

}  // namespace orvandel
