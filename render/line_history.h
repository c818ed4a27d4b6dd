// The user's committed lines: drawn into BasePicture, undone and redone.
#pragma once

#include <optional>

#include "base/rect.h"
#include "render/committed_lines.h"
#include "render/scene.h"

namespace orvandel {

// Draws the line into BasePicture and records it as the newest committed
// line; what was undone before can no longer be redone. The result is the
// box of the change, for the caller's refresh regions.
TRect CommitLine(Scene& scene, const CommittedLine& line);

// BasePicture drawn afresh from what Base says it holds: the figure, its
// regions filled or not, and the committed lines in their order. The caller
// refreshes the screen.
void PaintBaseContents(Scene& scene);

// Takes the newest committed line back: BasePicture becomes the figure and
// the remaining lines drawn in their order, exactly as drawing them afresh
// leaves it. The result is the box of the change, or nothing when no line
// is left to undo.
std::optional<TRect> UndoLine(Scene& scene);

// Commits again the line undone last; nothing when none is left to redo.
std::optional<TRect> RedoLine(Scene& scene);

}  // namespace orvandel
