#include "render/base_picture_file.h"

#include "platform/picture_file.h"
#include "platform/picture_file_texts.h"
#include "platform/svg_writer.h"
#include "render/vector_base_picture.h"

namespace orvandel {

void SaveBasePicture(const Scene& scene, const std::string& path) {
    const std::optional<PictureFormat> format = FormatOfFileName(path);
    if (!format) {
        throw CannotWrite(path, PictureFileTexts::tr("the name must end in .bmp, .png or .svg, which chooses the format"));
    }
    const TBitmap& picture = scene.Pictures.BasePicture;
    if (*format != PictureFormat::Svg) {
        WritePictureFile(picture.Image(), path, *format);
        return;
    }
    const std::string document = SvgDocument(VectorBasePicture(scene.Model, scene.Base), picture.Width());
    WriteWholeFile(QByteArrayView(document.data(), static_cast<qsizetype>(document.size())), path);
}

}  // namespace orvandel
