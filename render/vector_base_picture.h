// What BasePicture shows, as shapes, for an SVG of the picture.
#pragma once

#include "geometry/polygon_model.h"
#include "platform/files/vector_picture.h"
#include "render/committed_lines.h"

namespace orvandel {

// What BasePicture shows, as shapes: the figure of the model's n with its
// regions filled when they are, its chords in the colour they were drawn
// in, and the user's lines over it in their order, colours and widths. An
// end on a vertex's pixel is put on the vertex's exact position, where the
// figure's chords meet.
VectorPicture VectorBasePicture(const PolygonModel& model, const BaseContents& contents);

}  // namespace orvandel
