// The figure of the n-gon in BasePicture: its first drawing with the scene's
// pictures, and the one step that redraws it for everyone.
#pragma once

#include <cstdint>

#include "base/rect.h"
#include "geometry/polygon_model.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "render/region_map.h"
#include "render/scene.h"

namespace orvandel {

// Refills the vertex table and draws the figure for the current n into
// BasePicture: background, white disc, the regions' fill when Base.Regions
// asks for it (which it keeps), every chord in the pen colour, the vertex
// and centre dots, and the circle. The committed lines go with their pixels.
// The caller refreshes the screen.
void DrawFigure(Scene& scene);

// The figure of the model's filled vertex table, its chords in chordColour,
// over the whole of target; with regions, every region filled in the colour
// of its number of sides under the chords, dots and circle.
void PaintFigure(TBitmap& target, const PolygonModel& model, TColor chordColour,
                 const RegionMap* regions = nullptr);

// The one step that redraws the figure for everyone (reset, "repaint",
// unchecking "intersections", a step of n): draws it anew and shows it
// whole. Every overlay, every committed line and the crossing markers go,
// so the markers no longer count as shown.
void RedrawFigure(Scene& scene);

// Creates the pictures for the drawing area, draws the figure for the
// model's n and restores it whole into ScreenPicture. The flush stays
// pending: the drawing area's first paint shows the picture.
void CreateScene(Scene& scene, TCanvas& drawingArea);

// The chord from vertex i to vertex j (1..60), its ends checked to fit the
// 16-bit coordinates of DrawSegment. The figure paints all its chords as
// one set of such segments.
TSegment ChordSegment(const PolygonModel& model, int i, int j);

// A segment in colour with a pen width pixels wide, drawn into target; the
// result is its bounds, LineBounds, for the caller's refresh regions.
TRect DrawSegment(TCanvas& target, TColor colour, std::int16_t x1, std::int16_t y1,
                  std::int16_t x2, std::int16_t y2, std::uint8_t width);

// The segment's bounding box with a margin of one pixel on every side.
TRect LineBounds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

}  // namespace orvandel
