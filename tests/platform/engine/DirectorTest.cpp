/*
 * Steps the shared director through frames of chosen length and checks frame times, scene changes,
 * pausing, both loop kinds and touch dispatch. A scene given to the director enters at the next
 * frame, and a timer's first frame only starts its clock, so most tests run one or two frames
 * before they count. Some tests use the fixture's frame(); the loop tests advance ui::Clock and
 * fire the run loop themselves. Director, clock and run loop are shared by the whole process, so
 * what a test changes has to be put back.
 */
#include "platform/engine/Director.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Action.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ParticleRain.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Clock.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Touch.h"

namespace {

using engine::Director;
using engine::DirectorType;
using engine::Node;
using engine::Scene;

Director* director() { return Director::sharedDirector(); }

// A scene whose one child records the time of each frame's 0-interval timer.
struct TimedScene {
    std::shared_ptr<Scene> scene = Node::node<Scene>();
    std::vector<float> times;
    // The timer captures this, so a TimedScene must stay where it was built, and no frame may run
    // its scene after it is gone.
    TimedScene() {
        auto child = Node::node();
        child->schedule([this](float dt) { times.push_back(dt); }, 0.0f, "update");
        scene->addChild(child);
    }
};

class DirectorTest : public enginetest::EngineFixture {
protected:
    // The tests here change the loop kind, the interval and the refresh override. All are put back
    // after the engine's own teardown, so that the next test starts from the Timer loop at 60
    // frames a second with an empty run loop.
    void TearDown() override {
        EngineFixture::TearDown();
        Director::setDirectorType(DirectorType::Timer);
        director()->setAnimationInterval(1.0 / 60.0);
        ui::RunLoop::main().removeAll();
        ui::RunLoop::main().setDisplayRefreshOverride(std::nullopt);
    }
};

// Six frames give five times, as the first only starts the clock. 0.2 s is passed on as it is,
// while 0.25 s becomes 1/60. The zero request holds for one frame: the 3.0 s frame reads 0, the
// one after it its real 0.02.
TEST_F(DirectorTest, ALongFrameCountsAsASixtiethAndATimeChangeAsZero) {
    TimedScene s;
    director()->runWithScene(s.scene);
    frame(0.01);  // the scene enters; the timer's clock starts
    frame(0.05);
    frame(0.2);
    frame(0.25);
    director()->setNextDeltaTimeZero(true);
    frame(3.0);
    frame(0.02);
    ASSERT_EQ(s.times.size(), 5u);
    EXPECT_FLOAT_EQ(s.times[0], 0.05f);
    EXPECT_FLOAT_EQ(s.times[1], 0.2f);
    EXPECT_FLOAT_EQ(s.times[2], 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(s.times[3], 0.0f);
    EXPECT_FLOAT_EQ(s.times[4], 0.02f);
}

// Logs before handing on to Scene, so an entry marks the start of the step. The destructor logs
// too, so the log must be set before the probe is dropped and must outlive each reference to it,
// the director's included.
class ExitProbe : public Scene {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEnter() override {
        log->push_back(name + " enters");
        Scene::onEnter();
    }
    void onExit() override {
        log->push_back(name + " exits");
        Scene::onExit();
    }
    ~ExitProbe() override { log->push_back(name + " goes"); }
};

std::shared_ptr<ExitProbe> probeScene(const std::string& name, std::vector<std::string>& log) {
    auto s = Node::node<ExitProbe>();
    s->log = &log;
    s->name = name;
    return s;
}

TEST_F(DirectorTest, AReplaceTakesEffectAtTheNextFrameEvenWhilePaused) {
    std::vector<std::string> log;
    auto play = probeScene("play", log);
    int playTimer = 0;
    auto note = Node::node();
    note->schedule([&](float) { ++playTimer; }, 0.0f, "move");
    play->addChild(note);
    director()->runWithScene(play);
    // With the test's own references dropped, "play goes" in the log marks the moment the director
    // lets go of the scene.
    play.reset();
    note.reset();
    frame();
    frame();
    EXPECT_EQ(playTimer, 1);

    director()->pause();
    director()->replaceScene(probeScene("unseen", log));
    // The second request takes the place of the first, which is still waiting. That scene is
    // destroyed at once and never enters, hence "unseen goes" with no enter or exit.
    director()->replaceScene(probeScene("chooser", log));
    EXPECT_EQ(log, (std::vector<std::string>{"play enters", "unseen goes"}));
    EXPECT_EQ(director()->runningScene()->children().size(), 1u);  // still the play scene
    frame(0.25);
    // The old scene exits and is destroyed before the new one enters, so the two are never on
    // stage together.
    EXPECT_EQ(log, (std::vector<std::string>{"play enters", "unseen goes", "play exits", "play goes",
                                             "chooser enters"}));
    director()->resume();
    frame();
    frame();
    // The count stays at 1: the timer fired in the second frame before the pause, and went with
    // its scene.
    EXPECT_EQ(playTimer, 1);
    director()->end();  // the chooser goes while the log lives
}

TEST_F(DirectorTest, PauseSlowsFramesAndStopsTimersResumeRestoresTheIntervalAndMeasuresFromItself) {
    TimedScene s;
    director()->setAnimationInterval(1.0 / 60.0);
    director()->runWithScene(s.scene);
    frame();
    frame();
    director()->pause();
    // A second pause must not take the slowed 0.25 s for the interval to restore, or resume()
    // would leave the director at four frames a second.
    director()->pause();  // nothing more
    EXPECT_TRUE(director()->isPaused());
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 0.25);
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(s.times.size(), 1u);
    // These 0.1 s pass before resume() and must not reach the timer. The next time is measured
    // from resume() itself, so it reads 0.03 and not 0.13.
    ui::Clock::advance(0.1);
    director()->resume();
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 60.0);
    frame(0.03);
    ASSERT_EQ(s.times.size(), 2u);
    EXPECT_FLOAT_EQ(s.times[1], 0.03f);
    director()->resume();  // nothing: not paused
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 60.0);
}

TEST_F(DirectorTest, TheFrameRateCounterCountsTheFramesRealTimeAlsoWhilePaused) {
    director()->setDisplayFPS(true);
    director()->runWithScene(Node::node<Scene>());
    director()->pause();
    frame(0.25);
    frame(0.25);  // two frames in 0.5 s: "4.0", not the 60 that frames of a stand-in length would give
    // The counter's top row, 6 target rows below the top: the first glyph's cells 0 and 3 are lit
    // for a 4 and all four for a 6; no fourth glyph follows.
    const int top = 320 - 14;
    EXPECT_TRUE(enginetest::ColorNear(pixel(2, top), {255, 255, 255, 255}));
    // This cell is lit in a 6 and dark in a 4, so it tells the two rates apart.
    EXPECT_TRUE(enginetest::ColorNear(pixel(4, top), {0, 0, 0, 255}));
    // "60.0" would have a fourth glyph here, "4.0" ends before it.
    EXPECT_TRUE(enginetest::ColorNear(pixel(32, top), {0, 0, 0, 255}));
    // The counter is a setting of the shared director and the fixture's teardown leaves it alone,
    // so it is switched off here.
    director()->setDisplayFPS(false);
}

class LoggingAction : public engine::Action {
public:
    explicit LoggingAction(std::vector<std::string>* log) : log_(log) {}
    void step(float) override { log_->push_back("action"); }
    // Never done, so it is stepped in each frame for as long as it stays on its node.
    bool isDone() const override { return false; }

private:
    std::vector<std::string>* log_;
};

// The timer sits on the first child, the action on the second and the rain comes last. A walk down
// the tree would log "timer" first; the expected order shows that actions and particles come first
// for the whole scene.
TEST_F(DirectorTest, WithinAFrameActionsAndParticleStepsRunBeforeIntervalTimers) {
    std::vector<std::string> log;
    auto scene = Node::node<Scene>();
    auto rain = engine::ParticleRain::node();
    int particlesSeen = -1;
    auto first = Node::node();
    first->schedule([&](float) {
        log.push_back("timer");
        particlesSeen = rain->particleCount();
    }, 0.0f, "t");
    scene->addChild(first);
    auto second = Node::node();
    scene->addChild(second);
    scene->addChild(rain);
    director()->runWithScene(scene);
    frame();
    // Added after the first frame, so "action" is logged once, in the same frame in which the
    // timer first fires.
    second->runAction(std::make_shared<LoggingAction>(&log));
    frame(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "timer"}));
    EXPECT_GT(particlesSeen, 0);
    // The count seen by the timer is still the count after the frame, so no particle step followed
    // the timer.
    EXPECT_EQ(particlesSeen, rain->particleCount());
}

TEST_F(DirectorTest, TheTimerLoopDrawsAtTheAnimationIntervalAndStopsAndStarts) {
    TimedScene s;
    director()->setAnimationInterval(0.1);
    director()->runWithScene(s.scene);
    EXPECT_TRUE(director()->isAnimating());
    auto runFor = [](double seconds) {
        // The margin of 1e-9 keeps the rounding of repeated 0.01 steps from adding one step too
        // many.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.01) {
            ui::Clock::advance(0.01);
            ui::RunLoop::main().fireTimers(ui::Clock::now());
        }
    };
    runFor(0.5);  // frames at 0.1 ... 0.5; the first enters the scene and starts the clock
    EXPECT_EQ(s.times.size(), 4u);
    director()->stopAnimation();
    runFor(0.5);
    EXPECT_EQ(s.times.size(), 4u);
    director()->startAnimation();
    runFor(0.3);
    // The scene stayed on stage while the loop was stopped, so none of the three new frames is
    // spent on entering: 4 + 3 = 7.
    EXPECT_EQ(s.times.size(), 7u);
}

// Counts drawn frames, which go on while the director is paused and its timers are not.
struct DrawCounter : Node {
    int drawn = 0;
    void draw(engine::Renderer&, const engine::AffineTransform&) override { ++drawn; }
};

TEST_F(DirectorTest, TheDisplayLinkIsRefusedWithoutVsyncAndNeverPassesSixtyFramesASecond) {
    ui::RunLoop::main().setDisplayRefreshOverride(false);
    // A refused change returns false and leaves the kind as it was.
    EXPECT_FALSE(Director::setDirectorType(DirectorType::DisplayLink));
    EXPECT_EQ(director()->directorType(), DirectorType::Timer);
    ui::RunLoop::main().setDisplayRefreshOverride(true);
    ASSERT_TRUE(Director::setDirectorType(DirectorType::DisplayLink));

    TimedScene s;
    director()->setAnimationInterval(1.0 / 60.0);
    director()->runWithScene(s.scene);
    // Fires display refreshes only and no run loop timers, so each frame counted here comes from
    // the display link.
    auto refresh = [](int count, double hz) {
        for (int i = 0; i < count; ++i) {
            ui::Clock::advance(1.0 / hz);
            ui::RunLoop::main().fireDisplayRefresh(ui::Clock::now());
        }
    };
    refresh(2, 60.0);
    // Drops what was recorded while the scene entered, so that the counts below cover whole
    // seconds.
    s.times.clear();
    refresh(60, 60.0);
    EXPECT_EQ(s.times.size(), 60u);
    s.times.clear();
    refresh(120, 120.0);  // a faster display: still 60 a second
    EXPECT_EQ(s.times.size(), 60u);
    director()->setAnimationInterval(1.0 / 30.0);  // every second refresh
    s.times.clear();
    refresh(60, 60.0);
    EXPECT_EQ(s.times.size(), 30u);

    // Paused from inside a frame, as the game does: a frame every 15th refresh, no timers.
    auto counter = Node::node<DrawCounter>();
    counter->schedule([](float) { director()->pause(); }, 0.0f, "pause");
    director()->runningScene()->addChild(counter);
    // At 1/30 s four refreshes make two frames, just the two the timer needs.
    refresh(4, 60.0);  // the pause timer's clock starts, then it fires
    ASSERT_TRUE(director()->isPaused());
    const std::size_t before = s.times.size();
    counter->drawn = 0;
    refresh(60, 60.0);
    // The paused interval is 0.25 s, or 15 refreshes at 60 a second: 60 / 15 = 4 frames.
    EXPECT_EQ(counter->drawn, 4);
    EXPECT_EQ(s.times.size(), before);
}

TEST_F(DirectorTest, EndExitsAndCleansTheSceneStopsTheLoopAndRestoresTheInterval) {
    std::vector<std::string> log;
    auto scene = probeScene("chooser", log);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 0.0f, "t");
    director()->setAnimationInterval(1.0 / 60.0);
    director()->runWithScene(scene);
    frame();
    director()->pause();
    director()->end();
    // No "chooser goes" here, since the test still holds the scene. The log is declared before the
    // scene and so outlives it.
    EXPECT_EQ(log, (std::vector<std::string>{"chooser enters", "chooser exits"}));
    EXPECT_FALSE(scene->isRunning());
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->runningScene(), nullptr);
    // end() came during a pause, so the interval to come back is the one saved by pause(), not the
    // 0.25 s then in force.
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 60.0);
    // Entering by hand gives a timer that outlived end() its chance to run, and two frames are
    // enough for it to fire.
    scene->onEnter();
    frame();
    frame();
    EXPECT_EQ(calls, 0);  // cleaned up
}

struct Recording : engine::StandardTouchDelegate {
    Recording(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void touchesMoved(const ui::TouchSet&, const ui::Event*) override { log.push_back(name); }
    std::string name;
    std::vector<std::string>& log;
};

TEST_F(DirectorTest, TheDispatcherCallsDelegatesByPriorityThenInOrderOfAdding) {
    std::vector<std::string> log;
    Recording late("late", log), early("early", log), first("first", log), gone("gone", log);
    struct Remover : Recording {
        using Recording::Recording;
        engine::StandardTouchDelegate* victim = nullptr;
        // Removes the victim in the middle of a dispatch. The victim's priority 2 comes after the
        // remover's 0, so the dispatcher must notice the removal and not call it in the same
        // round.
        void touchesMoved(const ui::TouchSet& t, const ui::Event* e) override {
            Recording::touchesMoved(t, e);
            director()->touchDispatcher().removeDelegate(victim);
        }
    } remover("remover", log);
    remover.victim = &gone;
    auto& dispatcher = director()->touchDispatcher();
    dispatcher.addStandardDelegate(&late, 5);
    dispatcher.addStandardDelegate(&early, 0);
    dispatcher.addStandardDelegate(&remover, 0);
    dispatcher.addStandardDelegate(&gone, 2);
    dispatcher.addStandardDelegate(&first, -1);
    // If the second call counted, "first" would be logged last or twice.
    dispatcher.addStandardDelegate(&first, 9);  // already there: keeps its place
    dispatcher.dispatch(engine::TouchDispatcher::Phase::Moved, ui::TouchSet{}, nullptr);
    // "early" and "remover" share priority 0 and keep the order in which they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "early", "remover", "late"}));
}

class TouchLayer : public engine::Layer {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void touchesBegan(const ui::TouchSet& touches, const ui::Event*) override {
        log->push_back(name + " began " + std::to_string(touches.count()));
    }
    void touchesEnded(const ui::TouchSet&, const ui::Event*) override { log->push_back(name + " ended"); }
};

TEST_F(DirectorTest, TouchEnabledLayersTakeTouchesOnlyWhileOnStage) {
    std::vector<std::string> log;
    auto scene = Node::node<Scene>();
    auto keys = Node::node<TouchLayer>();
    keys->log = &log;
    keys->name = "keys";
    keys->setIsTouchEnabled(true);
    auto quiet = Node::node<TouchLayer>();
    quiet->log = &log;
    quiet->name = "quiet";
    scene->addChild(keys);
    scene->addChild(quiet);
    EXPECT_EQ(keys->contentSize(), (ui::Size{480.0f, 320.0f}));
    auto& dispatcher = director()->touchDispatcher();
    const ui::TouchSet two({std::make_shared<ui::Touch>(1, ui::Point{10, 10}, 0.0, 1),
                            std::make_shared<ui::Touch>(2, ui::Point{20, 10}, 0.0, 1)});
    // The layer is enabled but not yet on stage, so nothing is logged for this one.
    dispatcher.dispatch(engine::TouchDispatcher::Phase::Began, two, nullptr);
    director()->runWithScene(scene);
    frame();
    dispatcher.dispatch(engine::TouchDispatcher::Phase::Began, two, nullptr);
    director()->pause();  // still delivered
    dispatcher.dispatch(engine::TouchDispatcher::Phase::Ended, two, nullptr);
    director()->replaceScene(Node::node<Scene>());
    frame(0.25);
    // The test still holds the layer, so it is leaving the stage that ends delivery, not being
    // destroyed.
    dispatcher.dispatch(engine::TouchDispatcher::Phase::Ended, two, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"keys began 2", "keys ended"}));
}

// Takes itself out of its parent's children during the exit. The parent must still reach the
// siblings behind it, though the list changes while they are being told.
struct SelfRemover : Node {
    void onExit() override {
        Node::onExit();
        removeFromParentAndCleanup(true);
    }
};

TEST_F(DirectorTest, ALayerLeavesTheDispatcherWhenItGoesWhateverPathItGoesBy) {
    std::vector<std::string> log;
    auto& dispatcher = director()->touchDispatcher();
    const ui::TouchSet one({std::make_shared<ui::Touch>(1, ui::Point{10, 10}, 0.0, 1)});
    auto touchLayer = [&log](const std::string& name) {
        auto layer = Node::node<TouchLayer>();
        layer->log = &log;
        layer->name = name;
        layer->setIsTouchEnabled(true);
        return layer;
    };

    // Behind a sibling that leaves as the scene is replaced.
    auto scene = Node::node<Scene>();
    scene->addChild(Node::node<SelfRemover>());
    auto keys = touchLayer("keys");
    scene->addChild(keys);
    const std::weak_ptr<Node> keysAlive = keys;
    // The address serves only as a key for contains() and is never followed, since the layer is
    // gone by then.
    const engine::StandardTouchDelegate* keysDelegate = keys.get();
    keys.reset();
    // Moving the scene in leaves the director as its only owner, so the swap destroys the whole
    // tree and the weak pointer can expire.
    director()->runWithScene(std::move(scene));
    frame();
    director()->replaceScene(Node::node<Scene>());
    frame();
    EXPECT_TRUE(keysAlive.expired());
    EXPECT_FALSE(dispatcher.contains(keysDelegate));

    // Destroyed while still taking touches.
    auto loose = touchLayer("loose");
    // Entered by hand and never exited, so here destruction alone has to take the layer out of the
    // dispatcher.
    loose->onEnter();
    const engine::StandardTouchDelegate* looseDelegate = loose.get();
    loose.reset();
    EXPECT_FALSE(dispatcher.contains(looseDelegate));

    // A layer left behind in the dispatcher would be called here.
    dispatcher.dispatch(engine::TouchDispatcher::Phase::Began, one, nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
