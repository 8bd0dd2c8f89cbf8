// A whole melody, from the scene factory to the chooser, its halts answered on the keyboard.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TouchDispatcher.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Touch.h"
#include "play/PianoGameScene.h"
#include "select/MelodySelectScene.h"
#include "state/GameState.h"
#include "tests/play/PlayFixture.h"

namespace {

using engine::Director;
using engine::TouchDispatcher;

class WholeMelodyTest : public playtest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        copyFromGame({"sz.png", "white_key.png", "black_up.png", "play_bar.png"});
    }
    // A tap at an engine point (origin lower left) on the director's touch dispatcher.
    void tap(ui::Point p) {
        auto touch = std::make_shared<ui::Touch>(++serial, ui::Point{p.x, 320.0f - p.y}, ui::Clock::now(), 1);
        TouchDispatcher& dispatcher = Director::sharedDirector()->touchDispatcher();
        dispatcher.dispatch(TouchDispatcher::Phase::Began, ui::TouchSet({touch}), nullptr);
        dispatcher.dispatch(TouchDispatcher::Phase::Ended, ui::TouchSet({touch}), nullptr);
    }
    std::uint64_t serial = 0;
};

TEST_F(WholeMelodyTest, APlayerAnsweringEveryHaltGetsBackToTheChooser) {
    // E, G, then the chord C + E above with a bass note beside it, tempo 10.
    writeScore("tune.pm", {{0, 0, 64, 100}, {30, 0, 67, 100}, {30, 0, 72, 100}, {0, 1, 48, 100}, {0, 0, 76, 100}},
               10);
    const float lowerWhiteKeys = 30.0f;  // below the black keys
    const float keyX[] = {note_C, 0, note_D, 0, note_E, note_F, 0, note_G, 0, note_A, 0, note_B, note_CH};
    const auto scene = PianoGameScene::returnScene("tune.pm");
    run(scene);
    Director* director = Director::sharedDirector();
    std::vector<int> answered;
    int frames = 0;
    frame();
    while (director->runningScene() == scene && frames++ < 60 * 30) {
        if (GAME_PAUSE) {
            answered.push_back(CURRENT_NOTE_KEY);
            tap({keyX[CURRENT_NOTE_KEY], lowerWhiteKeys});
        }
        frame();
    }
    EXPECT_EQ(answered, (std::vector<int>{4, 7, 12}));
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    ASSERT_EQ(director->runningScene()->children().size(), 1u);
    EXPECT_NE(dynamic_cast<MelodySelectScene*>(director->runningScene()->children()[0].get()), nullptr);
    EXPECT_TRUE(director->isPaused());
    std::vector<std::string> files;
    for (const auto& play : sound->plays) files.push_back(play.file);
    // The keys in octave 5 (64, 67, 72), the bass and the chord's later note by themselves.
    EXPECT_EQ(files, (std::vector<std::string>{"62.caf", "66.caf", "70.caf", "44.caf", "74.caf"}));
}

}  // namespace
