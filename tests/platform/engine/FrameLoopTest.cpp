/*
 * Runs the director through the run loop's timers and display refreshes on a clock moved by hand,
 * and judges it by when frames are drawn. FrameClock notes the time of each draw, and run() feeds
 * both sources, so the same helper serves either loop kind, even when it changes halfway. Each
 * count is taken after a warm-up run and a clear of the recorded times.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextureCache.h"
#include "platform/ui/Clock.h"
#include "platform/ui/RunLoop.h"

namespace {

using engine::Director;
using engine::DirectorType;
using engine::Node;
using engine::Scene;

Director* director() { return Director::sharedDirector(); }

// Records the time of each frame it is drawn in; runs a deed inside the next frame's timers.
struct FrameClock : Node {
    std::vector<double> times;
    void draw(engine::Renderer&, const engine::AffineTransform&) override { times.push_back(ui::Clock::now()); }
    // The timer takes itself off before the deed, so the deed runs once. Its first frame only
    // starts the timer's clock, so callers run several frames.
    void inNextFrame(std::function<void()> deed) {
        schedule([this, deed = std::move(deed)](float) {
            unschedule("deed");
            deed();
        }, 0.0f, "deed");
    }
};

struct EnterClock : Scene {
    // Stays negative until the scene enters, so a scene that never enters fails the test's check
    // against the time of asking.
    double entered = -1.0;
    void onEnter() override {
        entered = ui::Clock::now();
        Scene::onEnter();
    }
};

class FrameLoopTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Makes the display link available; without a refresh to follow it would be refused.
        ui::RunLoop::main().setDisplayRefreshOverride(true);
        scene_->addChild(clock_);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        director()->setDisplayFPS(false);
        Director::setDirectorType(DirectorType::Timer);
        director()->setAnimationInterval(1.0 / 60.0);
        ui::RunLoop::main().removeAll();
        ui::RunLoop::main().setDisplayRefreshOverride(std::nullopt);
    }

    // Passes of the application's loop at a display's refreshes, on exact refresh times.
    void run(double seconds, double hz) {
        const double start = ui::Clock::now();
        // Rounded to whole refreshes: half a second at 75 Hz is 37.5, so 38 passes.
        const long count = std::lround(seconds * hz);
        for (long k = 1; k <= count; ++k) {
            // Each refresh time is worked out from the start, not added to the last one, so
            // rounding errors do not pile up over a run.
            ui::Clock::advance(start + double(k) / hz - ui::Clock::now());
            ui::RunLoop::main().fireTimers(ui::Clock::now());
            ui::RunLoop::main().fireDisplayRefresh(ui::Clock::now());
        }
    }

    std::shared_ptr<Scene> scene_ = Node::node<Scene>();
    std::shared_ptr<FrameClock> clock_ = Node::node<FrameClock>();
};

// Looks only between recorded frames and gives 0 for fewer than two, so it needs a check of the
// count beside it.
double longestGap(const std::vector<double>& times) {
    double gap = 0.0;
    for (std::size_t i = 1; i < times.size(); ++i) gap = std::max(gap, times[i] - times[i - 1]);
    return gap;
}

// Most of these rates are no multiple of 60, so frames cannot be evenly spaced and the link has to
// keep the average right.
TEST_F(FrameLoopTest, TheDisplayLinkKeepsItsRateAtAnyRefreshRateRunningAndPausedWithASwapPending) {
    ASSERT_TRUE(Director::setDirectorType(DirectorType::DisplayLink));
    for (const double hz : {60.0, 75.0, 90.0, 100.0, 120.0, 144.0, 165.0}) {
        SCOPED_TRACE(hz);
        director()->runWithScene(scene_);
        run(0.5, hz);
        clock_->times.clear();
        run(2.0, hz);  // a window's edges may fall either side of a frame
        EXPECT_NEAR(double(clock_->times.size()), 120.0, 1.0);

        director()->pause();
        run(0.5, hz);
        clock_->times.clear();
        run(2.0, hz);
        EXPECT_EQ(clock_->times.size(), 8u);
        // A frame can only fall on a refresh, so it may come up to one refresh late. At 90 Hz,
        // 0.25 s is 22.5 refreshes, and a gap of 23 (0.256 s) is allowed.
        EXPECT_LE(longestGap(clock_->times), 0.25 + 1.0 / hz + 1e-9);

        auto next = Node::node<EnterClock>();
        director()->replaceScene(next);
        const double asked = ui::Clock::now();
        run(0.5, hz);
        EXPECT_GT(next->entered, asked);
        EXPECT_LE(next->entered - asked, 0.25 + 1.0 / hz + 1e-9);

        // Ends the pause and restores the interval too, so the next rate starts afresh with the
        // same scene.
        director()->end();
    }
}

TEST_F(FrameLoopTest, ResumingRunsAtTheFullRateAtOnce) {
    ASSERT_TRUE(Director::setDirectorType(DirectorType::DisplayLink));
    director()->runWithScene(scene_);
    director()->pause();
    run(1.0, 144.0);
    director()->resume();
    clock_->times.clear();
    run(0.5, 144.0);
    EXPECT_EQ(clock_->times.size(), 30u);
    // The run was exactly 0.5 s, so now() - 0.5 is the moment of resuming. The first frame must
    // come within a sixtieth of it, not at the end of a paused quarter second.
    EXPECT_LE(clock_->times.front() - (ui::Clock::now() - 0.5), 1.0 / 60.0);
}

TEST_F(FrameLoopTest, StoppingEndingOrChangingTheLoopKindFromInsideAFrame) {
    for (const DirectorType kind : {DirectorType::Timer, DirectorType::DisplayLink}) {
        SCOPED_TRACE(int(kind));
        const DirectorType other = kind == DirectorType::Timer ? DirectorType::DisplayLink : DirectorType::Timer;
        ASSERT_TRUE(Director::setDirectorType(kind));
        director()->runWithScene(scene_);
        run(0.1, 60.0);

        clock_->inNextFrame([] { director()->stopAnimation(); });
        run(0.1, 60.0);
        EXPECT_FALSE(director()->isAnimating());
        clock_->times.clear();
        run(0.5, 60.0);
        EXPECT_TRUE(clock_->times.empty());
        director()->startAnimation();

        // The loop that is drawing this frame is the one being replaced. Afterwards the rate must
        // still be 60: two loops at once would double it, none would give 0.
        clock_->inNextFrame([other] { Director::setDirectorType(other); });
        run(0.1, 60.0);
        EXPECT_EQ(director()->directorType(), other);
        clock_->times.clear();
        run(1.0, 60.0);
        EXPECT_NEAR(double(clock_->times.size()), 60.0, 1.0);

        director()->setDisplayFPS(true);
        // The timers run before the frame is drawn, so the counter is still on when the director
        // ends. Its digit texture must be gone afterwards and not be made again by the rest of the
        // frame.
        clock_->inNextFrame([] { director()->end(); });
        run(0.1, 60.0);
        EXPECT_FALSE(director()->isAnimating());
        EXPECT_EQ(director()->runningScene(), nullptr);
        EXPECT_EQ(engine::TextureCache::sharedTextureCache().textureForKey("engine_fps_digits"), nullptr);
        clock_->times.clear();
        run(0.5, 60.0);
        EXPECT_TRUE(clock_->times.empty());
        director()->setDisplayFPS(false);
    }
}

}  // namespace
