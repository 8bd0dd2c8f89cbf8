// The window on a real desktop: run under scripts/with-xvfb WIDTHxHEIGHT.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

class Landscape : public ViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(int o) override { return InterfaceOrientationIsLandscape(o); }
};

// Lets the window manager answer for a while.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        SDL_PumpEvents();
        SDL_Delay(25);
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(UiWindowPlacement, TheWindowAppearsOnceAtItsLandscapeSizeWhollyOnTheDesktopAndCentred) {
    if (std::string_view(SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "") != "x11") {
        GTEST_SKIP() << "needs an X desktop (scripts/with-xvfb)";
    }
    Screen& screen = Screen::mainScreen();
    SDL_Window* sdl = screen.window();  // made in portrait, as the engine's view first asks for it
    ASSERT_TRUE(sdl) << SDL_GetError();
    EXPECT_TRUE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_HIDDEN);

    auto window = Window::windowWithFrame(screen.bounds());
    auto controller = std::make_shared<Landscape>();
    controller->setView(View::viewWithFrame(screen.bounds()));
    window->addSubview(controller->view());
    // The size at which the window is shown, as SDL tells that it shows it.
    int shown[2] = {0, 0};
    const SDL_EventFilter watch = [](void* data, SDL_Event* e) {
        if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) {
            auto* size = static_cast<int*>(data);
            SDL_GetWindowSize(SDL_GetWindowFromID(e->window.windowID), &size[0], &size[1]);
        }
        return 0;
    };
    SDL_AddEventWatch(watch, shown);
    window->makeKeyAndVisible();
    Settle();
    SDL_DelEventWatch(watch, shown);

    SDL_Rect desk;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &desk), 0);
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &w, &h);
    ASSERT_EQ(SDL_GetWindowBordersSize(sdl, &top, &left, &bottom, &right), 0);
    SCOPED_TRACE(testing::Message() << "desktop " << desk.w << "x" << desk.h << ", window " << w << "x" << h << " at "
                                    << x << "," << y << ", frame " << top << " " << left << " " << bottom << " " << right);
    EXPECT_GT(top, 0) << "the window manager gave no title bar";

    const int scale = w / 480;
    EXPECT_EQ(w, 480 * scale);
    EXPECT_EQ(h, 320 * scale);
    EXPECT_EQ(screen.scale(), scale);
    EXPECT_EQ(shown[0], w);  // shown at its landscape size, not turned afterwards
    EXPECT_EQ(shown[1], h);
    // The largest whole scale: one more would not fit.
    EXPECT_TRUE(480 * (scale + 1) + left + right > desk.w || 320 * (scale + 1) + top + bottom > desk.h);
    // Wholly on the desktop, title bar included, and centred.
    EXPECT_GE(x - left, desk.x);
    EXPECT_GE(y - top, desk.y);
    EXPECT_LE(x + w + right, desk.x + desk.w);
    EXPECT_LE(y + h + bottom, desk.y + desk.h);
    EXPECT_NEAR((x - left) - desk.x, desk.x + desk.w - (x + w + right), 1);
    EXPECT_NEAR((y - top) - desk.y, desk.y + desk.h - (y + h + bottom), 1);
}

}  // namespace
}  // namespace ui
