#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvandel {

// A block of the X screen's pixels as 0x00RRGGBB, row by row, read straight
// from the X server: what the user sees, independent of the program's own
// pictures. Empty when the display or the block cannot be read.
std::vector<std::uint32_t> GrabScreen(const std::string& display, int left, int top, int width,
                                      int height);

// Announces a font resolution in the server's X resources (Xft.dpi), as a
// desktop set to a scale of dpi / 96 does; programs started afterwards read it.
bool SetXftDpi(const std::string& display, int dpi);

}  // namespace orvandel
