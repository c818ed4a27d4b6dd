// Picture files decoded independently of Qt, so that a test reads back what
// the program wrote.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"

namespace orvandel {

// A picture file decoded by stb_image, a reader independent of Qt's writers.
struct DecodedImage {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;  // row by row
    TColor Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

std::optional<DecodedImage> ReadImageFile(const std::string& path);

}  // namespace orvandel
