#pragma once

#include <QImage>

namespace orvandel {

// What the drawing area must show for n edges, computed in this process by
// the same rendering code: the figure, then the markers and the panel.
enum class Overlays { None, Crossings, CrossingsAndStatistics };
QImage ExpectedArea(int n, Overlays overlays);

}  // namespace orvandel
