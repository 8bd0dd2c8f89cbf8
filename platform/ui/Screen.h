#pragma once
// The device screen: 320 x 480 points, portrait. On the desktop, one SDL window and its
// renderer, made on first use, show the interface (480 x 320 once turned to landscape)
// scaled by the largest whole factor that fits the desktop, letterboxed when resized.
// Headless (SDL_VIDEODRIVER=dummy or offscreen) works the same; without any video the window
// and renderer are nullptr, and drawing does nothing.

#include <SDL_render.h>

#include "platform/ui/Geometry.h"

namespace ui {

// Interface orientations.
inline constexpr int InterfaceOrientationPortrait = 1;
inline constexpr int InterfaceOrientationPortraitUpsideDown = 2;
inline constexpr int InterfaceOrientationLandscapeRight = 3;
inline constexpr int InterfaceOrientationLandscapeLeft = 4;

inline bool InterfaceOrientationIsLandscape(int o) {
    return o == InterfaceOrientationLandscapeRight || o == InterfaceOrientationLandscapeLeft;
}

class Screen {
public:
    static Screen& mainScreen();

    // The portrait screen, 320 x 480 points.
    Rect bounds() const { return RectMake(0.0f, 0.0f, 320.0f, 480.0f); }

    int interfaceOrientation() const { return orientation_; }
    // Turns the interface: the renderer's logical size and the window follow.
    void setInterfaceOrientation(int orientation);
    // The bounds' size in the interface orientation (480 x 320 in landscape).
    Size interfaceSize() const;

    SDL_Window* window();
    SDL_Renderer* renderer();
    bool hasVsync();
    // Seconds between the display's refreshes (a 60 Hz display where unknown).
    double refreshPeriod();
    // The whole factor from points to window pixels chosen at creation.
    int scale();

    // Shows the window, placed wholly on the desktop (its frame included) and centred.
    void showWindow();

    // The interface point of a finger event's position, which SDL's renderer has already
    // normalised over the letterboxed interface (as it turns mouse positions into points).
    Point pointFromNormalized(float x, float y) const;

    // A fixed scale (tests use 1), or 0 for the desktop's; takes effect at once.
    static void setPreferredScale(int scale);
    // Before first use: whether to ask for vsync.
    static void setPrefersVsync(bool vsync);

private:
    Screen() = default;
    void create();
    void applyInterfaceSize();
    // Sizes the window for the interface at the largest whole scale at which the landscape
    // interface fits the desktop, and centres it.
    void placeWindow();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool created_ = false;
    bool vsync_ = false;
    double refreshPeriod_ = 1.0 / 60.0;
    int scale_ = 1;
    int orientation_ = InterfaceOrientationPortrait;
};

}  // namespace ui
