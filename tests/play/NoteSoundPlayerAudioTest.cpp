// The note-sound player on the real engine: notes rendered by OpenAL Soft's loopback device from
// the game's samples.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "state/GameState.h"
#include "platform/sound/SoundEngine.h"
#include "play/PianoGameScene.h"
#include "tests/play/NoteSoundCases.h"
#include "tests/support/AudioAnalysis.h"
#include "tests/support/LoopbackRender.h"
#include "tests/support/SampleFiles.h"

using sound::kSoundFailure;
using sound::SoundEngine;
using namespace sound::testing;

namespace {

// Runs the player against an engine that produces sound only when samples are requested, so the
// tests control time by how many frames they render.
class NoteSoundPlayerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedGameState();
        engine = std::make_shared<SoundEngine>(SoundEngine::Output::Loopback);
        // The player finds its engine through the shared slot, so this must be set before a note
        // is played. The fixture keeps its own pointer to render from.
        SoundEngine::setShared(engine);
        for (const char* file : kSampleFiles) engine->preloadEffect(file);
    }
    void TearDown() override {
        SoundEngine::setShared(nullptr);
        ResetSharedGameState();
    }
    // Plays the note, renders `seconds` of it after a short attack, then stops it.
    std::vector<float> renderNote(int note, float gain, double seconds) {
        // Two results mean that nothing sounds: 0 for a note outside the range, and kSoundFailure
        // when the engine couldn't play the sample. Both are ruled out before anything is
        // measured.
        std::uint32_t id = PianoGameScene::getPlayNote_byName(note, gain);
        EXPECT_NE(id, 0u);
        EXPECT_NE(id, kSoundFailure);
        engine->renderSamples(frames(0.05));
        return renderThenStop(*engine, id, seconds);
    }
    std::shared_ptr<SoundEngine> engine;
};

}  // namespace

TEST_F(NoteSoundPlayerAudioTest, AllSamplesAreLoaded) {
    PianoGameScene::getPlayNote_byName(37, 1.0f);  // fills the lists
    // The lists hold bare numbers such as "60", while the engine knows its effects by file name,
    // hence the added extension.
    for (const std::string& name : note_sounds_array_ID1) EXPECT_TRUE(engine->isLoaded(name + ".caf")) << name;
    for (const std::string& name : note_sounds_array_ID2) EXPECT_TRUE(engine->isLoaded(name + ".caf")) << name;
}

TEST_F(NoteSoundPlayerAudioTest, Note64SoundsAt329HzAndItsGainSetsItsLevel) {
    auto loud = renderNote(64, 1.0f, 1.0);
    auto soft = renderNote(64, 0.6f, 1.0);

    // Sample "62" (MIDI 63) raised a semitone: E4.
    const double f = strongestFrequency(channel(loud, 0), 200.0, 500.0, kRate);
    // The unraised sample would sound near 311 Hz, so a tolerance of 1 Hz also proves that the
    // pitch was raised: 311.13 * 2^(1/12) = 329.63.
    EXPECT_NEAR(f, 329.63, 1.0);

    const double loudLevel = rms(channel(loud, 0)), softLevel = rms(channel(soft, 0));
    EXPECT_GT(loudLevel, 0.02);
    // The ratio of the two levels is compared, not the levels themselves, so the check doesn't
    // depend on how loud the sample was recorded.
    EXPECT_NEAR(softLevel / loudLevel, 0.6, 0.005);
    // Centred: both channels alike.
    EXPECT_NEAR(rms(channel(loud, 1)) / loudLevel, 1.0, 0.001);
}

TEST_F(NoteSoundPlayerAudioTest, StoppingTheReturnedIdSilencesTheNote) {
    std::uint32_t id = PianoGameScene::getPlayNote_byName(64, 1.0f);
    ASSERT_NE(id, kSoundFailure);
    EXPECT_GT(rms(engine->renderSamples(frames(0.2))), 0.01);
    engine->stopEffect(id);
    // This block is rendered and thrown away, so that whatever the engine still puts out as the
    // note stops isn't measured. After it the output must be exactly zero.
    engine->renderSamples(1024);
    EXPECT_EQ(peak(engine->renderSamples(frames(0.2))), 0.0);
}

// 36 and 109 lie one step beyond the two ends of the playable range, 37 to 108.
TEST_F(NoteSoundPlayerAudioTest, NotesOutsideTheRangeAreSilent) {
    EXPECT_EQ(PianoGameScene::getPlayNote_byName(36, 1.0f), 0u);
    EXPECT_EQ(PianoGameScene::getPlayNote_byName(109, 1.0f), 0u);
    EXPECT_EQ(peak(engine->renderSamples(frames(0.2))), 0.0);
}

TEST_F(NoteSoundPlayerAudioTest, AMissingSampleGivesTheEnginesFailureResult) {
    // Takes the place of the fixture's engine for this test only and has no effects preloaded.
    // Note 64 is inside the range, so the result must be the engine's failure value and not the 0
    // of an unplayable note.
    SoundEngine::setShared(std::make_shared<SoundEngine>(SoundEngine::Output::Off));
    const std::uint32_t id = PianoGameScene::getPlayNote_byName(64, 1.0f);
    EXPECT_EQ(id, kSoundFailure);
    SoundEngine::shared().stopEffect(id);  // as a falling note does, 3 s later
}

TEST_F(NoteSoundPlayerAudioTest, EveryNoteSoundsAtItsTruePitch) {
    // renderNote stops its note before it returns, so the next case is not measured over the sound
    // of the one before.
    for (const auto& c : note_sound_cases::kCases)
        EXPECT_TRUE(soundsAtNote(channel(renderNote(c.note, 1.0f, 0.5), 0), c.note, kRate)) << c.note;
}
