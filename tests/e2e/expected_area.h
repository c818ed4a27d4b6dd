// What the drawing area must show, for the end-to-end tests to compare the
// screen with.
#pragma once

#include <functional>

#include <QImage>

#include "render/scene.h"

namespace orvandel {

// What the drawing area must show for n edges, computed in this process by
// the same rendering code: the figure, then the markers and the panel, then
// whatever more draws on the scene as the program should have.
enum class Overlays { None, Crossings, CrossingsAndStatistics };
QImage ExpectedArea(int n, Overlays overlays, const std::function<void(Scene&)>& more = {});

}  // namespace orvandel
