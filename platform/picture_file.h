#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace orvandel {

enum class PictureFormat { Bmp, Png, Svg };

// The format that a file name's extension (.bmp, .png, .svg, in any case)
// asks for; none for any other name.
std::optional<PictureFormat> FormatOfFileName(const QString& path);

// A picture that could not be written; what() names the file and the reason,
// in the user's language where the program has translations loaded.
class PictureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error for a file that cannot be written for the reason given.
PictureFileError CannotWrite(const QString& path, const QString& reason);

// Throws PictureFileError when the path names something that a picture may
// not replace or a folder that does not exist. WriteWholeFile checks this
// itself; a caller that spends long on a picture asks first.
void CheckPictureTarget(const QString& path);

// Writes the bytes whole or not at all: into a temporary file in the target's
// folder, renamed over the target only once complete. A symbolic link stays a
// link and the file it names is replaced; a device, pipe or socket is refused.
// On failure the old file, if any, is left as it was, no temporary file
// remains, and PictureFileError is thrown.
void WriteWholeFile(QByteArrayView bytes, const QString& path);

// The image encoded as BMP or PNG, written by WriteWholeFile. SVG is no
// pixel format: asking for it throws std::invalid_argument.
void WritePictureFile(const QImage& image, const QString& path, PictureFormat format);

}  // namespace orvandel
