// The line tool's press, drag and release, and the vertex under the pointer.
#include "ui/line_tool.h"

#include "render/crossing_markers.h"
#include "render/figure.h"
#include "render/line_history.h"
#include "render/pictures.h"
#include "render/vertex_marks.h"

namespace orvandel {
namespace {

// Half the hit square's side, exclusive: the pointer is on a vertex when it
// is at most 4 pixels off in both directions.
constexpr int kHitReach = 5;

struct PixelPoint {
    std::int16_t X;
    std::int16_t Y;
};

// Vertex pixels lie within the drawing area, so they always fit.
PixelPoint VertexPixel(const PolygonModel& model, int v) {
    const Vertex& vertex = model.Vertices(v);
    return {static_cast<std::int16_t>(vertex.Px), static_cast<std::int16_t>(vertex.Py)};
}

void PressLine(Scene& scene, PointerState& pointer, LineToolState& line) {
    // A new n redraws the figure without a move: the vertex marked before may
    // have moved away from the pointer or be gone. The line then starts at
    // the pointer, as when no vertex is marked. (During a drag HoverVertex is
    // the start vertex, which a second press keeps.)
    if (!pointer.Dragging && line.HoverVertex != 0 &&
        VertexAtMouse(scene.Model, pointer) != line.HoverVertex) {
        line.HoverVertex = 0;
    }
    pointer.Dragging = true;
    if (line.HoverVertex != 0) {
        const PixelPoint start = VertexPixel(scene.Model, line.HoverVertex);
        line.LineStartX = start.X;
        line.LineStartY = start.Y;
    } else {
        line.LineStartX = pointer.MouseX;
        line.LineStartY = pointer.MouseY;
    }
    line.EndSet = false;
}

void Hover(Scene& scene, LineToolState& line, std::uint8_t v) {
    if (v == line.HoverVertex) return;
    ClearVertexHighlight(scene, line.HoverVertex);
    HighlightVertex(scene, v);
    line.HoverVertex = v;
}

// Back on the start vertex the end stays where it was, so the band does not
// collapse to a point while the pointer crosses its own start.
void MoveLineEnd(const PolygonModel& model, const PointerState& pointer, LineToolState& line,
                 std::uint8_t v) {
    if (v == 0) {
        line.LineEndX = pointer.MouseX;
        line.LineEndY = pointer.MouseY;
        line.EndSet = true;
    } else if (v != line.HoverVertex) {
        const PixelPoint end = VertexPixel(model, v);
        line.LineEndX = end.X;
        line.LineEndY = end.Y;
        line.EndSet = true;
    }
}

// The line in the user's pen, into the picture given.
TRect DrawLine(Scene& scene, const LineToolState& line, TBitmap& picture) {
    return DrawSegment(picture.Canvas(), PenColor(scene.Pen), line.LineStartX, line.LineStartY,
                       line.LineEndX, line.LineEndY, scene.Pen.PenWidthChoice);
}

// The band is drawn into ScreenPicture and its box queued for restoring, so
// the next move or the release wipes it with a copy of just that box.
void Drag(Scene& scene, const PointerState& pointer, LineToolState& line, std::uint8_t v) {
    PictureSet& pictures = scene.Pictures;
    ClearVertexHighlight(scene, line.EndVertex);
    MoveLineEnd(scene.Model, pointer, line, v);
    RestoreScreen(pictures);
    if (line.EndSet) {
        const TRect band = DrawLine(scene, line, pictures.ScreenPicture);
        AddRestoreRect(pictures, band);
        AddFlushRect(pictures, band);
    }
    HighlightVertex(scene, v);
    FlushScreen(pictures);
    line.EndVertex = v;
}

void MoveLine(Scene& scene, const PointerState& pointer, LineToolState& line) {
    const std::uint8_t v = VertexAtMouse(scene.Model, pointer);
    if (pointer.Dragging) {
        Drag(scene, pointer, line, v);
    } else {
        Hover(scene, line, v);
    }
}

// Committing into BasePicture and then restoring the band's box shows the
// line for good; both marks go, so a vertex under the pointer stays unmarked
// until the pointer moves again.
void ReleaseLine(Scene& scene, PointerState& pointer, LineToolState& line,
                 bool intersectionsChecked) {
    PictureSet& pictures = scene.Pictures;
    if (pointer.Dragging) {
        if (line.EndSet) {
            AddRestoreRect(pictures, CommitLine(scene, {line.LineStartX, line.LineStartY, line.LineEndX,
                                                        line.LineEndY, PenColor(scene.Pen),
                                                        scene.Pen.PenWidthChoice}));
        }
        ClearVertexHighlight(scene, line.EndVertex);
        RestoreScreen(pictures);
        FlushScreen(pictures);
        ClearVertexHighlight(scene, line.HoverVertex);
        pointer.Dragging = false;
    } else {
        ClearVertexHighlight(scene, line.HoverVertex);
    }
    line.HoverVertex = 0;
    line.EndVertex = 0;
    if (intersectionsChecked) ShowCrossings(scene);
}

}  // namespace

std::uint8_t VertexAtMouse(const PolygonModel& model, const PointerState& pointer) {
    for (int i = 1; i <= model.EdgeCount; ++i) {
        const Vertex& v = model.Vertices(i);
        if (v.Px - kHitReach < pointer.MouseX && pointer.MouseX < v.Px + kHitReach &&
            v.Py - kHitReach < pointer.MouseY && pointer.MouseY < v.Py + kHitReach) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return 0;
}

void LineTool(Scene& scene, PointerState& pointer, LineToolState& line, ToolAction action,
              bool intersectionsChecked) {
    switch (action) {
        case ToolAction::Press:
            PressLine(scene, pointer, line);
            break;
        case ToolAction::Move:
            MoveLine(scene, pointer, line);
            break;
        case ToolAction::Release:
            ReleaseLine(scene, pointer, line, intersectionsChecked);
            break;
    }
}

void CancelLine(Scene& scene, PointerState& pointer, LineToolState& line, bool intersectionsChecked) {
    if (!pointer.Dragging) return;
    PictureSet& pictures = scene.Pictures;
    // The band's box is queued for restoring since the last move drew it.
    ClearVertexHighlight(scene, line.EndVertex);
    ClearVertexHighlight(scene, line.HoverVertex);
    RestoreScreen(pictures);
    FlushScreen(pictures);
    pointer.Dragging = false;
    line.HoverVertex = 0;
    line.EndVertex = 0;
    line.EndSet = false;
    if (intersectionsChecked) ShowCrossings(scene);
}

}  // namespace orvandel
