// The render command: the picture the arguments ask for, written to its file.
#pragma once

#include <functional>

#include "cli/arguments.h"

namespace orvandel {

// Draws the picture the arguments ask for and writes it whole or not at all;
// throws UsageError or PictureFileError. Progress, if given, is told how far
// the drawing has come.
void RenderPicture(const Arguments& arguments, const std::function<void(double done)>& progress = {});

}  // namespace orvandel
