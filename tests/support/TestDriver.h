#pragma once
// Drives the application in tests: a manual clock, a scale of 1 (window pixels are interface
// points) and no waiting for vsync; steps the loop by a given time, injects touches and
// window events as SDL would, and reads back the composed frame. Its end puts back the
// process-wide state: the application, the desktop's scale, the system clock, an empty text
// cache.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/ui/ApplicationDelegate.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

// The composed interface read back from the renderer, addressed in interface points.
class Frame {
public:
    // scale: pixels per point.
    Frame(Size interface, int pixelWidth, int pixelHeight, float scale, std::vector<std::uint32_t> argb);

    // The interface's size in points.
    int width() const { return static_cast<int>(interface_.width); }
    int height() const { return static_cast<int>(interface_.height); }
    // The pixel at the centre of an interface point; clear outside.
    Color at(int x, int y) const;
    bool savePNG(const std::string& path) const;

private:
    Size interface_;
    int pixelWidth_;
    int pixelHeight_;
    float scale_;
    std::vector<std::uint32_t> argb_;
};

class TestDriver {
public:
    // refresh: whether passes count as display refreshes (display links may be made).
    explicit TestDriver(bool refresh = false);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    void launch(std::shared_ptr<ApplicationDelegate> delegate);
    // Advances the clock, then runs one pass.
    void step(double seconds = 1.0 / 60.0);

    // Touches at interface points, delivered at the next step.
    void fingerDown(int finger, Point p);
    void fingerMove(int finger, Point p);
    void fingerUp(int finger, Point p);
    void mouseDown(Point p);
    void mouseMove(Point p);
    void mouseUp(Point p);
    // Notches of the mouse wheel at a point (positive: away from the user).
    void wheel(Point p, float notches);
    // Down, step, up, step.
    void tap(Point p);

    void windowEvent(SDL_WindowEventID id);
    void send(const SDL_Event& event);

    // The key window composed now.
    Frame readFrame();

private:
    void finger(Uint32 type, int finger, Point p, SDL_TouchID device = 1);
    void mouseButton(Uint32 type, Point p, Uint32 which = 0);
};

}  // namespace ui
