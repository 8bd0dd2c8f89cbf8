// The whole game end to end on the headless driver: the chooser, a melody played to its end by
// taps on the keys, the pause icon's way back, and focus lost in the middle of a melody.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "state/GameState.h"
#include "play/NoteSprite.h"
#include "play/PianoGameScene.h"
#include "platform/engine/Director.h"
#include "tests/game/Player.h"

using gametest::LaunchedGame;
using gametest::Player;

namespace {

engine::Director* director() { return engine::Director::sharedDirector(); }

// The heights of the play layer's notes, by note.
std::map<const NoteSprite*, float> noteHeights(const Player& player) {
    std::map<const NoteSprite*, float> heights;
    for (const auto& child : player.playLayer()->children()) {
        if (const auto* note = dynamic_cast<const NoteSprite*>(child.get())) heights[note] = note->position().y;
    }
    return heights;
}

class Game : public ::testing::Test {
protected:
    void SetUp() override { player.wait(0.1); }
    LaunchedGame game;
    Player player{game};
};

TEST_F(Game, AMelodyIsPlayedToItsEndByTapsOnTheKeysAndTheChooserReturns) {
    ASSERT_NE(player.chooser(), nullptr);
    game.driver().readFrame().savePNG("game-chooser.png");
    ASSERT_TRUE(player.chooseMelody(0, 0, 0));
    player.wait(1.0 / 60.0);
    ASSERT_NE(player.playLayer(), nullptr);
    EXPECT_EQ(player.chooser(), nullptr);
    EXPECT_FALSE(director()->isPaused());

    // The keyboard spans the window's width and its lower half.
    EXPECT_FLOAT_EQ(background_base_position, 160.0f);
    const ui::Frame frame = game.driver().readFrame();
    frame.savePNG("game-melody.png");
    for (int x = 0; x < 480; x += 30) {
        const ui::Color c = frame.at(x + 15, 315);  // the middle of each white key, below the black ones
        EXPECT_GT(c.r + c.g + c.b, 3 * 200) << x;
    }

    const Player::Outcome outcome = player.playToEnd(600.0);
    ASSERT_TRUE(outcome.finished);
    EXPECT_GT(outcome.halts, 0);
    EXPECT_GE(outcome.secondsToEnd, 0.0);
    EXPECT_LE(outcome.secondsToEnd, 1.1);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    EXPECT_FALSE(game.sound().plays.empty());
    // Under the chooser the engine stays paused until the next melody.
    EXPECT_TRUE(director()->isPaused());
    // The paused director switches at its next frame, a quarter of a second at most.
    ASSERT_TRUE(player.chooseMelody(0, 0, 0));
    player.wait(0.3);
    EXPECT_NE(player.playLayer(), nullptr);
    EXPECT_FALSE(director()->isPaused());
}

TEST_F(Game, ThePauseIconLeadsBackToTheChooser) {
    ASSERT_TRUE(player.chooseMelody(1, 0, 0));
    player.wait(1.0);
    ASSERT_NE(player.playLayer(), nullptr);
    player.tapPauseIcon();
    EXPECT_TRUE(director()->isPaused());
    player.wait(0.3);  // the paused director's next frame
    EXPECT_EQ(player.playLayer(), nullptr);
    EXPECT_NE(player.chooser(), nullptr);
    EXPECT_TRUE(director()->isPaused());
}

TEST_F(Game, LosingFocusHoldsEveryNoteAndRegainingItGoesOnWithoutAJump) {
    ASSERT_TRUE(player.chooseMelody(0, 0, 0));
    player.wait(0.5);
    ASSERT_NE(player.playLayer(), nullptr);
    ASSERT_FALSE(GAME_PAUSE);
    const auto before = noteHeights(player);
    ASSERT_FALSE(before.empty());

    game.driver().windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    player.wait(3.0);
    EXPECT_EQ(noteHeights(player), before);

    game.driver().windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    player.wait(2.0 / 60.0);
    const auto after = noteHeights(player);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [note, y] : before) {
        const float fell = y - after.at(note);
        EXPECT_GT(fell, 0.0f);
        EXPECT_LE(fell, 60.0f * 3.0f / 60.0f);  // at most the frames since the resume
    }
}

}  // namespace
