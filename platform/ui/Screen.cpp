/*
 * Makes the window and renderer on first need and keeps them fitted to the interface. The
 * accessors for window, renderer, vsync, refresh period and scale run create, which does its work
 * once. It reads the preferred scale and vsync, so these take effect only if set beforehand. The
 * window is a whole multiple of the interface size, while the renderer's logical size stays in
 * points, so drawing code need not know the scale.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/foundation/Log.h"

namespace ui {

namespace {

// Zero or less lets create choose a scale from the desktop.
int gPreferredScale = 0;
bool gPrefersVsync = true;

constexpr const char* kTitle = "Piano";

// The largest whole factor at which the landscape interface fits the desktop.
int DesktopScale(Size interface) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    // The casts round down: an interface of 480 by 320 on a usable 1920 by 1040 gives 4 and 3, and
    // the smaller, 3, is used.
    const int byWidth = static_cast<int>(static_cast<float>(usable.w) / interface.width);
    const int byHeight = static_cast<int>(static_cast<float>(usable.h) / interface.height);
    return std::max(1, std::min(byWidth, byHeight));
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

void Screen::setPreferredScale(int scale) { gPreferredScale = scale; }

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
    // Set before the work, so a failed start is not tried again on later calls.
    created_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        foundation::Log("ui: no video: %s", SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Size landscape{bounds().size.height, bounds().size.width};
    // Fitted to the landscape size in either orientation, so turning the interface does not change
    // the scale.
    scale_ = gPreferredScale > 0 ? gPreferredScale : DesktopScale(landscape);
    const Size size = interfaceSize();
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width) * scale_, static_cast<int>(size.height) * scale_,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        foundation::Log("ui: no window: %s", SDL_GetError());
        return;
    }
    SDL_DisplayMode mode;
    // The display's mode as it runs now (the window's own display mode is the one it would take full screen).
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0) {
        // A rate of 60 gives about 0.0167 seconds; when none is reported, the field keeps its
        // initial value.
        refreshPeriod_ = 1.0 / mode.refresh_rate;
    }
    renderer_ = MakeRenderer(window_, gPrefersVsync);
    if (!renderer_) {
        foundation::Log("ui: no renderer: %s", SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    // Read from the renderer itself, since it may lack the vsync that was asked for.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    applyInterfaceSize();
}

void Screen::applyInterfaceSize() {
    // After a failed create one of these can be null.
    if (!window_ || !renderer_) return;
    const Size size = interfaceSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    SDL_SetWindowSize(window_, w * scale_, h * scale_);
    SDL_RenderSetLogicalSize(renderer_, w, h);
}

Point Screen::pointFromNormalized(float x, float y) const {
    const Size size = interfaceSize();
    // In an interface of 480 by 320, 0.5 and 0.25 give the point 240, 80.
    return {x * size.width, y * size.height};
}

}  // namespace ui
