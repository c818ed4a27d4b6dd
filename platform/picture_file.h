#pragma once

#include <stdexcept>
#include <string>

#include <QImage>
#include <QString>

namespace orvandel {

enum class PictureFormat { Bmp, Png };

// A picture that could not be written; what() names the file and the reason.
class PictureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the image whole or not at all: into a temporary file in the target's
// folder, renamed over the target only once complete. A symbolic link stays a
// link and the file it names is replaced; a device, pipe or socket is refused.
// On failure the old file, if any, is left as it was, no temporary file
// remains, and PictureFileError is thrown.
void WritePictureFile(const QImage& image, const QString& path, PictureFormat format);

}  // namespace orvandel
