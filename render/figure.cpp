// The figure: its background, disc, chords as one set of segments, dots and
// circle.
#include "render/figure.h"

#include <algorithm>
#include <vector>

#include "base/checked.h"
#include "render/crossing_markers.h"
#include "render/pictures.h"
#include "render/region_colours.h"

namespace orvandel {
namespace {

constexpr TColor kBackground = 0xE0E0E0;

// Right and bottom are exclusive, so the box is five pixels wide and centred on the point: x = 100
// gives 98 to 103, columns 98 through 102.
TRect DotBox(int x, int y) { return {x - 2, y - 2, x + 3, y + 3}; }

}  // namespace

void DrawFigure(Scene& scene) {
    const BusyScope busy(scene);
    // The chords and the vertex dots are both read from this table, so it has to match the current
    // n before anything is painted.
    FillVertices(scene.Model);
    const TColor chordColour = PenColor(scene.Pen);
    const bool filled = scene.Base.Regions;
    PaintFigure(scene.Pictures.BasePicture, scene.Model, chordColour,
                filled ? &scene.RegionMaps.For(scene.Model.EdgeCount) : nullptr);
    // Base is replaced whole, which empties both line lists: neither undo nor redo can bring back
    // a line of the earlier figure. The region choice, read above, is carried over.
    scene.Base = BaseContents{chordColour, {}, {}, filled};
}

void PaintFigure(TBitmap& target, const PolygonModel& model, TColor chordColour, const RegionMap* regions) {
    TCanvas& canvas = target.Canvas();
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kBackground;
    // DrawSegment leaves its own width on this canvas after a committed line, so the width is set
    // again here; chords, dots and circle all rely on it.
    canvas.Pen.Width = 1;
    canvas.FillRect({0, 0, target.Width(), target.Height()});

    // The disc's outline keeps whatever pen colour the canvas holds; the
    // circle drawn last paints over it.
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(kDiscBox);
    if (regions) canvas.PaintIndexed(regions->Sides, RegionPalette());

    // The chords go to the canvas as one set, with one damage box for all.
    const int n = model.EdgeCount;
    std::vector<TSegment> chords;
    chords.reserve(static_cast<std::size_t>(n * (n - 1) / 2));
    // With j starting above i, each pair of vertices gives one chord: n = 5 makes 4 + 3 + 2 + 1 =
    // 10, the number reserved.
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            chords.push_back(ChordSegment(model, i, j));
        }
    }
    canvas.Pen.Color = chordColour;
    canvas.Lines(chords);

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    for (int i = 1; i <= n; ++i) {
        const Vertex& v = model.Vertices(i);
        canvas.Ellipse(DotBox(v.Px, v.Py));
    }
    canvas.Ellipse(DotBox(kCentre, kCentre));

    // With the brush still solid black, this last ellipse would cover the whole figure; cleared,
    // it adds just the outline, in the black pen set for the dots.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(kDiscBox);
}

void RedrawFigure(Scene& scene) {
    ForgetCrossings(scene);
    DrawFigure(scene);
    RefreshAll(scene.Pictures);
}

void CreateScene(Scene& scene, TCanvas& drawingArea) {
    CreatePictures(scene.Pictures, drawingArea);
    DrawFigure(scene);
    // RestoreScreen returns at once when no restore is pending, so the full rectangle is queued
    // first. The restore then passes it to the flush region, where it waits.
    AddRestoreRect(scene.Pictures, kFullRect);
    RestoreScreen(scene.Pictures);
}

TSegment ChordSegment(const PolygonModel& model, int i, int j) {
    const Vertex& a = model.Vertices(i);
    const Vertex& b = model.Vertices(j);
    return {{CheckedNarrow<std::int16_t>(a.Px, "vertex column"), CheckedNarrow<std::int16_t>(a.Py, "vertex row")},
            {CheckedNarrow<std::int16_t>(b.Px, "vertex column"), CheckedNarrow<std::int16_t>(b.Py, "vertex row")}};
}

TRect DrawSegment(TCanvas& target, TColor colour, std::int16_t x1, std::int16_t y1,
                  std::int16_t x2, std::int16_t y2, std::uint8_t width) {
    target.Pen.Width = width;
    target.Pen.Color = colour;
    target.MoveTo(x1, y1);
    target.LineTo(x2, y2);
    return LineBounds(x1, y1, x2, y2);
}

// The ends may come in either order. Columns 10 and 4 give left 3 and right 12: one spare column
// on each side, with 2 added on the right because that edge is exclusive. The pen width plays no
// part in the box.
TRect LineBounds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    return {std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 2,
            std::max(y1, y2) + 2};
}

}  // namespace orvandel
