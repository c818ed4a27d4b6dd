// Saving a picture of the figure to a file: the pixels or the shapes, as the
// extension asks; shared by the window's save and the command line.
#pragma once

#include <functional>
#include <string>

#include <QImage>

#include "platform/files/vector_picture.h"
#include "render/scene.h"

namespace orvandel {

// Saves a picture under the path, the file system's own bytes, whole or not
// at all, in the format its extension names: BMP or PNG the pixels, SVG the
// shapes, made only when asked for. Another extension, or none, throws
// PictureFileError and writes nothing.
void SavePicture(const QImage& pixels, const std::function<VectorPicture()>& shapes, const std::string& path);

// What BasePicture shows: its pixels, or the figure, its regions and the
// committed lines as vectors.
void SaveBasePicture(const Scene& scene, const std::string& path);

}  // namespace orvandel
