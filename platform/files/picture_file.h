// The picture formats a name asks for, and pixel pictures written whole or
// not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QImage>

#include "platform/files/whole_file.h"

namespace orvandel {

enum class PictureFormat { Bmp, Png, Svg };

// The format that a file name's extension (.bmp, .png, .svg, in any case)
// asks for; none for any other name.
std::optional<PictureFormat> FormatOfFileName(std::string_view path);

// The image encoded as BMP or PNG into the file. SVG is no pixel format:
// asking for it throws std::invalid_argument.
void WriteImage(WholeFile& file, const QImage& image, PictureFormat format);

// The image written whole or not at all, as WholeFile does.
void WritePictureFile(const QImage& image, const std::string& path, PictureFormat format);

}  // namespace orvandel
