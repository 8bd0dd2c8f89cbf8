// AppDelegate::loadingSounds: the sample lists, the log and the preloads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "state/GameState.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "tests/support/RecordingEffectPlayer.h"
#include "tests/support/TemporaryBundle.h"

using sound::SoundEngine;
using sound::testing::RecordingEffectPlayer;

namespace {

// Written out again and not taken from kNoteSoundNames1 and kNoteSoundNames2, so a changed entry
// there makes these tests fail.
const std::vector<std::string> kFirst = {"36", "40", "44", "48", "52", "56", "84", "88", "92", "96", "100", "104"};
const std::vector<std::string> kSecond = {"60", "62", "64", "66", "68", "70", "72", "74", "76", "78", "80", "82"};

// Turns "36" into "36.caf" and keeps the order, which the log and preload checks rely on.
std::vector<std::string> withCaf(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    for (const auto& name : names) files.push_back(name + ".caf");
    return files;
}

// The game state and the shared sound engine belong to the whole process, so each test starts from
// a reset state and leaves neither its lists nor its engine to the next.
class LoadingSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedGameState(); }
    void TearDown() override {
        SoundEngine::setShared(nullptr);
        ResetSharedGameState();
    }
};

}  // namespace

TEST_F(LoadingSoundsTest, SetsTheTwoListsLogsTwelveLinesAndPreloadsAll24) {
    auto recorder = std::make_shared<RecordingEffectPlayer>();
    SoundEngine::setShared(recorder);
    foundation::LogCapture log;
    std::vector<std::size_t> linesAtPreload;
    // Records how many lines the log holds at the moment of each preload. The final log and the
    // final preload list cannot show how the two were interleaved.
    recorder->onPreload = [&](const std::string&) { linesAtPreload.push_back(log.lines().size()); };

    AppDelegate().loadingSounds();

    EXPECT_EQ(note_sounds_array_ID1, kFirst);
    EXPECT_EQ(note_sounds_array_ID2, kSecond);
    EXPECT_EQ(log.lines(), withCaf(kFirst));  // 36.caf ... 104.caf; the second list logs nothing

    // The first list is preloaded in full before the second begins.
    std::vector<std::string> expected = withCaf(kFirst);
    for (const auto& file : withCaf(kSecond)) expected.push_back(file);
    EXPECT_EQ(recorder->preloads, expected);
    EXPECT_TRUE(recorder->plays.empty());

    // Each line of the first list is logged before its own preload.
    ASSERT_EQ(linesAtPreload.size(), 24u);
    // Preload 0 must see 1 line and preload 11 must see 12. Preloads 12 to 23 still see 12,
    // because the second list adds none.
    for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(linesAtPreload[i], std::min<std::size_t>(i + 1, 12)) << i;
}

TEST_F(LoadingSoundsTest, ReplacesWhatTheListsHeldBefore) {
    SoundEngine::setShared(std::make_shared<RecordingEffectPlayer>());
    // Wrong contents to start from: appending instead of replacing would give 14 and 13 names.
    note_sounds_array_ID1 = {"1", "2"};
    note_sounds_array_ID2 = {"x"};
    foundation::LogCapture log;
    AppDelegate().loadingSounds();
    EXPECT_EQ(note_sounds_array_ID1, kFirst);
    EXPECT_EQ(note_sounds_array_ID2, kSecond);
}

TEST_F(LoadingSoundsTest, TheFirstPreloadMakesTheSharedEngineAndAll24SamplesLoad) {
    // Leaves no shared engine, so one has to be made on first use.
    SoundEngine::setShared(nullptr);
    foundation::LogCapture log;
    AppDelegate().loadingSounds();

    // The cast gives null if the shared player is of some other class, such as a recorder, and the
    // assertion then stops the test.
    auto* engine = dynamic_cast<SoundEngine*>(&SoundEngine::shared());
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->isEnabled());
    for (const auto& file : withCaf(kFirst)) EXPECT_TRUE(engine->isLoaded(file)) << file;
    for (const auto& file : withCaf(kSecond)) EXPECT_TRUE(engine->isLoaded(file)) << file;

    // The engine's own line comes with the first preload, after "36.caf".
    ASSERT_EQ(log.lines().size(), 13u);
    EXPECT_EQ(log.lines()[0], "36.caf");
    EXPECT_EQ(log.lines()[1].rfind("Sound: ", 0), 0u) << log.lines()[1];
    std::vector<std::string> game(log.lines().begin(), log.lines().end());
    // Takes out the engine's line at index 1, which leaves the twelve sample lines to compare.
    game.erase(game.begin() + 1);
    EXPECT_EQ(game, withCaf(kFirst));
}

TEST_F(LoadingSoundsTest, AMissingSampleDoesNotStopTheLaunchAndTheOthersLoad) {
    // The bundle gets 23 of the 24 samples; 64.caf, from the middle of the second list, is held
    // back, so samples on both sides of the gap are tried.
    testing_support::TemporaryBundle bundle("loading-sounds");
    for (const auto& file : withCaf(kFirst)) bundle.copyFromOriginal(file);
    for (const auto& file : withCaf(kSecond))
        if (file != "64.caf") bundle.copyFromOriginal(file);

    auto engine = std::make_shared<SoundEngine>(SoundEngine::Output::Loopback);
    SoundEngine::setShared(engine);
    {
        // The capture has a block of its own, so it sees loadingSounds and nothing of the plays
        // further down.
        foundation::LogCapture log;
        AppDelegate().loadingSounds();
        EXPECT_EQ(log.lines(), withCaf(kFirst));  // nothing about the failure
    }
    int loaded = 0;
    // isLoaded adds 1 or 0 for each file, so one missing sample out of 24 gives 23.
    for (const auto& file : withCaf(kFirst)) loaded += engine->isLoaded(file);
    for (const auto& file : withCaf(kSecond)) loaded += engine->isLoaded(file);
    EXPECT_EQ(loaded, 23);
    EXPECT_FALSE(engine->isLoaded("64.caf"));
    // Playing fails while the file is still absent.
    EXPECT_EQ(engine->playEffect("64.caf", 1.0f, 0.0f, 1.0f), sound::kSoundFailure);

    // Put back, the sample loads at its next play.
    bundle.copyFromOriginal("64.caf");
    // The same call with the same engine now succeeds, so the earlier failure was not remembered
    // for good.
    EXPECT_NE(engine->playEffect("64.caf", 1.0f, 0.0f, 1.0f), sound::kSoundFailure);
    EXPECT_TRUE(engine->isLoaded("64.caf"));
}
