// The render command: its picture sizes and the picture written to its file.
#pragma once

#include <functional>

#include "cli/arguments.h"
#include "render/pictures.h"

namespace orvandel {

// Picture sizes the render command accepts, in pixels a side. The drawing
// area's own size is the default and keeps its pixel-exact picture.
inline constexpr int kDrawingAreaSize = kAreaSize;
inline constexpr int kMinPictureSize = 16;
inline constexpr int kMaxPictureSize = 16000;
// The crossings come from the window's own search, which serves its n.
inline constexpr int kMaxCrossingsEdgeCount = 60;

// Draws the picture the arguments ask for and writes it whole or not at all;
// throws UsageError or PictureFileError. Progress, if given, is told how far
// the drawing has come.
void RenderPicture(const Arguments& arguments, const std::function<void(double done)>& progress = {});

}  // namespace orvandel
