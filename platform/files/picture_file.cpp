// BMP and PNG through Qt's image writer into a whole file.
#include "platform/files/picture_file.h"

#include <stdexcept>

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace orvandel {
namespace {

const char* FormatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp:
            return "BMP";
        case PictureFormat::Png:
            return "PNG";
        case PictureFormat::Svg:
            break;
    }
    // Reached for Svg, whose case leaves the switch instead of returning.
    throw std::invalid_argument("SVG is not a pixel format");
}

// Only the text is lowered, so the ending must be given in lower case. Folding covers A to Z
// alone, whatever the locale: ".PnG" matches ".png", and other bytes must be equal.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Without this check the subtraction would wrap around and substr would throw.
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace

// No slash is part of an extension, so the path's end is its name's.
std::optional<PictureFormat> FormatOfFileName(std::string_view path) {
    if (EndsWithIgnoringCase(path, ".bmp")) return PictureFormat::Bmp;
    if (EndsWithIgnoringCase(path, ".png")) return PictureFormat::Png;
    if (EndsWithIgnoringCase(path, ".svg")) return PictureFormat::Svg;
    return std::nullopt;
}

void WriteImage(WholeFile& file, const QImage& image, PictureFormat format) {
    // Looked up first, so that SVG throws before anything is encoded or the file is touched.
    const char* formatName = FormatName(format);
    // The picture is encoded in memory, so the encoder's own error text can go to file.Fail, and
    // the bytes reach the file in a single Write.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatName);
    if (!writer.write(image)) file.Fail(writer.errorString());
    file.Write(encoded);
}

void WritePictureFile(const QImage& image, const std::string& path, PictureFormat format) {
    WholeFile file(path);
    WriteImage(file, image, format);
    // Comes last: an exception from WriteImage leaves the function before the commit.
    file.Commit();
}

}  // namespace orvandel
