// Saving a picture in the format its name asks for, the shapes made only for
// SVG.
#include "render/base_picture_file.h"

#include "platform/files/picture_file.h"
#include "platform/files/picture_file_texts.h"
#include "platform/files/svg_writer.h"
#include "render/vector_base_picture.h"

namespace orvandel {

// The name is judged first, so an unknown extension throws before shapes is called or a file is
// touched.
void SavePicture(const QImage& pixels, const std::function<VectorPicture()>& shapes, const std::string& path) {
    const std::optional<PictureFormat> format = FormatOfFileName(path);
    if (!format) {
        throw CannotWrite(path, PictureFileTexts::tr("the name must end in .bmp, .png or .svg, which chooses the format"));
    }
    if (*format != PictureFormat::Svg) {
        WritePictureFile(pixels, path, *format);
        return;
    }
    // An SVG needs the pixels too, for their width. The byte view below does not own the text, so
    // document must outlive the write.
    const std::string document = SvgDocument(shapes(), pixels.width());
    WriteWholeFile(QByteArrayView(document.data(), static_cast<qsizetype>(document.size())), path);
}

// The lambda holds scene by reference, which suffices because SavePicture calls it before
// returning or not at all.
void SaveBasePicture(const Scene& scene, const std::string& path) {
    SavePicture(scene.Pictures.BasePicture.Image(), [&] { return VectorBasePicture(scene.Model, scene.Base); }, path);
}

}  // namespace orvandel
