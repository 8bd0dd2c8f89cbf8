// The launch of the whole game on the headless driver, and the life-cycle events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RootViewController.h"
#include "state/GameState.h"
#include "select/MelodySelectScene.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureCache.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "tests/app/LaunchedGame.h"

using engine::Director;
using gametest::LaunchedGame;

namespace {

Director* director() { return Director::sharedDirector(); }

// True only for the shape that melodySelectScene() builds: a running scene whose one child is the
// selection layer. Having no running scene counts as false.
bool RunsTheChooser() {
    const auto& scene = director()->runningScene();
    return scene && scene->children().size() == 1 &&
           std::dynamic_pointer_cast<MelodySelectScene>(scene->children().front()) != nullptr;
}

// Counts the calls of a timer of its own on the director's scheduler, and their times.
class Ticker {
public:
    // The timer is keyed by this object's address and its lambda writes to times, so a Ticker must
    // stay where it was made.
    Ticker() {
        director()->scheduler().schedule(this, "tick", [this](float dt) { times.push_back(dt); }, 0.0f, false);
    }
    // Without this the scheduler would go on calling into a destroyed object. Tests declare the
    // Ticker after the game, so it goes first.
    ~Ticker() { director()->scheduler().unscheduleAllForTarget(this); }
    std::vector<float> times;
};

TEST(Launch, ShowsTheChooserOverARunningEngineInLandscape) {
    // Set to another format beforehand, so that the RGBA8888 check below proves the launch sets it
    // and does not just find it.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    // Has to exist before the game, whose launch writes the lines checked at the end.
    foundation::LogCapture log;
    LaunchedGame game;
    game.driver().step();
    game.driver().step();

    ASSERT_NE(game.delegate().window(), nullptr);
    EXPECT_EQ(ui::Application::sharedApplication().keyWindow(), game.delegate().window());
    const auto& view = director()->openGLView();
    // Stops the test here, as the view is dereferenced from the next line on.
    ASSERT_NE(view, nullptr);
    const auto* controller = dynamic_cast<RootViewController*>(view->viewController());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->wantsFullScreenLayout());
    EXPECT_EQ(view->superview(), game.delegate().window().get());
    EXPECT_EQ(view->frame(), ui::RectMake(0, 0, 480, 320));
    EXPECT_EQ(director()->winSizeInPixels(), (ui::Size{480, 320}));
    EXPECT_EQ(view->depthFormat(), 0);
    EXPECT_TRUE(view->multipleTouchEnabled());

    EXPECT_EQ(director()->directorType(), engine::DirectorType::Timer);  // no display refreshes here
    EXPECT_EQ(director()->deviceOrientation(), engine::DeviceOrientation::Portrait);
    // An exact comparison: the expected value is the float quotient widened to double, which
    // differs from 1.0 / 60.0 worked out in double.
    EXPECT_EQ(director()->animationInterval(), static_cast<double>(1.0f / 60.0f));
    EXPECT_TRUE(director()->displayFPS());
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);

    EXPECT_TRUE(RunsTheChooser());
    EXPECT_EQ(GAME_MODE_SELECT, 1);
    EXPECT_EQ(note_CH1, 480.0f);
    EXPECT_EQ(screen_height, 320.0f);
    EXPECT_EQ(game.sound().preloads.size(), 24u);

    const auto& lines = log.lines();
    const auto width = std::find(lines.begin(), lines.end(), "width: 480.000000");
    // Both the line and the one after it must exist before width[1] is read.
    ASSERT_NE(width, lines.end());
    ASSERT_NE(width + 1, lines.end());
    // The text says that the width of a note is 30.
    EXPECT_EQ(width[1], "note的宽度为30.000000");
    EXPECT_EQ(width - lines.begin(), 12) << "after the twelve sample lines";
}

TEST(Launch, TakesTheDisplayLinkWhereTheDisplayRefreshes) {
    // The argument stands for a display that refreshes; the test above launches without it and
    // gets the timer director.
    LaunchedGame game(true);
    EXPECT_EQ(director()->directorType(), engine::DirectorType::DisplayLink);
    game.driver().step();
    EXPECT_TRUE(RunsTheChooser());
}

TEST(LifeCycle, WindowEventsPauseResumeStopAndStartTheDirector) {
    LaunchedGame game;
    game.driver().step();
    // The rows run in order on one game, and each starts from the state the row before it left.
    // Being restored starts the animation again but leaves the director paused; only the focus
    // gained after it ends the pause.
    const struct {
        SDL_WindowEventID event;
        bool paused;
        bool animating;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, true},
        {SDL_WINDOWEVENT_MINIMIZED, true, false},
        {SDL_WINDOWEVENT_RESTORED, true, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, true},
    };
    for (const auto& c : cases) {
        game.driver().windowEvent(c.event);
        game.driver().step();
        // The event number is printed on failure to help find the row.
        EXPECT_EQ(director()->isPaused(), c.paused) << int(c.event);
        EXPECT_EQ(director()->isAnimating(), c.animating) << int(c.event);
    }
    // Paused under the chooser (as after a melody), becoming active resumes it.
    director()->pause();
    // The director is already paused when the focus goes, so this checks that gaining it does not
    // bring the earlier pause back.
    game.driver().windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    game.driver().windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(director()->isPaused());
}

TEST(LifeCycle, NoTimerRunsWhileInactiveAndTimeGoesOnFromTheResume) {
    LaunchedGame game;
    game.driver().step();
    Ticker ticker;
    for (int i = 0; i < 3; ++i) game.driver().step();
    game.driver().windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Counted after the focus is lost, so the steps that follow must leave the number as it is.
    const auto before = ticker.times.size();
    // Shorter than the longest frame the director takes as it is.
    for (int i = 0; i < 9; ++i) game.driver().step();
    EXPECT_EQ(ticker.times.size(), before);

    game.driver().windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (int i = 0; i < 3; ++i) game.driver().step();
    // Makes sure that the loop below has at least one new time to check.
    ASSERT_GT(ticker.times.size(), before);
    // Nine steps of 1/60 s would be 0.15 s, far over this limit of about 0.033 s, so a first frame
    // that included the pause would fail. The small extra allows for float rounding.
    for (std::size_t i = before; i < ticker.times.size(); ++i) EXPECT_LE(ticker.times[i], 2.0f / 60.0f + 1e-4f);
}

TEST(LifeCycle, NoFrameIsDrawnInTheBackground) {
    LaunchedGame game;
    game.driver().step();
    // Goes to the background, returns and goes again, so the check covers a second stay there as
    // well.
    game.driver().windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    game.driver().windowEvent(SDL_WINDOWEVENT_RESTORED);
    game.driver().windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Ticker ticker;  // the director pauses too; its frames would still tick a resumed one
    director()->resume();
    for (int i = 0; i < 30; ++i) game.driver().step();
    EXPECT_TRUE(ticker.times.empty());
    // Ticks after the return show that the timer does work, which gives the empty list above its
    // meaning.
    game.driver().windowEvent(SDL_WINDOWEVENT_RESTORED);
    for (int i = 0; i < 5; ++i) game.driver().step();
    EXPECT_FALSE(ticker.times.empty());
}

TEST(LifeCycle, AMemoryWarningDropsTheTexturesNothingUses) {
    LaunchedGame game;
    game.driver().step();
    game.driver().step();
    // The test holds on to this texture, while the result of the next call is dropped and leaves
    // that one without a user.
    auto kept = engine::TextureCache::sharedTextureCache().addGenerated(
        "kept", [] { return SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32); });
    engine::TextureCache::sharedTextureCache().addGenerated(
        "unused", [] { return SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32); });
    SDL_Event low{};
    low.type = SDL_APP_LOWMEMORY;
    // Sent as an SDL event, so the whole way from the driver to the texture cache is tested.
    game.driver().send(low);
    EXPECT_EQ(engine::TextureCache::sharedTextureCache().textureForKey("unused"), nullptr);
    EXPECT_EQ(engine::TextureCache::sharedTextureCache().textureForKey("kept"), kept);
    // The running scene has to survive the clearing.
    EXPECT_TRUE(RunsTheChooser());
}

TEST(LifeCycle, AJumpOfTheWallClockMakesTheNextFrameAdvanceNoTime) {
    LaunchedGame game;
    game.driver().step();
    Ticker ticker;
    for (int i = 0; i < 3; ++i) game.driver().step();
    // Forgets the frames before the jump, so index 0 below is the first frame after it.
    ticker.times.clear();
    // An hour forward; counted as frame time it would reach the timers as 3600 seconds.
    ui::Clock::jumpWallClock(3600.0);
    game.driver().step(0.1);
    game.driver().step(0.1);
    ASSERT_EQ(ticker.times.size(), 2u);
    // The frame after the jump passes exactly zero, though its step was 0.1 s. The one after that
    // is back to the real step, so the jump costs a single frame.
    EXPECT_EQ(ticker.times[0], 0.0f);
    EXPECT_FLOAT_EQ(ticker.times[1], 0.1f);
}

TEST(LifeCycle, ClosingTheWindowEndsTheEngineAndLetsGoOfTheViews) {
    LaunchedGame game;
    game.driver().step();
    // Weak pointers, because a shared one held by the test would itself keep the view and its
    // controller alive.
    std::weak_ptr<ui::View> view = director()->openGLView();
    std::weak_ptr<RootViewController> controller =
        ui::ObjectCast<RootViewController>(director()->openGLView()->viewController());
    // The controller must be alive at this point, or finding it expired after the close would
    // prove nothing.
    ASSERT_FALSE(controller.expired());

    game.driver().windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(ui::Application::sharedApplication().isTerminated());
    EXPECT_EQ(game.delegate().window(), nullptr);
    // Expired means that no owner is left anywhere, which is more than the window being null.
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(view.expired());
    // The director has let go of its view and its scene too, and no longer animates.
    EXPECT_EQ(director()->openGLView(), nullptr);
    EXPECT_EQ(director()->runningScene(), nullptr);
    EXPECT_FALSE(director()->isAnimating());
}

}  // namespace
