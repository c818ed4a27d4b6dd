#pragma once

#include "platform/rect.h"
#include "render/committed_lines.h"
#include "render/scene.h"

namespace orvandel {

// Draws the line into BasePicture and records it as the newest committed
// line. The result is the box of the change, for the caller's refresh
// regions.
TRect CommitLine(Scene& scene, const CommittedLine& line);

}  // namespace orvandel
