// The game in a real X window: the executable's own window and screenshots of the chooser and
// of a melody. XWindow runs the XWindowShown cases again inside scripts/with-xvfb, which
// starts an X server; run elsewhere they are skipped.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <SDL_syswm.h>

#include "state/GameState.h"
#include "platform/ui/Screen.h"
#include "tests/support/GameProcess.h"
#include "tests/game/Player.h"
#include "tests/game/XScreen.h"

using gametest::GameProcess;
using gametest::LaunchedGame;
using gametest::Player;
using gametest::XScreen;
using namespace std::chrono_literals;

namespace {

bool inXServer() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "x11" && std::getenv("DISPLAY");
}

int brightness(const ui::Color& c) { return c.r + c.g + c.b; }

bool isNear(const ui::Color& c, const ui::Color& expected) {
    return std::abs(c.r - expected.r) <= 3 && std::abs(c.g - expected.g) <= 3 && std::abs(c.b - expected.b) <= 3;
}

// Whether the colour is the base colour darkened: the same direction in RGB space.
bool isShadeOf(const ui::Color& c, const engine::Color4F& base) {
    const double dot = c.r * base.r + c.g * base.g + c.b * base.b;
    const double lengths = std::sqrt(double(c.r * c.r + c.g * c.g + c.b * c.b)) *
                           std::sqrt(double(base.r * base.r + base.g * base.g + base.b * base.b));
    return lengths > 0.0 && dot / lengths > 0.97;
}

TEST(XWindow, ScreenshotsInARealXWindow) {
    const std::string command = "LSAN_OPTIONS=suppressions=" PIANO_LSAN_SUPPRESSIONS " " PIANO_WITH_XVFB " 1024x768 " +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter='XWindowShown.*' > xwindow.log 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no X server here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see bin/xwindow.log";
}

TEST(XWindowShown, TheGamesWindowIsTheLargestWholeScaleThatFitsAndShowsTheChooser) {
    if (!inXServer()) GTEST_SKIP() << "needs an X server";
    GameProcess game(PIANO_GAME_EXECUTABLE, {"SDL_VIDEODRIVER=x11"});
    ASSERT_TRUE(game.waitForLine("note的宽度为30.000000", 20s));
    XScreen screen;
    ASSERT_TRUE(screen.isOpen());
    std::optional<XScreen::Place> place;
    // Twice 480 x 320 fits a 1024 x 768 desktop; the window may take its size after it shows.
    const auto placed = [&place] { return place && place->width == 960 && place->height == 640; };
    for (int i = 0; i < 100 && !placed(); ++i, std::this_thread::sleep_for(50ms)) place = screen.findWindow("Piano");
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->width, 960);
    EXPECT_EQ(place->height, 640);

    // The chooser's bar across the top, the categories on the left, the melodies on the right,
    // once the window shows it.
    const ui::Color categories{222, 230, 240, 255};
    std::optional<ui::Frame> shot;
    for (int i = 0; i < 100 && !(shot && isNear(shot->at(80, 305), categories)); ++i, std::this_thread::sleep_for(50ms))
        shot = screen.screenshot(*place, 480);
    ASSERT_TRUE(shot.has_value());
    shot->savePNG("xwindow-chooser.png");
    EXPECT_LT(brightness(shot->at(240, 20)), 3 * 160);
    EXPECT_TRUE(isNear(shot->at(80, 305), categories)) << "below the categories";
    EXPECT_TRUE(isNear(shot->at(400, 75), ui::Color::white())) << "a melody's row";

    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(10s), 0);
}

TEST(XWindowShown, AMelodyShowsTheKeyboardBelowAndItsBackgroundAbove) {
    if (!inXServer()) GTEST_SKIP() << "needs an X server";
    LaunchedGame game;
    Player player(game);
    player.wait(0.1);
    ASSERT_TRUE(player.chooseMelody(0, 0, 0));
    player.wait(0.5);
    ASSERT_NE(player.playLayer(), nullptr);

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(ui::Screen::mainScreen().window(), &info));
    XScreen screen;
    const auto place = screen.placeOf(info.info.x11.window);
    ASSERT_TRUE(place.has_value());
    const auto shot = screen.screenshot(*place, 480);
    ASSERT_TRUE(shot.has_value());
    shot->savePNG("xwindow-melody.png");

    for (int x = 15; x < 480; x += 30) EXPECT_GT(brightness(shot->at(x, 315)), 3 * 200) << "white key at " << x;
    for (int x = 15; x < 480; x += 60) {  // between the columns the notes fall in
        const ui::Color c = shot->at(x, 60);
        EXPECT_TRUE(isShadeOf(c, keyBoard_down_color))
            << "background at " << x << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b) << ", base "
            << keyBoard_down_color.r << " " << keyBoard_down_color.g << " " << keyBoard_down_color.b;
    }
}

}  // namespace
