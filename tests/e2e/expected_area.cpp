#include "expected_area.h"

#include <memory>

#include "platform/bitmap.h"
#include "render/crossing_markers.h"
#include "render/statistics_panel.h"

namespace orvandel {

QImage ExpectedArea(int n, Overlays overlays, const std::function<void(Scene&)>& more) {
    TBitmap area(1001, 1001);
    auto scene = std::make_unique<Scene>();
    SetEdgeCount(scene->Model, static_cast<std::uint8_t>(n));
    CreateScene(*scene, area.Canvas());
    RefreshAll(scene->Pictures);
    if (overlays != Overlays::None) ShowCrossings(*scene);
    if (overlays == Overlays::CrossingsAndStatistics) DrawStatisticsPanel(*scene);
    if (more) more(*scene);
    return area.Image().copy();
}

}  // namespace orvandel
