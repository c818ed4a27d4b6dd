#include "render/figure.h"

#include <algorithm>

#include "geometry/checked.h"

namespace orvandel {
namespace {

constexpr TColor kBackground = 0xE0E0E0;
constexpr TRect kDiscBox = {20, 20, 981, 981};

TRect DotBox(int x, int y) { return {x - 2, y - 2, x + 3, y + 3}; }

}  // namespace

void DrawFigure(Scene& scene) {
    scene.Busy = true;
    PictureSet& pictures = scene.Pictures;
    pictures.DrawTarget = &pictures.BasePicture;
    TBitmap& target = *pictures.DrawTarget;
    TCanvas& canvas = target.Canvas();
    FillVertices(scene.Model);

    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kBackground;
    canvas.FillRect({0, 0, target.Width(), target.Height()});

    // The disc's outline keeps whatever pen colour the canvas holds; the
    // circle drawn last paints over it.
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(kDiscBox);

    const int n = scene.Model.EdgeCount;
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            DrawChord(scene, i, j, 1);
        }
    }

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    for (int i = 1; i <= n; ++i) {
        const Vertex& v = scene.Model.Vertices(i);
        canvas.Ellipse(DotBox(v.Px, v.Py));
    }
    canvas.Ellipse(DotBox(500, 500));

    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(kDiscBox);
    scene.Busy = false;
}

void DrawChord(Scene& scene, int i, int j, std::uint8_t width) {
    const Vertex& a = scene.Model.Vertices(i);
    const Vertex& b = scene.Model.Vertices(j);
    DrawSegment(scene, CheckedNarrow<std::int16_t>(a.Px, "vertex column"),
                CheckedNarrow<std::int16_t>(a.Py, "vertex row"),
                CheckedNarrow<std::int16_t>(b.Px, "vertex column"),
                CheckedNarrow<std::int16_t>(b.Py, "vertex row"), width);
}

void DrawSegment(Scene& scene, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                 std::uint8_t width) {
    TCanvas& canvas = scene.Pictures.DrawTarget->Canvas();
    canvas.Pen.Width = width;
    canvas.Pen.Color = PenColor(scene.Pen);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    canvas.LineTo(x2, y2);
    scene.LastLineRect = LineBounds(x1, y1, x2, y2);
}

TRect LineBounds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    return {std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 2,
            std::max(y1, y2) + 2};
}

}  // namespace orvandel
