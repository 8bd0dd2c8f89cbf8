#pragma once
// The application's window: the root of the view tree that the compositor draws and that
// touches are delivered through. It starts with the screen's (portrait) bounds.

#include <memory>

#include "platform/ui/View.h"

namespace ui {

class Window : public View {
public:
    Window();
    explicit Window(const Rect& frame);

    static std::shared_ptr<Window> windowWithFrame(const Rect& frame) { return std::make_shared<Window>(frame); }

    // Makes this the application's key window and shows it. When a subview is a view
    // controller's view, the interface first turns to the first landscape orientation that
    // the controller accepts, and the views are laid out before this returns.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    // Turns the interface to the orientation: the window takes the screen's bounds in it,
    // the controllers of its subviews are told, and the tree is laid out.
    void rotateToInterfaceOrientation(int orientation);

    // Draws the tree back to front into the renderer's current target.
    void composite(SDL_Renderer* renderer);

    // Whether something shown changed since the last composite (View::setNeedsDisplay).
    bool needsDisplay() const { return needsDisplay_; }
    void markNeedsDisplay() { needsDisplay_ = true; }

private:
    bool needsDisplay_ = true;
};

}  // namespace ui
