// A scene without a window, for the command line, the tests and the
// benchmarks.
#pragma once

#include <memory>

#include "platform/canvas/bitmap.h"
#include "render/scene.h"

namespace orvandel {

// A scene whose drawing area is a plain bitmap, created as the window
// creates its own: the figure for n drawn and restored into ScreenPicture,
// the flush pending as before a window's first paint. The command line, the
// tests and the benchmarks draw on it.
struct HeadlessScene {
    explicit HeadlessScene(int edgeCount = kMinEdgeCount);

    TBitmap DrawingArea{kAreaSize, kAreaSize};
    // On the heap: the crossing table alone takes hundreds of kilobytes.
    std::unique_ptr<Scene> State = std::make_unique<Scene>();

    PictureSet& Pictures() { return State->Pictures; }
};

}  // namespace orvandel
