// The drawing area an end-to-end test expects, drawn by the rendering code in
// this process.
#include "expected_area.h"

#include "render/crossing_markers.h"
#include "render/headless_scene.h"
#include "render/statistics_panel.h"

namespace orvandel {

QImage ExpectedArea(int n, Overlays overlays, const std::function<void(Scene&)>& more) {
    HeadlessScene headless(n);
    Scene& scene = *headless.State;
    RefreshAll(scene.Pictures);
    if (overlays != Overlays::None) ShowCrossings(scene);
    if (overlays == Overlays::CrossingsAndStatistics) DrawStatisticsPanel(scene);
    if (more) more(scene);
    // copy() gives the result its own pixels, as headless ends here.
    return headless.DrawingArea.Image().copy();
}

}  // namespace orvandel
