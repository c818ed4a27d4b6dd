// A picture of shapes as an SVG document.
#pragma once

#include <functional>
#include <string>

#include "platform/files/vector_picture.h"

namespace orvandel {

// The picture as an SVG 1.1 document of pixels x pixels (its longer side),
// the shapes in the picture's own units through the view box. Neighbouring
// shapes of one style share a group, which keeps large figures small.
// Progress, if given, is told the fraction written now and then.
std::string SvgDocument(const VectorPicture& picture, int pixels,
                        const std::function<void(double done)>& progress = {});

}  // namespace orvandel
