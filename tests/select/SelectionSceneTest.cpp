// The selection scene over the director, the returns to it, and starting a melody from it.

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "select/MelodySelectScene.h"
#include "tests/select/ChooserFixture.h"

namespace selecttest {
namespace {

// A tap here, at y = 96, has to land on a melody, since the test of choosing one starts it this
// way.
constexpr ui::Point kFirstMelody{300, 44 + 22 + 30};
// A tap here, at y = 134, has to load a list that differs from the first one.
constexpr ui::Point kSecondCategory{80, 44 + 60 + 30};

// Adds to the chooser fixture the state left by a melody: a scene on the director, which is
// paused.
class SelectionScene : public ChooserFixture {
protected:
    // A play-like scene running under a paused director, as a return to the chooser finds it.
    void runPausedScene() {
        // The reference in played_ keeps the scene alive, so a test can still compare it with the
        // running scene. The step comes before the pause, so that the scene has been running when
        // the director stops.
        played_ = engine::Node::node<engine::Scene>();
        director()->runWithScene(played_);
        driver_.step();
        director()->pause();
    }
    // The first melody of "melody_list_1".
    static std::string firstMelodyName() {
        // A separate controller reads the list, so the expected name does not come from the
        // chooser under test. at(0) is meant for a list with at least one entry.
        MelodySelectViewController lists;
        lists.loadData("melody_list_1");
        return lists.dataList().at(0)["name"].description();
    }
    std::shared_ptr<engine::Scene> played_;
};

TEST_F(SelectionScene, PutsTheChooserOnScreenAtOnceBeforeTheSwap) {
    runPausedScene();
    const auto scene = MelodySelectScene::melodySelectScene();
    director()->replaceScene(scene);

    MelodySelectViewController* c = shownChooser();
    ASSERT_TRUE(c);
    EXPECT_EQ(director()->runningScene(), played_);  // not swapped yet
    EXPECT_TRUE(c->view()->isDescendantOfView(window_.get()));
    ASSERT_TRUE(c->itemBar());
    EXPECT_EQ(c->itemBar()->title(), "选择曲谱");
    EXPECT_EQ(c->itemBar()->leftBarButtonItem()->systemItem(), ui::BarButtonSystemItemReply);
    EXPECT_EQ(c->itemBar()->rightBarButtonItem()->systemItem(), ui::BarButtonSystemItemSearch);
    EXPECT_EQ(c->classList().size(), 4u);
    EXPECT_EQ(c->dataList().at(0)["name"].description(), firstMelodyName());
    // Drawn over the engine: the bar's colour, not the engine's black.
    const ui::Color bar = driver_.readFrame().at(240, 40);
    // No step has been made since the scene was replaced, so this frame shows the chooser before
    // the swap. Black would sum to 0.
    EXPECT_GT(bar.r + bar.g + bar.b, 150);

    // The step carries out the swap although the director is paused, and the pause outlasts it.
    driver_.step(0.25);
    EXPECT_EQ(director()->runningScene(), scene);
    EXPECT_TRUE(director()->isPaused());
    EXPECT_EQ(shownChooser(), c);
}

TEST_F(SelectionScene, EveryReturnShowsANewChooserFromTheFirstList) {
    MelodySelectViewController* first = launch();
    ASSERT_TRUE(first);
    const auto firstList = first->dataList();
    // Moving the first chooser off its starting list makes a reused chooser, or a remembered
    // category, show up in the comparison below.
    driver_.tap(kSecondCategory);
    ASSERT_NE(first->dataList(), firstList);

    director()->pause();
    director()->replaceScene(MelodySelectScene::melodySelectScene());
    MelodySelectViewController* second = shownChooser();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->dataList(), firstList);
    // `first` may dangle after the step, so weak pointers are taken beforehand and asked instead.
    const std::weak_ptr<ui::Object> firstAlive = first->weak_from_this();
    const std::weak_ptr<ui::Object> firstView = first->view()->weak_from_this();
    driver_.step(0.25);
    // The first chooser went with its scene, its view with it.
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_TRUE(firstView.expired());
    EXPECT_EQ(engineView_->subviews().size(), 1u);
    // One line for the one chooser that went; the second is still on screen.
    EXPECT_EQ(logged("retainCount 1"), 1u);
}

TEST_F(SelectionScene, ChoosingAMelodyTakesTheChooserDownReplacesTheSceneAndResumes) {
    // Both ways into the chooser must end alike: from launch with the director running, and from a
    // return with it paused.
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "after a melody" : "at launch");
        if (paused) {
            runPausedScene();
            director()->replaceScene(MelodySelectScene::melodySelectScene());
            driver_.step(0.25);
        } else {
            launch();
        }
        const std::weak_ptr<engine::Scene> selection = director()->runningScene();
        MelodySelectViewController* c = shownChooser();
        ASSERT_TRUE(c);
        // Holding the view keeps it valid to ask for its superview once the chooser is gone.
        const auto chooserView = c->view();
        log_.clear();

        driver_.tap(kFirstMelody);
        // These hold straight after the tap, before any step: the view is off and the director
        // runs again. The selection scene itself is released by the step that follows.
        EXPECT_FALSE(chooserView->superview());
        EXPECT_TRUE(engineView_->subviews().empty());
        EXPECT_FALSE(director()->isPaused());
        EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 60.0);
        driver_.step();
        EXPECT_TRUE(selection.expired());
        EXPECT_TRUE(director()->runningScene());
        EXPECT_TRUE(engineView_->subviews().empty());
        EXPECT_EQ(logged("retainCount 1"), 1u);
        // Ends this round's scene and gives the director its view back, so the next round can
        // start another scene.
        director()->end();
        director()->setOpenGLView(engineView_);
    }
}

TEST_F(SelectionScene, ABarButtonChangesNothing) {
    MelodySelectViewController* c = launch();
    ASSERT_TRUE(c);
    const auto list = c->dataList();
    const auto running = director()->runningScene();
    // The two taps are 26 points from either end of a 480-point width, where the left and right
    // bar items sit.
    driver_.tap({26, 22});
    driver_.tap({454, 22});
    EXPECT_EQ(shownChooser(), c);
    EXPECT_EQ(c->dataList(), list);
    EXPECT_EQ(director()->runningScene(), running);
}

TEST_F(SelectionScene, ASceneReleasedUnseenTakesItsChooserDown) {
    runPausedScene();
    // Two returns before the swap: the earlier scene is let go unseen.
    director()->replaceScene(MelodySelectScene::melodySelectScene());
    director()->replaceScene(MelodySelectScene::melodySelectScene());
    // Checked before the step: the second replacement has already released the first scene, and
    // its chooser went with it.
    ASSERT_EQ(engineView_->subviews().size(), 1u);
    MelodySelectViewController* later = shownChooser();
    driver_.step(0.25);
    EXPECT_EQ(engineView_->subviews().size(), 1u);
    EXPECT_EQ(shownChooser(), later);
    EXPECT_EQ(logged("retainCount 1"), 1u);

    // A scene that never reaches the director.
    MelodySelectScene::melodySelectScene();
    // The returned scene was dropped at the end of its statement, and its chooser must go without
    // disturbing the one on screen.
    EXPECT_EQ(engineView_->subviews().size(), 1u);
    EXPECT_EQ(shownChooser(), later);
}

}  // namespace
}  // namespace selecttest
