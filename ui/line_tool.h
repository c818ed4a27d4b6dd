// The line tool: its state and the drawing area's mouse logic for drawing
// lines.
#pragma once

#include <cstdint>

#include "render/scene.h"
#include "ui/pointer_state.h"

namespace orvandel {

// The line tool's own state. Outside a drag HoverVertex is the vertex marked
// under the pointer; during a drag it is the vertex the line started at, and
// EndVertex the vertex marked as the line's end (0 = none, for both).
struct LineToolState {
    std::uint8_t HoverVertex = 0;
    std::uint8_t EndVertex = 0;
    std::int16_t LineStartX = 0;
    std::int16_t LineStartY = 0;
    std::int16_t LineEndX = 0;
    std::int16_t LineEndY = 0;
    // Whether a move since the press has set the end point. Until one has,
    // no rubber band is drawn and the release commits nothing, so a click
    // never draws a line to a stale end point.
    bool EndSet = false;
};

// The vertex whose hit square (within 4 pixels in both directions) holds the
// pointer, the first in vertex order; 0 when none does.
std::uint8_t VertexAtMouse(const PolygonModel& model, const PointerState& pointer);

// The drawing area's mouse logic outside magnifier mode: a press starts a
// line at the marked vertex or the pointer, moves drag a rubber band that
// snaps to vertices, the release commits it into BasePicture and, when
// intersectionsChecked, shows the crossings again. The band and the marks
// are drawn into ScreenPicture and only the committed line into
// BasePicture, so no order of events leaves an overlay in what is saved.
//
// The figure may be redrawn during a drag ("repaint" from the keyboard):
// the refresh wipes the band and the marks, and the drag carries on over
// the new figure. The next move draws the band again, and the release
// commits the line into the new figure, from the same start.
void LineTool(Scene& scene, PointerState& pointer, LineToolState& line, ToolAction action,
              bool intersectionsChecked);

// Ends a drag without committing the line (Escape, or a press the window
// lost): the band and both vertex marks are wiped from the screen,
// BasePicture is untouched and, when intersectionsChecked, the markers the
// band and the marks wiped are drawn again, so the screen shows what it
// showed before the press. Outside a drag it does nothing.
void CancelLine(Scene& scene, PointerState& pointer, LineToolState& line, bool intersectionsChecked);

}  // namespace orvandel
