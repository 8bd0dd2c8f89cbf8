/*
 * Drives timers and display links by hand and checks how the main screen sizes its window. The run
 * loop tests use a manual clock that starts at 100 seconds; advancing it and firing the timers go
 * together, so no test waits in real time. The screen test stands outside that fixture and works
 * on an SDL window.
 */
#include <gtest/gtest.h>

#include "platform/ui/Clock.h"
#include "platform/ui/DisplayLink.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"

namespace ui {
namespace {

class UiRunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::useManualTime(100.0); }
    // The run loop and the clock are shared by the whole process, so timers, the refresh override
    // or manual time left behind would reach the next test.
    void TearDown() override {
        RunLoop::main().removeAll();
        RunLoop::main().setDisplayRefreshOverride(std::nullopt);
        Clock::useSystemTime();
    }
    // One call is one pass of the loop however far the clock moves, which is how a late pass is
    // imitated.
    void advance(double s) {
        Clock::advance(s);
        RunLoop::main().fireTimers(Clock::now());
    }
};

TEST_F(UiRunLoopTest, OneShotTimerFiresOnceAtItsInterval) {
    int fired = 0;
    auto timer = Timer::scheduledTimer(0.5, false, [&](Timer&) { ++fired; });
    advance(0.49);
    EXPECT_EQ(fired, 0);
    advance(0.01);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->isValid());
    advance(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(RunLoop::main().nextFireDate());
}

TEST_F(UiRunLoopTest, RepeatingTimerKeepsItsBeatAndSkipsMissedFires) {
    std::vector<double> at;
    auto timer = Timer::scheduledTimer(0.25, true, [&](Timer&) { at.push_back(Clock::now()); });
    advance(0.25);
    advance(0.25);
    advance(1.0);  // a late pass fires once, then keeps the beat
    ASSERT_EQ(at.size(), 3u);
    // Fires came at 100.25 and 100.5. The pass at 101.5 fired once for all the beats it had
    // missed, and the next beat is 101.75, still a multiple of 0.25 from the start.
    EXPECT_DOUBLE_EQ(*RunLoop::main().nextFireDate(), 101.75);
    timer->invalidate();
    advance(1.0);
    EXPECT_EQ(at.size(), 3u);
}

TEST_F(UiRunLoopTest, TimerMayInvalidateItselfAndScheduleAnother) {
    int first = 0, second = 0;
    // The returned pointer is dropped at once, so the run loop has to keep the timer alive. The
    // callback also removes and adds timers while the loop is firing them.
    Timer::scheduledTimer(0.1, true, [&](Timer& t) {
        ++first;
        t.invalidate();
        Timer::scheduledTimer(0.1, false, [&](Timer&) { ++second; });
    });
    advance(0.1);
    advance(0.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(UiRunLoopTest, DisplayLinkFollowsRefreshesAtItsFrameInterval) {
    RunLoop::main().setDisplayRefreshOverride(true);
    int fired = 0;
    auto link = DisplayLink::displayLinkWithCallback([&](DisplayLink&) { ++fired; });
    ASSERT_TRUE(link);
    link->setFrameInterval(2);
    link->addToRunLoop();
    // Six refreshes at a frame interval of 2 give three calls.
    for (int i = 0; i < 6; ++i) RunLoop::main().fireDisplayRefresh(Clock::now());
    EXPECT_EQ(fired, 3);
    link->setPaused(true);
    RunLoop::main().fireDisplayRefresh(Clock::now());
    RunLoop::main().fireDisplayRefresh(Clock::now());
    EXPECT_EQ(fired, 3);
}

TEST_F(UiRunLoopTest, DisplayLinkIsRefusedWithoutVsync) {
    RunLoop::main().setDisplayRefreshOverride(false);
    EXPECT_EQ(DisplayLink::displayLinkWithCallback([](DisplayLink&) {}), nullptr);
}

TEST(UiScreen, TheWindowShowsTheInterfaceAtTheLargestWholeScaleLetterboxed) {
    Screen& screen = Screen::mainScreen();
    Screen::setPreferredScale(0);
    EXPECT_EQ(screen.bounds(), RectMake(0, 0, 320, 480));
    ASSERT_TRUE(screen.window() && screen.renderer());
    EXPECT_STREQ(SDL_GetWindowTitle(screen.window()), "Piano");
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &desktop), 0);
    const int k = screen.scale();
    // Whole-number division by the landscape size: a usable desktop of 1920 by 1040 gives min(4,
    // 3) = 3. The same k is expected after the turn.
    EXPECT_EQ(k, std::min(desktop.w / 480, desktop.h / 320));
    int w = 0, h = 0;
    SDL_GetWindowSize(screen.window(), &w, &h);
    EXPECT_EQ(w, 320 * k);
    EXPECT_EQ(h, 480 * k);

    screen.setInterfaceOrientation(InterfaceOrientationLandscapeLeft);
    EXPECT_EQ(screen.interfaceSize(), (Size{480, 320}));
    SDL_GetWindowSize(screen.window(), &w, &h);
    EXPECT_EQ(w, 480 * k);
    // Widened by 200 pixels: bars of 100 on either side.
    SDL_SetWindowSize(screen.window(), 480 * k + 200, 320 * k);
    // Starting at -1 makes the checks fail if the conversion writes nothing.
    float left = -1, top = -1;
    SDL_RenderWindowToLogical(screen.renderer(), 100, 0, &left, &top);
    EXPECT_NEAR(left, 0, 0.5);
    EXPECT_NEAR(top, 0, 0.5);
    // The main screen is shared, so it is put back upright for later tests.
    screen.setInterfaceOrientation(InterfaceOrientationPortrait);
}

}  // namespace
}  // namespace ui
