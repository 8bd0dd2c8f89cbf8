/*
 * Turns a test's calls into synthetic SDL events, clock advances and loop passes on the
 * process-wide Application, Screen, Clock and RunLoop, and reads the renderer's pixels back as a
 * Frame. Events go straight into Application::handleEvent(), not through SDL's queue, while step()
 * moves the manual clock and runs a pass. The constructor changes shared settings that the
 * destructor puts back, so two drivers must not be alive at once.
 */
#include "tests/support/TestDriver.h"

#include <cmath>

#include <SDL_image.h>

#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextCache.h"

namespace ui {

Frame::Frame(Size interface, int pixelWidth, int pixelHeight, float scale, std::vector<std::uint32_t> argb)
    : interface_(interface), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale),
      argb_(std::move(argb)) {}

// Adding 0.5 before scaling samples the middle of the point: at scale 2, point 3 reads pixel 7.
// The second range check covers a pixel buffer smaller than the interface, such as the empty one
// readFrame() makes without a renderer.
Color Frame::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
    const int px = static_cast<int>((static_cast<float>(x) + 0.5f) * scale_);
    const int py = static_cast<int>((static_cast<float>(y) + 0.5f) * scale_);
    if (px < 0 || py < 0 || px >= pixelWidth_ || py >= pixelHeight_) return Color::clear();
    const std::uint32_t p = argb_[static_cast<std::size_t>(py) * static_cast<std::size_t>(pixelWidth_) + static_cast<std::size_t>(px)];
    // ARGB8888 keeps alpha in the top byte, and the casts cut each shifted value to its low byte:
    // 0x80FF2010 gives red 255, green 32, blue 16, alpha 128.
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

bool Frame::savePNG(const std::string& path) const {
    // The surface borrows argb_ instead of copying it, hence the const_cast; saving only reads the
    // pixels, and SDL_FreeSurface() leaves borrowed memory alone. The pitch is 4 bytes a pixel,
    // with no padding between rows.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb_.data()), pixelWidth_, pixelHeight_,
                                                        32, pixelWidth_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

TestDriver::TestDriver(bool refresh) {
    Screen::setPreferredScale(1);
    Screen::setPrefersVsync(false);
    Clock::useManualTime(1000.0);
    RunLoop::main().setDisplayRefreshOverride(refresh);
}

TestDriver::~TestDriver() {
    // The application is reset first, while the manual clock and the refresh override still hold,
    // so what it tears down still runs under the test's settings.
    Application::sharedApplication().reset();
    Screen::setPreferredScale(0);
    TextCache::shared().purge();
    Screen::mainScreen().setInterfaceOrientation(InterfaceOrientationPortrait);
    RunLoop::main().setDisplayRefreshOverride(std::nullopt);
    Clock::useSystemTime();
}

void TestDriver::launch(std::shared_ptr<ApplicationDelegate> delegate) {
    Application::sharedApplication().setDelegate(std::move(delegate));
    Application::sharedApplication().launch();
}

void TestDriver::step(double seconds) {
    // The clock moves before the pass, so the code run by the pass reads the new time: the first
    // default step after construction runs at about 1000.017.
    Clock::advance(seconds);
    Application::sharedApplication().runPass(false);
}

void TestDriver::send(const SDL_Event& event) { Application::sharedApplication().handleEvent(event); }

void TestDriver::finger(Uint32 type, int finger, Point p, SDL_TouchID device) {
    const Size size = Screen::mainScreen().interfaceSize();
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window, so points are divided by the
    // interface size: x = 120 on a width of 480 becomes 0.25. The size is read on each call and so
    // follows a change of orientation.
    e.tfinger.x = p.x / size.width;
    e.tfinger.y = p.y / size.height;
    send(e);
}

void TestDriver::mouseButton(Uint32 type, Point p, Uint32 which) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    // Mouse events hold whole numbers, so a fraction of a point is cut off: 10.7 is sent as 10.
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    send(e);
}

void TestDriver::fingerDown(int f, Point p) { finger(SDL_FINGERDOWN, f, p); }
void TestDriver::fingerMove(int f, Point p) { finger(SDL_FINGERMOTION, f, p); }
void TestDriver::fingerUp(int f, Point p) { finger(SDL_FINGERUP, f, p); }
void TestDriver::mouseDown(Point p) { mouseButton(SDL_MOUSEBUTTONDOWN, p); }
void TestDriver::mouseUp(Point p) { mouseButton(SDL_MOUSEBUTTONUP, p); }

void TestDriver::mouseMove(Point p) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    // The button mask makes this a drag with the left button held; the motion that wheel() sends
    // leaves the mask at 0.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    send(e);
}

void TestDriver::wheel(Point p, float notches) {
    SDL_Event move{};
    move.motion.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<Sint32>(p.x);
    move.motion.y = static_cast<Sint32>(p.y);
    // The wheel event below is given no position, so a motion goes first to bring the pointer to
    // p.
    send(move);
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    // The exact amount goes into preciseY, as the whole-number y loses fractions: half a notch has
    // preciseY 0.5 and y 0.
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    send(e);
}

void TestDriver::tap(Point p) {
    mouseDown(p);
    // The pass between press and release gives the application a frame with the button down; the
    // whole tap advances the clock by 2/60 s.
    step();
    mouseUp(p);
    step();
}

void TestDriver::windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    send(e);
}

Frame TestDriver::readFrame() {
    Application::sharedApplication().composite();
    SDL_Renderer* r = Screen::mainScreen().renderer();
    const Size size = Screen::mainScreen().interfaceSize();
    int w = 0, h = 0;
    float scale = 1.0f;
    if (r) {
        // The viewport: the letterboxed interface, read from its top left.
        SDL_Rect viewport;
        float sy = 1.0f;
        SDL_RenderGetViewport(r, &viewport);
        SDL_RenderGetScale(r, &scale, &sy);
        // SDL reports the viewport in scaled units, so it is multiplied back to pixels: 480 wide
        // at scale 1.5 is 720. Only the horizontal scale goes into the Frame, which uses it on
        // both axes, so the two scales must be equal.
        w = static_cast<int>(std::lround(static_cast<float>(viewport.w) * scale));
        h = static_cast<int>(std::lround(static_cast<float>(viewport.h) * sy));
    }
    // Without a renderer w and h are still 0, and the Frame holds no pixels.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (r) SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return Frame(size, w, h, scale, std::move(pixels));
}

}  // namespace ui
