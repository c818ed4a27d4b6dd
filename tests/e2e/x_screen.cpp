// Reading the X screen's pixels and windows' properties with Xlib.
#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace orvandel {
namespace {

// A property of 32-bit items of a window, or of the root window for window
// 0; empty when it is unset or of another type.
std::vector<long> Property(const std::string& display, unsigned long window, const std::string& name, Atom type) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return {};
    std::vector<long> values;
    Atom found = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Window owner = window != 0 ? window : DefaultRootWindow(connection);
    if (XGetWindowProperty(connection, owner, XInternAtom(connection, name.c_str(), False), 0, 64, False, type,
                           &found, &format, &count, &after, &data) == Success &&
        found == type && format == 32) {
        // Xlib hands 32-bit items out as longs.
        const auto* items = reinterpret_cast<const long*>(data);
        values.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    XCloseDisplay(connection);
    return values;
}

}  // namespace

std::vector<std::uint32_t> GrabScreen(const std::string& display, int left, int top, int width,
                                      int height) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return {};
    // Asking for a block that reaches past the screen is an X error, which
    // ends the process.
    const int screen = DefaultScreen(connection);
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > DisplayWidth(connection, screen) ||
        top + height > DisplayHeight(connection, screen)) {
        XCloseDisplay(connection);
        return {};
    }
    std::vector<std::uint32_t> pixels;
    XImage* image = XGetImage(connection, DefaultRootWindow(connection), left, top,
                              static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                              ZPixmap);
    if (image != nullptr) {
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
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

std::optional<std::array<int, 4>> WindowOnScreen(const std::string& display, unsigned long window) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return std::nullopt;
    std::optional<std::array<int, 4>> area;
    XWindowAttributes attributes;
    Window child = 0;
    int left = 0;
    int top = 0;
    if (XGetWindowAttributes(connection, window, &attributes) != 0 &&
        XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &left, &top, &child) != 0) {
        area = std::array{left, top, attributes.width, attributes.height};
    }
    XCloseDisplay(connection);
    return area;
}

std::vector<long> CardinalProperty(const std::string& display, unsigned long window, const std::string& name) {
    return Property(display, window, name, XA_CARDINAL);
}

// Some window managers name their check window before they take over the
// mapping of windows, which is what a window manager does first.
bool WindowManagerRuns(const std::string& display) {
    if (Property(display, 0, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) return false;
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    XWindowAttributes root;
    const bool redirects = XGetWindowAttributes(connection, DefaultRootWindow(connection), &root) != 0 &&
                           (root.all_event_masks & SubstructureRedirectMask) != 0;
    XCloseDisplay(connection);
    return redirects;
}

}  // namespace orvandel
