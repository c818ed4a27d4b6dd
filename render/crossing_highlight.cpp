// The highlight of a crossing's diagonals and the taking away of it.
#include "render/crossing_highlight.h"

#include "render/crossing_markers.h"
#include "render/figure.h"
#include "render/pictures.h"

namespace orvandel {
namespace {

constexpr TColor kHighlightColour = clRed;
constexpr std::uint8_t kHighlightWidth = 3;
constexpr int kDotSize = 5;

}  // namespace

TRect DrawCrossingHighlight(Scene& scene, const CrossingPoint& point) {
    PictureSet& pictures = scene.Pictures;
    TCanvas& screen = pictures.ScreenPicture.Canvas();
    const int markerPenWidth = screen.Pen.Width;
    // A wider pen grows the point's marker past its 5 x 5 box.
    const int grow = markerPenWidth;
    TRect box{point.DotCorner.X - grow, point.DotCorner.Y - grow, point.DotCorner.X + kDotSize + grow,
              point.DotCorner.Y + kDotSize + grow};
    for (const auto& [from, to] : point.Diagonals) {
        const TSegment chord = ChordSegment(scene.Model, from, to);
        box = Union(box, DrawSegment(screen, kHighlightColour, static_cast<std::int16_t>(chord.From.X),
                                     static_cast<std::int16_t>(chord.From.Y), static_cast<std::int16_t>(chord.To.X),
                                     static_cast<std::int16_t>(chord.To.Y), kHighlightWidth));
    }
    // The markers' outlines take the pen width the canvas had before, as the
    // point's own marker does here.
    screen.Pen.Width = markerPenWidth;
    screen.Pen.Color = point.Colour;
    screen.Brush.Color = point.Colour;
    screen.Brush.Style = TBrushStyle::bsSolid;
    screen.Ellipse(point.DotCorner.X, point.DotCorner.Y, point.DotCorner.X + kDotSize, point.DotCorner.Y + kDotSize);
    AddFlushRect(pictures, box);
    FlushScreen(pictures);
    return box;
}

void ClearCrossingHighlight(Scene& scene, const TRect& box) {
    PictureSet& pictures = scene.Pictures;
    AddRestoreRect(pictures, box);
    RestoreScreen(pictures);
    if (scene.CrossingsShown) DrawCrossingMarkers(scene);
    FlushScreen(pictures);
}

}  // namespace orvandel
