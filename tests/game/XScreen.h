#pragma once
// What the X server shows: windows found by name, and screenshots read from the root window.

#include <optional>
#include <string>

#include <X11/Xlib.h>

#include "tests/support/TestDriver.h"

namespace gametest {

class XScreen {
public:
    // The display of $DISPLAY; isOpen() is false without one.
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    struct Place {
        int x, y, width, height;  // on the root window
    };
    // The place of the first window named `title`, if one is mapped.
    std::optional<Place> findWindow(const std::string& title);
    // The place of the window with the id.
    std::optional<Place> placeOf(::Window window);

    // What the screen shows over the place, addressed as an interface of `points` width
    // (the pixels per point follow from the place's width).
    std::optional<ui::Frame> screenshot(const Place& place, int points);

private:
    ::Window findNamed(::Window parent, const std::string& title);

    Display* display_ = nullptr;
};

}  // namespace gametest
