// stb_image compiled into the tests.
#include "image_file_reader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace orvandel {

std::optional<DecodedImage> ReadImageFile(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for three channels makes stb_image convert greyscale, palette or alpha files to RGB,
    // so the loop can step three bytes a pixel; channels only receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (data == nullptr) return std::nullopt;
    DecodedImage image{width, height, {}};
    image.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        const unsigned char* rgb = data + 3 * i;
        // Red takes the lowest byte: 1, 2, 3 become 0x030201.
        image.Pixels.push_back(rgb[0] | (rgb[1] << 8) | (static_cast<TColor>(rgb[2]) << 16));
    }
    stbi_image_free(data);
    return image;
}

}  // namespace orvandel
