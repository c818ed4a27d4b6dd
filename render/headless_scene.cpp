// The headless scene's bitmap and its first figure.
#include "render/headless_scene.h"

#include <cstdint>

#include "render/figure.h"

namespace orvandel {

// A new model holds n = 3 as the window starts with it, before any
// SetEdgeCount, and is left so.
HeadlessScene::HeadlessScene(int edgeCount) {
    if (edgeCount != State->Model.EdgeCount) {
        SetEdgeCount(State->Model, static_cast<std::uint8_t>(edgeCount));
    }
    CreateScene(*State, DrawingArea.Canvas());
}

}  // namespace orvandel
