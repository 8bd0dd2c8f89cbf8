/*
 * Looks up a visible window by its title on the X display that DISPLAY names, and captures screen
 * rectangles as frames. findWindow gives a window's place in root coordinates, which is the form
 * screenshot takes. When no display could be opened, the public calls return nullopt.
 */
#include "tests/game/XScreen.h"

#include <X11/Xutil.h>

namespace gametest {

XScreen::XScreen() : display_(XOpenDisplay(nullptr)) {}

XScreen::~XScreen() {
    if (display_) XCloseDisplay(display_);
}

::Window XScreen::findNamed(::Window parent, const std::string& title) {
    ::Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    // XQueryTree lists direct children only, hence the recursion below; window managers often wrap
    // a window in a frame of their own, which puts the titled one deeper.
    if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display_, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable) {
            found = children[i];
        }
        // Xlib allocates the name, so it is freed on each pass, whether it matched or not.
        if (name) XFree(name);
        if (!found) found = findNamed(children[i], title);
    }
    if (children) XFree(children);
    return found;
}

std::optional<XScreen::Place> XScreen::findWindow(const std::string& title) {
    if (!display_) return std::nullopt;
    const ::Window window = findNamed(DefaultRootWindow(display_), title);
    if (!window) return std::nullopt;
    return placeOf(window);
}

std::optional<XScreen::Place> XScreen::placeOf(::Window window) {
    XWindowAttributes attributes;
    if (!display_ || !XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
    int x = 0, y = 0;
    ::Window child = 0;
    // The attributes' x and y are relative to the parent window, so the window's own origin is
    // translated to the root instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return Place{x, y, attributes.width, attributes.height};
}

std::optional<ui::Frame> XScreen::screenshot(const Place& place, int points) {
    if (!display_ || place.width <= 0 || place.height <= 0) return std::nullopt;
    XSync(display_, False);
    // Reads the root window, so anything lying over the place is captured too. The rectangle must
    // be within the screen, or the server answers with an error.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), place.x, place.y,
                              static_cast<unsigned>(place.width), static_cast<unsigned>(place.height), AllPlanes,
                              ZPixmap);
    if (!image) return std::nullopt;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height));
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(place.width) + static_cast<std::size_t>(x)] =
                0xFF000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    // Pixels per point: 960 pixels for 480 points give 2, and a height of 640 pixels then becomes
    // 320 points.
    const float scale = static_cast<float>(place.width) / static_cast<float>(points);
    const ui::Size interface{static_cast<float>(points), static_cast<float>(place.height) / scale};
    return ui::Frame(interface, place.width, place.height, scale, std::move(argb));
}

}  // namespace gametest
