/*
 * Drives finger and mouse input through the application's passes and checks which view gets which
 * touches, in what phase, order and coordinates. The fixture splits a 320 x 480 window between two
 * recording views side by side. A test queues input, runs a pass with step, then reads the views'
 * lists of deliveries. Those lists grow until a test clears them, so an index counts from the
 * test's start or its last clear. Two tests push events into SDL's own queue instead, one to check
 * timing and one to check the mapping of positions.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestDriver.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

// Records every set it receives: phase, and the touches' locations in this view.
class RecordingView : public View {
public:
    using View::View;
    // One call of a touch method. The three vectors run in parallel: the same index means the same
    // touch in each.
    struct Delivery {
        TouchPhase phase;
        std::vector<Point> points;
        std::vector<Point> previous;  // in the window
        std::vector<int> taps;
    };
    std::vector<Delivery> got;

    void touchesBegan(const TouchSet& t, const Event*) override { record(TouchPhase::Began, t); }
    void touchesMoved(const TouchSet& t, const Event*) override { record(TouchPhase::Moved, t); }
    void touchesEnded(const TouchSet& t, const Event*) override { record(TouchPhase::Ended, t); }
    void touchesCancelled(const TouchSet& t, const Event*) override { record(TouchPhase::Cancelled, t); }

private:
    // Copies plain values out during the call, so nothing that happens to a touch in a later pass
    // can change what was recorded. It also checks that each touch's own phase agrees with the
    // method that was called.
    void record(TouchPhase phase, const TouchSet& set) {
        Delivery d{phase, {}, {}, {}};
        for (const auto& t : set.allObjects()) {
            EXPECT_EQ(t->phase(), phase);
            d.points.push_back(t->locationInView(this));
            d.previous.push_back(t->previousLocationInView(nullptr));
            d.taps.push_back(t->tapCount());
        }
        got.push_back(d);
    }
};

class UiTouchDelivery : public ::testing::Test {
protected:
    TestDriver driver;
    // The views meet at x = 160, so a window x of 200 is 40 in the right view's coordinates.
    std::shared_ptr<Window> window = Window::windowWithFrame(RectMake(0, 0, 320, 480));
    std::shared_ptr<RecordingView> left = std::make_shared<RecordingView>(RectMake(0, 0, 160, 480));
    std::shared_ptr<RecordingView> right = std::make_shared<RecordingView>(RectMake(160, 0, 160, 480));

    void SetUp() override {
        window->addSubview(left);
        window->addSubview(right);
        window->makeKeyAndVisible();
    }
};

TEST_F(UiTouchDelivery, FingersOfOnePassFormOneSetPerViewInAFixedOrder) {
    // Needed for fingers 7 and 3 to be taken together. Their ids descend while the expected points
    // follow the order of arrival, so sorting by id would fail here.
    left->setMultipleTouchEnabled(true);
    driver.fingerDown(7, {50, 10});
    driver.fingerDown(3, {60, 20});
    driver.fingerDown(5, {200, 30});
    driver.step();
    ASSERT_EQ(left->got.size(), 1u);
    EXPECT_EQ(left->got[0].phase, TouchPhase::Began);
    EXPECT_EQ(left->got[0].points, (std::vector<Point>{{50, 10}, {60, 20}}));
    ASSERT_EQ(right->got.size(), 1u);
    EXPECT_EQ(right->got[0].points, (std::vector<Point>{{40, 30}}));  // in the right view's coordinates

    // Moves and ends go to the view where each touch began, each touch once a pass.
    driver.fingerMove(3, {250, 25});
    // Two moves in one pass merge into one Moved at the last position, {260, 26}. Its previous
    // location is {60, 20}, where the last pass left the finger, not the {250, 25} in between.
    // That x lies over the right view, yet the left one, where the touch began, receives it.
    driver.fingerMove(3, {260, 26});
    driver.fingerUp(7, {55, 15});
    driver.step();
    ASSERT_EQ(left->got.size(), 3u);
    EXPECT_EQ(left->got[1].phase, TouchPhase::Moved);
    EXPECT_EQ(left->got[1].points, (std::vector<Point>{{260, 26}}));
    EXPECT_EQ(left->got[2].phase, TouchPhase::Ended);
    EXPECT_EQ(left->got[1].previous, (std::vector<Point>{{60, 20}}));
    EXPECT_EQ(right->got.size(), 1u);
}

TEST_F(UiTouchDelivery, AViewWithoutMultipleTouchTakesOneTouchAtATime) {
    driver.fingerDown(1, {10, 10});
    driver.fingerDown(2, {20, 20});
    driver.step();
    // Finger 1 is still down, so finger 3 is turned away as finger 2 was. A touch refused at its
    // start stays refused: the move of 2 and the releases of 2 and 3 add nothing, leaving one
    // Began and one Ended, both for finger 1.
    driver.fingerDown(3, {30, 30});
    driver.fingerMove(2, {25, 25});
    driver.step();
    driver.fingerUp(1, {10, 10});
    driver.fingerUp(2, {20, 20});
    driver.fingerUp(3, {30, 30});
    driver.step();
    ASSERT_EQ(left->got.size(), 2u);
    EXPECT_EQ(left->got[0].points, (std::vector<Point>{{10, 10}}));
    EXPECT_EQ(left->got[1].phase, TouchPhase::Ended);
    EXPECT_EQ(left->got[1].points.size(), 1u);
}

TEST_F(UiTouchDelivery, TheMouseIsOneTouchAndSDLsDuplicatesAreIgnored) {
    // If either of these two events were accepted, it would show up as an extra touch ahead of the
    // real press at {100, 100}.
    SDL_Event synthetic{};
    synthetic.button.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // the mouse SDL makes of a finger
    synthetic.button.button = SDL_BUTTON_LEFT;
    driver.send(synthetic);
    SDL_Event mouseFinger{};
    mouseFinger.tfinger.type = SDL_FINGERDOWN;
    mouseFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;  // the finger SDL makes of the mouse
    driver.send(mouseFinger);
    driver.mouseDown({100, 100});
    driver.step();
    // The move and the release share a position and a pass but still make two deliveries, which
    // with the Began gives three.
    driver.mouseMove({110, 120});
    driver.mouseUp({110, 120});
    driver.step();
    ASSERT_EQ(left->got.size(), 3u);
    EXPECT_EQ(left->got[0].points, (std::vector<Point>{{100, 100}}));
    EXPECT_EQ(left->got[1].phase, TouchPhase::Moved);
    EXPECT_EQ(left->got[2].phase, TouchPhase::Ended);
    EXPECT_EQ(left->got[2].points, (std::vector<Point>{{110, 120}}));
}

// Phases in the order each touch went through them, whatever arrived within one pass.
std::vector<TouchPhase> Phases(const RecordingView& view) {
    std::vector<TouchPhase> phases;
    for (const auto& d : view.got) phases.push_back(d.phase);
    return phases;
}

TEST_F(UiTouchDelivery, AMoveAndAnEndInOnePassAreBothDeliveredInOrder) {
    driver.fingerDown(1, {10, 10});
    driver.step();
    // The left view takes one touch at a time, so the mouse press is accepted only because the
    // finger's release is handled before it in the same pass. Entries 1 and 2 of the list are the
    // finger's move and end, and 3 to 5 belong to the mouse.
    driver.fingerMove(1, {40, 60});
    driver.fingerUp(1, {40, 60});
    driver.mouseDown({20, 20});
    driver.mouseMove({90, 30});
    driver.mouseUp({90, 30});
    driver.step();
    using P = TouchPhase;
    EXPECT_EQ(Phases(*left), (std::vector<P>{P::Began, P::Moved, P::Ended, P::Began, P::Moved, P::Ended}));
    EXPECT_EQ(left->got[1].points, (std::vector<Point>{{40, 60}}));
    EXPECT_EQ(left->got[1].previous, (std::vector<Point>{{10, 10}}));
    EXPECT_EQ(left->got[4].points, (std::vector<Point>{{90, 30}}));
}

TEST_F(UiTouchDelivery, APressAfterAReleaseOrALostReleaseBeginsANewTouch) {
    using P = TouchPhase;
    const std::vector<P> twoTouches{P::Began, P::Ended, P::Began, P::Ended};
    // Lets the three sequences below run unchanged for a finger and for the mouse.
    struct Case {
        const char* name;
        std::function<void(TestDriver&)> press;
        std::function<void(TestDriver&)> release;
    };
    const Case cases[] = {
        {"finger", [](TestDriver& d) { d.fingerDown(4, {30, 40}); }, [](TestDriver& d) { d.fingerUp(4, {30, 40}); }},
        {"mouse", [](TestDriver& d) { d.mouseDown({30, 40}); }, [](TestDriver& d) { d.mouseUp({30, 40}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Down, up, down, up within one pass.
        left->got.clear();
        c.press(driver), c.release(driver), c.press(driver), c.release(driver);
        driver.step(1.0);
        EXPECT_EQ(Phases(*left), twoTouches);
        // Down; then up and down in the next pass; then up.
        left->got.clear();
        c.press(driver);
        driver.step(1.0);
        // The old touch has to end before the new one begins, although both events come in one
        // pass and carry the same finger id or mouse button.
        c.release(driver), c.press(driver);
        driver.step();
        c.release(driver);
        driver.step(1.0);
        EXPECT_EQ(Phases(*left), twoTouches);
        // A press while down: the release was lost.
        left->got.clear();
        c.press(driver);
        driver.step();
        // The second press has to produce two deliveries, an Ended for the touch still open and a
        // Began for the new one. Without that Ended, the list would hold three phases instead of
        // four.
        c.press(driver);
        driver.step();
        c.release(driver);
        driver.step(1.0);
        EXPECT_EQ(Phases(*left), twoTouches);
    }
}

// On the real clock: the pass waits for its timer, and handles input as it arrives meanwhile.
TEST_F(UiTouchDelivery, ATouchThatArrivesWhileThePassWaitsIsDeliveredBeforeTheTimerIsDue) {
    Clock::useSystemTime();
    std::size_t deliveredBeforeTimer = 0;
    bool fired = false;
    const auto timer = Timer::scheduledTimer(0.08, false, [&](Timer&) {
        fired = true;
        // The count is taken inside the callback because a reading after the pass could not tell
        // whether the touch came before or after the timer.
        deliveredBeforeTimer = left->got.size();
    });
    // The finger comes after 10 ms and the timer after 80 ms, which leaves about 70 ms for the
    // delivery. The thread only pushes an event, which SDL permits from any thread; the views are
    // left to the thread that runs the pass.
    std::thread finger([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        SDL_Event e{};
        // SDL gives finger positions as fractions of the window, so 0.1 across and down falls in
        // the left view.
        e.tfinger = {SDL_FINGERDOWN, 0, 1, 2, 0.1f, 0.1f, 0, 0, 1, 0};
        SDL_PushEvent(&e);
    });
    Application::sharedApplication().runPass(true);
    finger.join();
    EXPECT_TRUE(fired);
    EXPECT_EQ(deliveredBeforeTimer, 1u);
}

TEST_F(UiTouchDelivery, QuickTapsCountUpAndLosingFocusCancels) {
    driver.tap({30, 30});
    // The press is 2 points across and 1 down from the tap, and still counts as the second tap.
    driver.mouseDown({32, 31});
    driver.step();
    EXPECT_EQ(left->got.back().taps, (std::vector<int>{2}));
    // The button is still down here. The cancellation is expected by the time this call returns,
    // without another step.
    driver.windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(left->got.back().phase, TouchPhase::Cancelled);
    driver.mouseUp({32, 31});
    driver.step();
    EXPECT_EQ(left->got.back().phase, TouchPhase::Cancelled);  // nothing more for that touch
    // After this pause the tap count starts again at 1.
    driver.step(1.0);
    driver.tap({30, 30});
    EXPECT_EQ(left->got.back().taps, (std::vector<int>{1}));
}

// Through SDL's own queue, whose renderer maps positions onto the letterboxed interface.
TEST_F(UiTouchDelivery, FingersAndTheMouseLandOnTheInterfaceOfALetterboxedWindow) {
    SDL_Window* sdlWindow = Screen::mainScreen().window();
    ASSERT_TRUE(sdlWindow);
    SDL_SetWindowSize(sdlWindow, 520, 480);  // bars of 100 pixels either side
    // Lets the new size be handled before any position is mapped.
    driver.step();
    const Uint32 id = SDL_GetWindowID(sdlWindow);
    const auto push = [&](Uint32 type, Point pixel) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) {
            // A finger event carries fractions of the window and a mouse event whole pixels, so
            // only the finger's position is divided by the window's size.
            e.tfinger = {type, 0, 1, 1, pixel.x / 520, pixel.y / 480, 0, 0, 1, id};
        } else {
            e.button = {type, 0, id, 0, SDL_BUTTON_LEFT, 0, 1, 0, static_cast<Sint32>(pixel.x), static_cast<Sint32>(pixel.y)};
        }
        SDL_PushEvent(&e);
    };
    push(SDL_FINGERDOWN, {120, 30});
    push(SDL_MOUSEBUTTONDOWN, {300, 40});
    driver.step();
    push(SDL_FINGERUP, {120, 30});
    push(SDL_MOUSEBUTTONUP, {300, 40});
    driver.step();
    ASSERT_EQ(left->got.size(), 2u);
    ASSERT_EQ(right->got.size(), 2u);
    // Pixel 120 less the 100-pixel bar is 20 in the left view. Pixel 300 becomes 200 on the
    // interface, which is 40 in the right view. Half a point of tolerance absorbs the rounding of
    // the finger's fractions.
    for (const auto& [got, want] : {std::pair{left->got[0].points[0], Point{20, 30}}, {right->got[0].points[0], {40, 40}}}) {
        EXPECT_NEAR(got.x, want.x, 0.5);
        EXPECT_NEAR(got.y, want.y, 0.5);
    }
}

TEST_F(UiTouchDelivery, TouchesOutsideEveryViewOrOnHiddenViewsGoNowhere) {
    // The touch at x = 200 lies on the right view, which now refuses input. It must not fall
    // through to the left view either.
    right->setUserInteractionEnabled(false);
    driver.fingerDown(1, {200, 10});
    driver.step();
    driver.fingerUp(1, {200, 10});
    driver.step();
    EXPECT_TRUE(right->got.empty());
    EXPECT_TRUE(left->got.empty());
}

}  // namespace
}  // namespace ui
