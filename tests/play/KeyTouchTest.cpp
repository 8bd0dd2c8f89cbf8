// Key touches: the hit test, the key-down tint, the sounds and the answer flags.

#include <gtest/gtest.h>

#include "KeyboardFixture.h"
#include "platform/engine/Director.h"
#include "platform/ui/Touch.h"
#include "play/GameControlLayer.h"
#include "play/KeyBoardSprite.h"
#include "state/GameState.h"

namespace keyboardtest {
namespace {

using Phase = engine::TouchDispatcher::Phase;

class KeyTouchTest : public KeyboardFixture {
protected:
    void SetUp() override {
        KeyboardFixture::SetUp();
        NUN = 5;
        CURRENT_NOTE_VOLUME = 0.6f;
        CURRENT_NOTE_KEY = 12;
        showKeyboard();
    }
};

// Engine points on the shipped 480 x 320 layout.
constexpr ui::Point kC{30, 20}, kD{90, 20}, kG{270, 20}, kCSharp{60, 140}, kOff{240, 250};

TEST_F(KeyTouchTest, TheHitTestTriesBlackKeysFirstAndTakesEachKeysExactArea) {
    struct Case {
        ui::Point at;
        int key;  // -1: none
    };
    const Case cases[] = {
        {{30, 80}, 0},      {{60, 140}, 1},      {{59.9f, 20}, 0},    {{60, 20}, 2},     // C, C sharp over C
        {{0, 0}, 0},        {{0, 159.9f}, 0},    {{30, 160}, -1},                         // C's edges
        {{42, 100}, 1},     {{41.9f, 100}, 0},   {{78, 100}, 2},      {{77.9f, 100}, 1},  // C sharp's sides
        {{60, 50}, 1},      {{60, 49.9f}, 2},    {{60, 160}, -1},                         // its bottom and top
        {{479.9f, 100}, 13}, {{479.9f, 20}, 12}, {{450, 159}, 12},    {{240, 200}, -1},
        {{330, 80}, 9},     {{300, 120}, 8},     {{150, 10}, 4},      {{210, 10}, 5},
    };
    for (const Case& c : cases) {
        auto t = touchAt(c.at);
        EXPECT_EQ(layer->returnTagFromTouches(batchHolding(0), batchHolding(6), t.get()), c.key)
            << c.at.x << ", " << c.at.y;
    }
    // A touch on the part of C that C sharp covers sounds C sharp only.
    tap(kCSharp);
    EXPECT_EQ(sounds(), (std::vector<Sound>{{61, 0.6f}}));
}

TEST_F(KeyTouchTest, AHitKeyTurnsTheKeyDownColourAndFadesToWhiteInPointEightSeconds) {
    keyBoard_down_color = {0.5f, 0.25f, 0.999f, 1.0f};  // 96, 48, 191 (truncated)
    const engine::Color3B down{96, 48, 191};
    auto t = touchAt(kD);
    send(Phase::Began, {t});
    EXPECT_EQ(key(7)->color(), down);
    EXPECT_EQ(key(6)->color(), engine::kWhite3B);

    frame(0.1);  // the tint's first step, at its start
    for (int i = 0; i < 4; ++i) frame(0.1);
    EXPECT_EQ(key(7)->color(), (engine::Color3B{175, 151, 223}));

    // A finger sliding within the key keeps it at the key-down colour, silently.
    moveTo(*t, {100, 40});
    send(Phase::Moved, {t});
    EXPECT_EQ(key(7)->color(), down);
    EXPECT_EQ(recorder->plays.size(), 1u);

    // A second hit turns it the key-down colour at once and fades afresh.
    send(Phase::Ended, {t});
    tap(kD);
    EXPECT_EQ(key(7)->color(), down);
    frame(0.1);
    for (int i = 0; i < 7; ++i) frame(0.1);
    EXPECT_EQ(key(7)->color(), (engine::Color3B{235, 229, 247}));
    frame(0.1);
    EXPECT_EQ(key(7)->color(), engine::kWhite3B);
}

TEST_F(KeyTouchTest, EveryTouchThatBeginsInOneSetSoundsItsKeyAtTheNotesVolume) {
    auto d = touchAt(kD), off = touchAt(kOff), g = touchAt(kG);
    send(Phase::Began, {d, off, g});
    EXPECT_EQ(sounds(), (std::vector<Sound>{{62, 0.6f}, {67, 0.6f}}));
    EXPECT_NE(key(7)->color(), engine::kWhite3B);
    EXPECT_NE(key(10)->color(), engine::kWhite3B);

    // The key last sounded is G, the later of the listing: the first touch sliding onto G
    // sounds nothing.
    recorder->plays.clear();
    moveTo(*d, kG);
    send(Phase::Moved, {d, g});
    EXPECT_TRUE(sounds().empty());
}

TEST_F(KeyTouchTest, ASlideSoundsEachNewKeyAtFullGainAndNothingOnTheSameKey) {
    auto t = touchAt(kC);
    auto other = touchAt(kG);
    send(Phase::Began, {t});
    const std::pair<ui::Point, std::vector<Sound>> steps[] = {
        {kD, {{62, 1.0f}}},              // onto D
        {{100, 40}, {}},                 // within D
        {kOff, {}},                      // off the keys
        {kD, {}},                        // back onto D
        {kC, {{60, 1.0f}}},              // back to C
        {kCSharp, {{61, 1.0f}}},         // onto C sharp
    };
    std::vector<Sound> expected{{60, 0.6f}};
    for (const auto& [to, sounded] : steps) {
        moveTo(*t, to);
        send(Phase::Moved, {t, other});  // only the first of the listing counts
        expected.insert(expected.end(), sounded.begin(), sounded.end());
        EXPECT_EQ(sounds(), expected) << to.x << ", " << to.y;
    }
}

TEST_F(KeyTouchTest, AMoveBeforeAnyKeySoundedCountsAsANewKey) {
    auto t = touchAt(kOff);
    send(Phase::Began, {t});
    moveTo(*t, kC);
    send(Phase::Moved, {t});
    EXPECT_EQ(sounds(), (std::vector<Sound>{{60, 1.0f}}));
}

TEST_F(KeyTouchTest, TheCurrentNotesKeyAnswersItWhetherBegunOrSlidOnto) {
    CURRENT_NOTE_KEY = 4;  // E
    GAME_PAUSE = true;
    tap(kD);
    EXPECT_TRUE(GAME_PAUSE);
    EXPECT_FALSE(GAME_PAUSE_KEYPRESSED);
    tap({150, 20});
    EXPECT_FALSE(GAME_PAUSE);
    EXPECT_TRUE(GAME_PAUSE_KEYPRESSED);

    GAME_PAUSE = true;
    GAME_PAUSE_KEYPRESSED = false;
    auto t = touchAt(kD);
    send(Phase::Began, {t});
    moveTo(*t, {150, 20});
    send(Phase::Moved, {t});
    EXPECT_FALSE(GAME_PAUSE);
    EXPECT_TRUE(GAME_PAUSE_KEYPRESSED);
}

TEST_F(KeyTouchTest, OctaveZeroIsSilentButStillTintsAndAnswers) {
    NUN = 0;
    CURRENT_NOTE_KEY = 2;
    CURRENT_NOTE_VOLUME = 0.0f;
    keyBoard_down_color = {1, 0, 0, 1};
    tap(kD);
    EXPECT_TRUE(recorder->plays.empty());
    EXPECT_EQ(key(7)->color(), (engine::Color3B{192, 0, 0}));
    EXPECT_TRUE(GAME_PAUSE_KEYPRESSED);
}

TEST_F(KeyTouchTest, CancelledTouchesAndEndsOffTheIconDoNothing) {
    auto t = touchAt(kD);
    send(Phase::Began, {t});
    recorder->plays.clear();
    auto onIcon = touchAt({5, 315});
    send(Phase::Cancelled, {onIcon});
    send(Phase::Ended, {t, onIcon});  // only the first of the listing is tested
    frame();
    EXPECT_TRUE(recorder->plays.empty());
    EXPECT_FALSE(engine::Director::sharedDirector()->isPaused());
    EXPECT_EQ(engine::Director::sharedDirector()->runningScene(), scene);
}

TEST_F(KeyTouchTest, LocationFromTouchGivesEngineCoordinates) {
    auto t = touchAt({12, 34});
    EXPECT_EQ(layer->locationFromTouch(t.get()), (ui::Point{12, 34}));
}

}  // namespace
}  // namespace keyboardtest
