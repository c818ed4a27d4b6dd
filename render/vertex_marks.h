// The red double square that marks a vertex under the pointer or at a
// line's end, drawn over ScreenPicture and taken away again; apart from the
// line tool, whose mouse logic only says which vertex to mark.
#pragma once

#include "base/rect.h"
#include "render/scene.h"

namespace orvandel {

// The 11 x 11 box a vertex mark is drawn in and restored from.
TRect VertexBox(const PolygonModel& model, int v);

// Marks vertex v with the red double square on ScreenPicture and shows it;
// v = 0 does nothing.
void HighlightVertex(Scene& scene, int v);

// Restores vertex v's box from BasePicture and shows it; v = 0 does nothing.
void ClearVertexHighlight(Scene& scene, int v);

}  // namespace orvandel
