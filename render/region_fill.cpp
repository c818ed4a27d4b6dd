// The refill of BasePicture when "regions" changes.
#include "render/region_fill.h"

#include "render/line_history.h"

namespace orvandel {

void RefillRegions(Scene& scene, bool filled) {
    scene.Base.Regions = filled;
    PaintBaseContents(scene);
}

}  // namespace orvandel
