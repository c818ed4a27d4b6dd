#pragma once

#include <QString>

#include "render/scene.h"

namespace orvandel {

// Saves what BasePicture shows under the path, whole or not at all, in the
// format its extension names: BMP or PNG the pixels, SVG the figure and the
// committed lines as vectors. Another extension, or none, throws
// PictureFileError and writes nothing.
void SaveBasePicture(const Scene& scene, const QString& path);

}  // namespace orvandel
