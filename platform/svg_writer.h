#pragma once

#include <string>

#include "platform/vector_picture.h"

namespace orvandel {

// The picture as an SVG 1.1 document of pixels x pixels (its longer side),
// the shapes in the picture's own units through the view box. Neighbouring
// shapes of one style share a group, which keeps large figures small.
std::string SvgDocument(const VectorPicture& picture, int pixels);

}  // namespace orvandel
