// Setting n as the window does: in the model and on the edge-count and angle
// labels.
#pragma once

#include <cstdint>

#include "platform/widgets/label.h"
#include "render/scene.h"

namespace orvandel {

// Sets n in the model and shows it and the central angle on their labels.
void SetEdgeCount(Scene& scene, TLabel& edgeCountLabel, TLabel& angleLabel, std::uint8_t n);

}  // namespace orvandel
