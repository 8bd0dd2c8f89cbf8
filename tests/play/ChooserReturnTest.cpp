// The return to the chooser: from a touch ending on the pause icon, and guarded against a
// second request while the first is pending.

#include <gtest/gtest.h>

#include <memory>

#include "KeyboardFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Touch.h"
#include "play/ChooserReturn.h"
#include "play/GameControlLayer.h"
#include "play/KeyBoardSprite.h"
#include "select/MelodySelectScene.h"

namespace keyboardtest {
namespace {

using engine::Director;
using Phase = engine::TouchDispatcher::Phase;

// The chooser lays its view over the engine's view, so the return runs with one.
class ChooserReturnTest : public KeyboardFixture {
protected:
    void SetUp() override {
        KeyboardFixture::SetUp();
        view = engine::EngineView::viewWithFrame(ui::RectMake(0, 0, 480, 320));
        Director::sharedDirector()->setOpenGLView(view);
        showKeyboard();
    }
    void TearDown() override {
        KeyboardFixture::TearDown();
        view.reset();
    }
    // Whether the running scene is a selection scene.
    static bool chooserRuns() {
        const auto& running = Director::sharedDirector()->runningScene();
        return running && !running->children().empty() &&
               dynamic_cast<MelodySelectScene*>(running->children().front().get());
    }
    std::shared_ptr<engine::EngineView> view;
};

TEST_F(ChooserReturnTest, ATouchEndingOnTheIconPausesAndTheChooserReplacesThePlaySceneAtTheNextFrame) {
    auto t = touchAt({90, 20});  // begins on a key
    send(Phase::Began, {t});
    moveTo(*t, {10, 310});
    send(Phase::Ended, {t});
    Director* director = Director::sharedDirector();
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(director->runningScene(), scene);

    std::weak_ptr<engine::Scene> play = scene;
    scene.reset();
    layer.reset();
    frame(0.25);
    EXPECT_TRUE(chooserRuns());
    EXPECT_TRUE(director->isPaused());
    EXPECT_TRUE(play.expired());
}

TEST_F(ChooserReturnTest, TheIconAnswersOverAnIconSizedAreaCentredOnItsTopLeftCorner) {
    const struct {
        ui::Point at;
        bool inside;
    } cases[] = {
        {{5, 315}, true},     {{-10, 330 - 0.01f}, true}, {{19.9f, 300}, true},  // centre, corners
        {{20, 310}, false},   {{10, 299.9f}, false},      {{-10.1f, 315}, false},
        {{5, 330}, false},    {{25, 295}, false},         // the icon's lower-right part
    };
    for (const auto& c : cases) {
        auto t = touchAt(c.at);
        EXPECT_EQ(icon()->containsTouchLocation(t.get()), c.inside) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(ChooserReturnTest, OnlyTheFirstTouchOfAnEndedSetIsTestedAgainstTheIcon) {
    // A set lists its touches in the order they began.
    auto onKey = touchAt({90, 20}), onIcon = touchAt({5, 315});
    send(Phase::Ended, {onKey, onIcon});
    frame();
    EXPECT_FALSE(chooserRuns());
    auto first = touchAt({5, 315}), second = touchAt({90, 20});
    send(Phase::Ended, {first, second});
    frame();
    EXPECT_TRUE(chooserRuns());
}

TEST_F(ChooserReturnTest, ASecondReturnWhileTheFirstIsPendingMakesNoSecondChooser) {
    tap({5, 315});
    ASSERT_EQ(view->subviews().size(), 1u);
    const std::weak_ptr<ui::View> first = view->subviews().front();
    tap({5, 315});
    ReturnToChooser();
    frame(0.25);
    EXPECT_TRUE(chooserRuns());
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews().front().get(), first.lock().get());

    // Once the switch is done, the next melody's return makes a new chooser.
    showKeyboard();
    tap({5, 315});
    frame(0.25);
    EXPECT_TRUE(chooserRuns());
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_NE(view->subviews().front().get(), first.lock().get());
}

}  // namespace
}  // namespace keyboardtest
