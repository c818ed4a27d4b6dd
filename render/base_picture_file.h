#pragma once

#include <string>

#include "render/scene.h"

namespace orvandel {

// Saves what BasePicture shows under the path, the file system's own bytes,
// whole or not at all, in the format its extension names: BMP or PNG the
// pixels, SVG the figure and the committed lines as vectors. Another
// extension, or none, throws PictureFileError and writes nothing.
void SaveBasePicture(const Scene& scene, const std::string& path);

}  // namespace orvandel
