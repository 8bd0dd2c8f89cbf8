#include "platform/ui/Screen.h"

#include <algorithm>

#include <SDL.h>

#include "platform/foundation/Log.h"

namespace ui {

namespace {

// Zero or less lets create choose a scale from the desktop.
int gPreferredScale = 0;
bool gPrefersVsync = true;

constexpr const char* kTitle = "Piano";

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window manager's frame; nothing until it has framed the window.
Borders FrameOf(SDL_Window* window) {
    Borders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

// Waits a little for the window manager to frame a window just shown; false where windows
// have no frame to ask for, or it does not come.
bool AwaitFrame(SDL_Window* window) {
    constexpr Uint32 kLongestWaitMs = 250;
    Borders b;
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) == 0) {
        if (b.top + b.left + b.bottom + b.right > 0) return true;
        if (SDL_GetTicks() - start > kLongestWaitMs) return false;
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    return false;
}

// The largest whole factor at which the interface, framed, fits the area.
int FittingScale(Size interface, const SDL_Rect& area, const Borders& b) {
    const int byWidth = static_cast<int>(static_cast<float>(area.w - b.left - b.right) / interface.width);
    const int byHeight = static_cast<int>(static_cast<float>(area.h - b.top - b.bottom) / interface.height);
    return std::max(1, std::min(byWidth, byHeight));
}

// The origin that centres a span, framed, in an area, keeping the frame's start in it.
int Centred(int areaStart, int areaLength, int length, int before, int after) {
    const int start = areaStart + (areaLength - (length + before + after)) / 2;
    return std::max(start, areaStart) + before;
}

SDL_Renderer* MakeRenderer(SDL_Window* window, bool vsync) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                               (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, accelerated)) return r;
    // The software fallback does not ask for vsync.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

Screen& Screen::mainScreen() {
    static Screen* screen = new Screen;  // lives as long as the process
    return *screen;
}

void Screen::setPreferredScale(int scale) {
    gPreferredScale = scale;
    if (mainScreen().created_) mainScreen().applyInterfaceSize();
}

void Screen::setPrefersVsync(bool vsync) { gPrefersVsync = vsync; }

Size Screen::interfaceSize() const {
    const Size s = bounds().size;
    return InterfaceOrientationIsLandscape(orientation_) ? Size{s.height, s.width} : s;
}

void Screen::setInterfaceOrientation(int orientation) {
    orientation_ = orientation;
    // Before create there is no window to resize, and create reads the orientation itself.
    if (created_) applyInterfaceSize();
}

SDL_Window* Screen::window() {
    create();
    return window_;
}

SDL_Renderer* Screen::renderer() {
    create();
    return renderer_;
}

bool Screen::hasVsync() {
    create();
    return vsync_;
}

double Screen::refreshPeriod() {
    create();
    return refreshPeriod_;
}

int Screen::scale() {
    create();
    return scale_;
}

void Screen::create() {
    if (created_) return;
    created_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        foundation::Log("ui: no video: %s", SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Size size = interfaceSize();
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                               static_cast<int>(size.height), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        foundation::Log("ui: no window: %s", SDL_GetError());
        return;
    }
    SDL_DisplayMode mode;
    // The display's mode as it runs now (the window's own display mode is the one it would take full screen).
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0) {
        refreshPeriod_ = 1.0 / mode.refresh_rate;
    }
    renderer_ = MakeRenderer(window_, gPrefersVsync);
    if (!renderer_) {
        foundation::Log("ui: no renderer: %s", SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);  // a resized window keeps a whole scale
    applyInterfaceSize();
}

void Screen::applyInterfaceSize() {
    if (!window_ || !renderer_) return;
    const Size size = interfaceSize();
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.width), static_cast<int>(size.height));
    placeWindow();
}

void Screen::placeWindow() {
    const Borders b = FrameOf(window_);
    SDL_Rect area{0, 0, 0, 0};
    const bool known = SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &area) == 0;
    const Size landscape{bounds().size.height, bounds().size.width};
    scale_ = gPreferredScale > 0 ? gPreferredScale : known ? FittingScale(landscape, area, b) : 1;
    const Size size = interfaceSize();
    const int w = static_cast<int>(size.width) * scale_;
    const int h = static_cast<int>(size.height) * scale_;
    SDL_SetWindowSize(window_, w, h);
    if (known) SDL_SetWindowPosition(window_, Centred(area.x, area.w, w, b.left, b.right), Centred(area.y, area.h, h, b.top, b.bottom));
}

void Screen::showWindow() {
    if (!window()) return;
    SDL_ShowWindow(window_);
    // Its frame is known once the window manager has framed it: placed again with the frame.
    if (AwaitFrame(window_)) placeWindow();
}

Point Screen::pointFromNormalized(float x, float y) const {
    const Size size = interfaceSize();
    // In an interface of 480 by 320, 0.5 and 0.25 give the point 240, 80.
    return {x * size.width, y * size.height};
}

}  // namespace ui
