// The figure of the n-gon as shapes, for pictures of any size up to n = 1000.
#pragma once

#include <vector>

#include "base/color.h"
#include "geometry/crossing_table.h"
#include "geometry/polygon_model.h"
#include "platform/files/vector_picture.h"

namespace orvandel {

// The figure of the regular n-gon as shapes, for pictures of any size: the
// same elements, colours and proportions as the drawing area's figure, the
// vertices at their exact positions rather than at whole pixels. n may go
// beyond what the window shows, up to kMaxVectorEdgeCount.
inline constexpr int kMaxVectorEdgeCount = 1000;

// The drawing area's pixel (i, j) is the unit square at (i, j), so the
// centre pixel has its middle half a unit further on.
inline constexpr double kVectorCentre = kCentre + 0.5;

// The exact position of vertex i (1..n) in drawing-area units.
VectorPoint VectorVertex(int n, int i);

// Background, white disc, every chord in chordColour, the vertex and centre
// dots and the circle, in the order the drawing area paints them.
VectorPicture VectorFigure(int n, TColor chordColour);

// The background and the white disc alone, the ground that a figure's
// chords and dots are drawn on.
VectorPicture VectorGround(int n);
// The chords, the dots and the circle, over whatever the picture holds.
void AddVectorChordsAndDots(VectorPicture& picture, int n, TColor chordColour);

// Every crossing point of the figure, n rotated copies of each table entry,
// as a dot in the colour of its multiplicity, in table order.
void AddVectorMarkers(VectorPicture& picture, const CrossingTable& table, int n);

}  // namespace orvandel
