/*
 * Settles the interface's orientation before the window is shown, then keeps layout and drawing in
 * step. makeKeyAndVisible asks the controllers behind the direct subviews for a landscape
 * orientation; if one accepts, the window turns and is laid out, otherwise it is just laid out.
 * composite lays out again before drawing, so that later changes are included.
 */
#include "platform/ui/Window.h"

#include "platform/ui/Compositor.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WindowRegistry.h"

namespace ui {

namespace {

// The first landscape orientation that a controller of the subviews accepts; 0 for none.
int ControllersLandscapeOrientation(const View& window) {
    for (const auto& child : window.subviews()) {
        ViewController* controller = child->viewController();
        if (!controller) continue;
        // Right is tried first, so it wins when a controller accepts both.
        for (int o : {InterfaceOrientationLandscapeRight, InterfaceOrientationLandscapeLeft}) {
            if (controller->shouldAutorotateToInterfaceOrientation(o)) return o;
        }
    }
    return 0;
}

}  // namespace

Window::Window() : Window(Screen::mainScreen().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {}

void Window::makeKeyAndVisible() {
    SetKeyWindow(ObjectCast<Window>(this));
    markNeedsDisplay();
    if (const int o = ControllersLandscapeOrientation(*this)) rotateToInterfaceOrientation(o);
    else layoutIfNeeded();
    Screen::mainScreen().showWindow();  // once, at the size of the interface as turned
}

bool Window::isKeyWindow() const { return KeyWindow().get() == this; }

void Window::rotateToInterfaceOrientation(int orientation) {
    Screen& screen = Screen::mainScreen();
    screen.setInterfaceOrientation(orientation);
    setFrame({{0.0f, 0.0f}, screen.interfaceSize()});
    // The loop runs over its own copy of the list, so a controller that adds or removes subviews
    // in its callback doesn't disturb it.
    const auto children = subviews();
    for (const auto& child : children) {
        if (ViewController* controller = child->viewController()) {
            controller->willRotateToInterfaceOrientation(orientation, 0.0);
        }
    }
    setNeedsLayout();
    layoutIfNeeded();
}

void Window::composite(SDL_Renderer* renderer) {
    layoutIfNeeded();
    CompositeView(renderer, *this);
    needsDisplay_ = false;
}

}  // namespace ui
