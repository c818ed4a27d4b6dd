// What the X server itself shows and holds: pixels of the screen and
// properties of windows, independent of the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvandel {

// A block of the X screen's pixels as 0x00RRGGBB, row by row, read straight
// from the X server: what the user sees, independent of the program's own
// pictures. Empty when the display or the block cannot be read, or the block
// is not wholly on the screen.
std::vector<std::uint32_t> GrabScreen(const std::string& display, int left, int top, int width,
                                      int height);

// Announces a font resolution in the server's X resources (Xft.dpi), as a
// desktop set to a scale of dpi / 96 does; programs started afterwards read it.
bool SetXftDpi(const std::string& display, int dpi);

// A window's client area on the screen, read from the server: left, top,
// width, height. Empty when the window cannot be read.
std::optional<std::array<int, 4>> WindowOnScreen(const std::string& display, unsigned long window);

// A property of 32-bit numbers (CARDINAL) of a window, or of the root window
// for window 0: _NET_FRAME_EXTENTS is left, right, top, bottom, and
// _NET_WORKAREA left, top, width, height for each desktop. Empty when unset.
std::vector<long> CardinalProperty(const std::string& display, unsigned long window, const std::string& name);

// Whether a window manager runs: it names its check window on the root and
// has taken over the mapping of windows.
bool WindowManagerRuns(const std::string& display);

}  // namespace orvandel
