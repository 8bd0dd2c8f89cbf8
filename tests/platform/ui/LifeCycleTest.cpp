/*
 * Checks how SDL events, signals and clock changes turn into application, window and controller
 * callbacks. The delegates append a word to one shared list for each callback, and the tests
 * compare that list with the expected order after sending events through the driver. Controllers
 * that count warnings or note a rotation show what reaches them from the same sources. Tests clear
 * the list after launching when they want to see just the effect of what follows.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestDriver.h"
#include "platform/ui/ViewController.h"

namespace ui {
namespace {

// The one record shared by the delegates, including one that ApplicationMain makes by name and the
// test never holds. It outlives each test, so SetUp empties it.
std::vector<std::string> gCalls;

class RecordingDelegate : public ApplicationDelegate {
public:
    void applicationDidFinishLaunching(Application*) override { gCalls.push_back("launch"); }
    void applicationWillResignActive(Application*) override { gCalls.push_back("resign"); }
    void applicationDidBecomeActive(Application*) override { gCalls.push_back("active"); }
    void applicationDidReceiveMemoryWarning(Application*) override { gCalls.push_back("memory"); }
    void applicationDidEnterBackground(Application*) override { gCalls.push_back("background"); }
    void applicationWillEnterForeground(Application*) override { gCalls.push_back("foreground"); }
    void applicationWillTerminate(Application*) override { gCalls.push_back("terminate"); }
    void applicationSignificantTimeChange(Application*) override { gCalls.push_back("time"); }
};

class QuitAtLaunch : public RecordingDelegate {
public:
    void applicationDidFinishLaunching(Application* app) override {
        RecordingDelegate::applicationDidFinishLaunching(app);
        // Ending the application from inside the launch callback lets ApplicationMain return, so
        // the test does not stay in the event loop.
        app->terminate();
    }
};

class CountingController : public ViewController {
public:
    int warnings = 0;
    int unloads = 0;
    void didReceiveMemoryWarning() override {
        ++warnings;
        // Passes the warning on, so that the base class can still drop a view that is not on
        // screen.
        ViewController::didReceiveMemoryWarning();
    }
    void viewDidUnload() override { ++unloads; }
};

class UiLifeCycle : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    TestDriver driver;
};

TEST_F(UiLifeCycle, WindowEventsReachTheDelegateOnceEach) {
    driver.launch(std::make_shared<RecordingDelegate>());
    // The cases run in order on one application, so each starts from the state the last one left.
    // The second FOCUS_LOST finds the application already inactive and gives no call; MINIMIZED
    // finds it active and so gives resign before background.
    const struct {
        SDL_WindowEventID id;
        std::vector<std::string> calls;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {"resign"}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"active"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}},
        {SDL_WINDOWEVENT_MINIMIZED, {"resign", "background"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}},  // not while in the background
        {SDL_WINDOWEVENT_RESTORED, {"foreground"}},
        {SDL_WINDOWEVENT_RESTORED, {}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"active"}},
        {SDL_WINDOWEVENT_CLOSE, {"terminate"}},
    };
    // Launching alone already makes the application active, which is why the table can begin with
    // a loss of focus.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"launch", "active"}));
    for (const auto& c : cases) {
        gCalls.clear();
        driver.windowEvent(c.id);
        EXPECT_EQ(gCalls, c.calls) << "window event " << int(c.id);
    }
    // The CLOSE case has already terminated the application, so a later quit event must not call
    // the delegate a second time.
    gCalls.clear();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    driver.send(quit);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_TRUE(Application::sharedApplication().isTerminated());
}

TEST_F(UiLifeCycle, LowMemoryWarnsTheDelegateAndControllersAndQuitTerminates) {
    driver.launch(std::make_shared<RecordingDelegate>());
    auto window = Window::windowWithFrame(Screen::mainScreen().bounds());
    auto controller = std::make_shared<CountingController>();
    window->addSubview(controller->view());
    window->makeKeyAndVisible();
    auto offscreen = std::make_shared<CountingController>();
    // This view is loaded but in no window, so the warning is expected to unload it, while the
    // view of the other controller stays.
    offscreen->setView(View::viewWithFrame(RectMake(0, 0, 10, 10)));
    gCalls.clear();
    SDL_Event low{};
    low.type = SDL_APP_LOWMEMORY;
    driver.send(low);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"memory"}));
    EXPECT_EQ(controller->warnings, 1);
    EXPECT_EQ(controller->unloads, 0);  // its view is in the window
    EXPECT_TRUE(controller->isViewLoaded());
    EXPECT_EQ(offscreen->warnings, 1);
    EXPECT_EQ(offscreen->unloads, 1);
    EXPECT_FALSE(offscreen->isViewLoaded());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    driver.send(quit);
    EXPECT_EQ(gCalls.back(), "terminate");
}

TEST_F(UiLifeCycle, SigtermArrivesAsQuitAndTerminates) {
    driver.launch(std::make_shared<RecordingDelegate>());
    ASSERT_TRUE(Screen::mainScreen().renderer());  // SDL is up, with its signal handlers
    // Under its default action SIGTERM would end the test process. SDL's handler makes a quit
    // event of it instead, which the next step delivers.
    std::raise(SIGTERM);
    driver.step();
    EXPECT_EQ(gCalls.back(), "terminate");
    EXPECT_TRUE(Application::sharedApplication().isTerminated());
}

TEST_F(UiLifeCycle, AJumpOfTheWallClockIsASignificantTimeChange) {
    driver.launch(std::make_shared<RecordingDelegate>());
    gCalls.clear();
    driver.step(5.0);  // both clocks move: no change
    // Moves the wall clock alone by an hour. Two steps follow, so a jump reported on every pass
    // instead of once would show as a second "time".
    Clock::jumpWallClock(3600.0);
    driver.step();
    driver.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"time"}));
}

TEST_F(UiLifeCycle, ApplicationMainMakesTheDelegateByName) {
    ClassRegistry::add<QuitAtLaunch>("QuitAtLaunch");
    // argv wants writable strings, hence an array instead of a literal, and the list ends with a
    // null pointer as main's does.
    char arg0[] = "piano";
    char* argv[] = {arg0, nullptr};
    EXPECT_EQ(ApplicationMain(1, argv, nullptr, "QuitAtLaunch"), 0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"launch", "terminate"}));

    // Capturing begins after the successful run, so the single line counted below comes from the
    // failed lookup.
    foundation::LogCapture log;
    EXPECT_NE(ApplicationMain(1, argv, nullptr, "NoSuchDelegate"), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("NoSuchDelegate"), std::string::npos);
}

// Accepts one orientation; on the turn gives its view the screen turned, as the game's does.
class TurningController : public ViewController {
public:
    explicit TurningController(int accepted) : accepted_(accepted) {}
    bool shouldAutorotateToInterfaceOrientation(int o) override { return o == accepted_; }
    void willRotateToInterfaceOrientation(int o, double) override {
        turnedTo = o;
        // The bounds are still upright at this point, so swapping the sides of 320 by 480 gives a
        // view of 480 by 320.
        const Size s = Screen::mainScreen().bounds().size;
        view()->setFrame(RectMake(0, 0, s.height, s.width));
    }
    // Stays 0 as long as no rotation is announced; the portrait test relies on that.
    int turnedTo = 0;

private:
    int accepted_;
};

// Keeps the size the view had when it was laid out, not its present one, so a test can tell
// whether layout ran after the turn.
class SizeReadingView : public View {
public:
    using View::View;
    void layoutSubviews() override { laidOutAt = frame().size; }
    Size laidOutAt;
};

TEST_F(UiLifeCycle, MakingTheWindowKeyTurnsToTheFirstAcceptedLandscape) {
    // Both landscape orientations are tried, because a window that always turned the same way
    // would pass with one of them and fail with the other.
    for (int accepted : {InterfaceOrientationLandscapeRight, InterfaceOrientationLandscapeLeft}) {
        auto window = Window::windowWithFrame(Screen::mainScreen().bounds());
        auto controller = std::make_shared<TurningController>(accepted);
        auto content = std::make_shared<SizeReadingView>(window->bounds());
        controller->setView(content);
        window->addSubview(content);
        window->makeKeyAndVisible();
        EXPECT_EQ(controller->turnedTo, accepted);
        EXPECT_EQ(content->frame(), RectMake(0, 0, 480, 320));
        EXPECT_EQ(content->laidOutAt, (Size{480, 320}));  // laid out before the call returned
        EXPECT_EQ(window->frame().size, (Size{480, 320}));
        // The picture read back must be landscape too, not just the frames of the views.
        EXPECT_EQ(driver.readFrame().width(), 480);
    }
}

TEST_F(UiLifeCycle, APortraitControllerLeavesThePortraitScreen) {
    auto window = Window::windowWithFrame(Screen::mainScreen().bounds());
    auto controller = std::make_shared<TurningController>(InterfaceOrientationPortrait);
    window->addSubview(controller->view());
    window->makeKeyAndVisible();
    EXPECT_EQ(controller->turnedTo, 0);
    EXPECT_EQ(Screen::mainScreen().interfaceOrientation(), InterfaceOrientationPortrait);
    EXPECT_EQ(window->frame().size, (Size{320, 480}));
}

}  // namespace
}  // namespace ui
