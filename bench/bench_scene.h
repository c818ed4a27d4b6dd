#pragma once

#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "render/scene.h"

namespace orvandel {

// A scene for n edges as the window creates it, with a plain bitmap as its
// drawing area.
struct BenchScene {
    explicit BenchScene(int n) {
        SetEdgeCount(scene->Model, static_cast<std::uint8_t>(n));
        CreateScene(*scene, drawingArea.Canvas());
    }
    TBitmap drawingArea{1001, 1001};
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
};

}  // namespace orvandel
