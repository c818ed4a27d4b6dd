// The crossing markers: found, drawn and forgotten.
#pragma once

#include <cstdint>

#include "base/color.h"
#include "render/scene.h"

namespace orvandel {

// The marker colour of a point with Count diagonals through it.
TColor MultiplicityColor(std::uint8_t count);

// Searches the first sector, ranks the table and draws every crossing point
// of the figure, n rotated copies per entry, on ScreenPicture and at once on
// the drawing area. Nothing is restored first.
void ShowCrossings(Scene& scene);

// Draws the markers of the table as it stands, without a new search, on
// ScreenPicture and on the drawing area, as ShowCrossings draws them.
void DrawCrossingMarkers(Scene& scene);

// The markers on screen, if any, no longer stand for a complete search of
// the figure (it is being redrawn, or n is about to change), so statistics
// wait for the next ShowCrossings. With ShowCrossings the one writer of
// CrossingsShown.
void ForgetCrossings(Scene& scene);

}  // namespace orvandel
