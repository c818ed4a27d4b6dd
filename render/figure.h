#pragma once

#include <cstdint>

#include "platform/rect.h"
#include "render/scene.h"

namespace orvandel {

// Refills the vertex table and draws the figure for the current n into
// BasePicture: background, white disc, every chord in the pen colour, the
// vertex and centre dots, and the circle. The caller refreshes the screen.
void DrawFigure(Scene& scene);

// The chord between vertices i and j (1..60), through DrawSegment.
void DrawChord(Scene& scene, int i, int j, std::uint8_t width);

// A segment in Palette[PenColorIndex] into DrawTarget; sets LastLineRect.
void DrawSegment(Scene& scene, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                 std::uint8_t width);

// The segment's bounding box with a margin of one pixel on every side.
TRect LineBounds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

}  // namespace orvandel
