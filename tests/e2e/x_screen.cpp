/*
 * Talks to the X server through short-lived connections of its own: one function reads a block of
 * the root window into packed pixels, the other writes a text property on that same window. Each
 * opens the named display, gives up at once if that fails, and closes it again before returning.
 */
#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace orvandel {

std::vector<std::uint32_t> GrabScreen(const std::string& display, int left, int top, int width,
                                      int height) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return {};
    std::vector<std::uint32_t> pixels;
    XImage* image = XGetImage(connection, DefaultRootWindow(connection), left, top,
                              static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                              ZPixmap);
    if (image != nullptr) {
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The mask keeps the low 24 bits, so whatever a deeper visual stores above the
                // colour cannot upset a comparison.
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(connection);
    return pixels;
}

bool SetXftDpi(const std::string& display, int dpi) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    // Replacing drops any other resources the property held; 96 leaves just "Xft.dpi:\t96\n".
    XChangeProperty(connection, DefaultRootWindow(connection),
                    XInternAtom(connection, "RESOURCE_MANAGER", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    // Waits until the server has handled the buffered request.
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
}

}  // namespace orvandel
