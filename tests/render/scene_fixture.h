#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "render/scene.h"

namespace orvandel {

// A scene for n edges whose drawing area is a plain bitmap, created as the
// window creates its own: figure drawn and restored, the flush pending.
struct SceneFixture {
    explicit SceneFixture(int n = 3) {
        if (n != 3) SetEdgeCount(scene->Model, static_cast<std::uint8_t>(n));
        CreateScene(*scene, drawingArea.Canvas());
    }
    TBitmap drawingArea{1001, 1001};
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    PictureSet& pictures() { return scene->Pictures; }
};

inline bool SamePixels(const TBitmap& a, const TBitmap& b) { return a.Image() == b.Image(); }

}  // namespace orvandel
