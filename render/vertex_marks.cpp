// The vertex marks, drawn over ScreenPicture and restored from BasePicture.
#include "render/vertex_marks.h"

#include "render/pictures.h"

namespace orvandel {

TRect VertexBox(const PolygonModel& model, int v) {
    const Vertex& vertex = model.Vertices(v);
    return {vertex.Px - 5, vertex.Py - 5, vertex.Px + 6, vertex.Py + 6};
}

void HighlightVertex(Scene& scene, int v) {
    if (v == 0) return;
    const TRect r = VertexBox(scene.Model, v);
    TCanvas& canvas = scene.Pictures.ScreenPicture.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 1;
    // The box excludes its right column and bottom row; the frame's corners
    // are both on it.
    canvas.Frame(r.Left, r.Top, r.Right - 1, r.Bottom - 1, 2);
    AddFlushRect(scene.Pictures, r);
    FlushScreen(scene.Pictures);
}

void ClearVertexHighlight(Scene& scene, int v) {
    if (v == 0) return;
    AddRestoreRect(scene.Pictures, VertexBox(scene.Model, v));
    RestoreScreen(scene.Pictures);
    FlushScreen(scene.Pictures);
}

}  // namespace orvandel
