// RootViewController: landscape only, and the engine view's frame on each turn.

#include <gtest/gtest.h>

#include <array>

#include "app/RootViewController.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/ui/Screen.h"

namespace {

TEST(RootViewController, AcceptsOnlyTheTwoLandscapeOrientations) {
    RootViewController controller;
    // 3 and 4 are the landscape values; 0 and 5 lie just outside the range 1 to 4, and -1 covers a
    // negative value.
    const struct {
        int orientation;
        bool accepted;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {5, false}, {-1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(controller.shouldAutorotateToInterfaceOrientation(c.orientation), c.accepted) << c.orientation;
}

TEST(RootViewController, GivesTheDirectorsViewTheScreenInTheNewOrientation) {
    engine::Director* director = engine::Director::sharedDirector();
    const auto view = engine::EngineView::viewWithFrame(ui::RectMake(5.0f, 5.0f, 10.0f, 10.0f));
    // The controller is given no view of its own here; it reaches this one through the shared
    // director.
    director->setOpenGLView(view);
    RootViewController controller;
    const struct {
        int orientation;
        ui::Rect frame;
    } cases[] = {
        {3, ui::RectMake(0, 0, 480, 320)}, {4, ui::RectMake(0, 0, 480, 320)}, {1, ui::RectMake(0, 0, 320, 480)},
        {2, ui::RectMake(0, 0, 320, 480)}, {7, ui::RectMake(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        // Put back to a frame that no case expects. Orientations 3 and 4 want the same 480 by 320,
        // so a call that did nothing would otherwise pass on the previous frame.
        view->setFrame(ui::RectMake(5.0f, 5.0f, 10.0f, 10.0f));
        controller.willRotateToInterfaceOrientation(c.orientation, 0.3);
        const ui::Rect f = view->frame();
        EXPECT_EQ((std::array{f.origin.x, f.origin.y, f.size.width, f.size.height}),
                  (std::array{c.frame.origin.x, c.frame.origin.y, c.frame.size.width, c.frame.size.height}))
            << c.orientation;
    }
    // The director outlives this test, so it is ended rather than left with the test's view.
    director->end();
}

}  // namespace
