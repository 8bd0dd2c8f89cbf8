// AppDelegate::getNoteXposition: the key grid from the director's width, and the start values.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "state/GameState.h"
#include "platform/engine/Director.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "tests/support/RecordingEffectPlayer.h"

namespace {

// getNoteXposition leaves its results in globals, so each test starts from reset globals and a
// fresh recorder, calls run() and then reads the globals back.
class NoteXPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedGameState();
        sound_ = std::make_shared<sound::testing::RecordingEffectPlayer>();
        sound::SoundEngine::setShared(sound_);
    }
    void TearDown() override {
        // The director is shared by the whole process, so the last case's size must not stay in
        // it.
        engine::Director::sharedDirector()->reshape({0.0f, 0.0f});
        sound::SoundEngine::setShared(nullptr);
        ResetSharedGameState();
    }

    // Lines logged by getNoteXposition after the samples' own.
    std::vector<std::string> run(float width, float height) {
        engine::Director::sharedDirector()->reshape({width, height});
        foundation::LogCapture log;
        AppDelegate().getNoteXposition();
        // The samples log 12 lines before the width, so what is left is the width and the note
        // width. At least 12 lines must have been logged for this range to be valid.
        return {log.lines().begin() + 12, log.lines().end()};
    }

    static std::array<float, 14> keys() {
        return {note_C, note_C1, note_D, note_D1, note_E, note_F, note_F1,
                note_G, note_G1, note_A, note_A1, note_B, note_CH, note_CH1};
    }

    std::shared_ptr<sound::testing::RecordingEffectPlayer> sound_;
};

// The unit is the width divided by 16 and cut to a whole number: 480 gives 30, with C at 1 unit, E
// at 5, F at 7, B at 13 and the upper C at 15. Units 6 and 14 hold no key, as no black key lies
// after E or B. A width of 15 gives a unit of 0, which puts every key at 0.
TEST_F(NoteXPositionTest, KeyPositionsAreWholeMultiplesOfASixteenthOfTheWidth) {
    const struct {
        float width;
        std::array<float, 14> keys;
        std::vector<std::string> log;
    } cases[] = {
        {480.0f,
         {30, 60, 90, 120, 150, 210, 240, 270, 300, 330, 360, 390, 450, 480},
         {"width: 480.000000", "note的宽度为30.000000"}},
        // 35.5 truncated: the keyboard ends 8 pixels short of the edge.
        {568.0f,
         {35, 70, 105, 140, 175, 245, 280, 315, 350, 385, 420, 455, 525, 560},
         {"width: 568.000000", "note的宽度为35.000000"}},
        {1024.0f,
         {64, 128, 192, 256, 320, 448, 512, 576, 640, 704, 768, 832, 960, 1024},
         {"width: 1024.000000", "note的宽度为64.000000"}},
        {15.0f, {}, {"width: 15.000000", "note的宽度为0.000000"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.width, 320.0f), c.log) << c.width;
        EXPECT_EQ(keys(), c.keys) << c.width;
        EXPECT_EQ(screen_width, c.width);
    }
}

TEST_F(NoteXPositionTest, TheHeightIsKeptAndMovesNoKey) {
    run(480.0f, 320.0f);
    // A copy by value, since the second run writes the same globals again.
    const auto at320 = keys();
    run(480.0f, 1000.0f);
    EXPECT_EQ(keys(), at320);
    EXPECT_EQ(screen_height, 1000.0f);
}

TEST_F(NoteXPositionTest, PreloadsTheSamplesFirstAndSetsTheStartValues) {
    bool sizeReadBeforeFirstPreload = true;
    // Relies on the reset leaving screen_width at 0. The flag stays true only if every preload
    // still sees 0, that is, if the width is written after the last of them.
    sound_->onPreload = [&](const std::string&) {
        if (screen_width != 0.0f) sizeReadBeforeFirstPreload = false;
    };
    // Each of these differs from the value expected below, so the checks pass only if
    // getNoteXposition itself sets them.
    NUN = 4;
    NUN_FLAG = false;
    GAME_PAUSE = GAME_PAUSE_KEYPRESSED = true;
    VOLUME = 0.5f;
    run(480.0f, 320.0f);

    EXPECT_TRUE(sizeReadBeforeFirstPreload);
    // This also shows that the callback above ran at all; without a preload its flag would stay
    // true.
    EXPECT_EQ(sound_->preloads.size(), 24u);
    EXPECT_EQ(BLIGHT, 192);
    EXPECT_EQ(notePath, "note.png");
    EXPECT_EQ(channal_play, 0);
    EXPECT_EQ(NUN, 0);
    EXPECT_TRUE(NUN_FLAG);
    EXPECT_FALSE(GAME_PAUSE);
    EXPECT_FALSE(GAME_PAUSE_KEYPRESSED);
    EXPECT_EQ(VOLUME, 0.0f);
    EXPECT_EQ((std::array{GAME_MODE, PRACTICE_MODE, FREE_MODE, PIANO_MODE}), (std::array{0, 1, 2, 3}));
    // Left to the launch and to play.
    EXPECT_EQ(GAME_MODE_SELECT, 0);
    EXPECT_EQ(CURRENT_NOTE_KEY, 0);
    EXPECT_EQ(CURRENT_NOTE_VOLUME, 0.0f);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
}

}  // namespace
