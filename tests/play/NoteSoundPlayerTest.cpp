// The note-sound player, through a sound engine that records what it is asked.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "state/GameState.h"
#include "platform/sound/SoundEngine.h"
#include "play/PianoGameScene.h"
#include "tests/play/NoteSoundCases.h"
#include "tests/support/RecordingEffectPlayer.h"

using sound::kSoundFailure;
using sound::testing::RecordingEffectPlayer;

namespace {

// Puts a recorder in the engine's shared slot, so the tests see the file, pitch, pan and gain the
// player asks for without any sound. It answers a play request with 42 until a test sets another
// result.
class NoteSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedGameState();
        sound::SoundEngine::setShared(recorder);
    }
    void TearDown() override {
        sound::SoundEngine::setShared(nullptr);
        ResetSharedGameState();
    }
    // GoogleTest builds a new fixture object for each test, so the record of calls starts empty.
    std::shared_ptr<RecordingEffectPlayer> recorder = std::make_shared<RecordingEffectPlayer>();
};

}  // namespace

TEST_F(NoteSoundPlayerTest, PlaysEachNoteFromItsSampleRaisedByItsSemitones) {
    for (const auto& c : note_sound_cases::kCases) {
        // Cleared for each case, so that the size check catches a note that plays twice and
        // plays[0] belongs to this note.
        recorder->plays.clear();
        EXPECT_EQ(PianoGameScene::getPlayNote_byName(c.note, 0.8f), 42u) << c.note;
        ASSERT_EQ(recorder->plays.size(), 1u) << c.note;
        const auto& play = recorder->plays[0];
        EXPECT_EQ(play.file, c.file) << c.note;
        // Equal temperament: n semitones up multiply the frequency by 2^(n / 12), so 3 semitones
        // give about 1.189. The comparison is exact, so the player's result must match this float
        // calculation bit for bit.
        EXPECT_EQ(play.pitch, std::pow(2.0f, static_cast<float>(c.semitones) / 12.0f)) << c.note;
        EXPECT_EQ(play.pan, 0.0f) << c.note;
        EXPECT_EQ(play.gain, 0.8f) << c.note;
    }
}

// Checks the rule itself rather than a table. Note 64 looks for 63, the highest listed sample not
// above it is 62, and the remaining semitone becomes the pitch 2^(1/12).
TEST_F(NoteSoundPlayerTest, EveryNoteFrom37To108SoundsFromTheNearestListedSampleAtOrBelowNoteMinusOne) {
    for (int note = 37; note <= 108; ++note) {
        recorder->plays.clear();
        PianoGameScene::getPlayNote_byName(note, 1.0f);
        ASSERT_EQ(recorder->plays.size(), 1u) << note;
        // stoi stops at the dot, so "62.caf" gives 62. Building the name again from that number
        // shows that nothing else is in it.
        const int sample = std::stoi(recorder->plays[0].file);
        EXPECT_EQ(recorder->plays[0].file, std::to_string(sample) + ".caf") << note;
        // No listed sample may lie above the chosen one and still be at or below note - 1, or the
        // choice wasn't the nearest.
        for (const auto* list : {&note_sounds_array_ID1, &note_sounds_array_ID2})
            for (const std::string& listed : *list)
                EXPECT_FALSE(std::stoi(listed) > sample && std::stoi(listed) <= note - 1) << note << " " << listed;
        const int d = note - 1 - sample;
        EXPECT_GE(d, 0) << note;
        // Samples from 60 to 82 are 2 apart, so one semitone fills the gap. The others are 4 apart
        // and need up to 3: note 60 looks for 59 and takes 56 raised by 3. Sample 104 has none
        // above it and still stops at 3, for note 108.
        EXPECT_LE(d, sample >= 60 && sample <= 82 ? 1 : 3) << note;
        EXPECT_EQ(recorder->plays[0].pitch, std::pow(2.0f, static_cast<float>(d) / 12.0f)) << note;
    }
}

TEST_F(NoteSoundPlayerTest, NotesWithoutASamplePlayNothingAndReturnZero) {
    // INT_MIN is here because subtracting 1 from it overflows an int, and INT_MAX as the far end
    // on the other side.
    for (int note : {36, 0, -1, -60, 109, 200, 13, INT_MIN, INT_MAX}) {
        EXPECT_EQ(PianoGameScene::getPlayNote_byName(note, 1.0f), 0u) << note;
    }
    EXPECT_TRUE(recorder->plays.empty());
}

TEST_F(NoteSoundPlayerTest, KeyTouchesWithOctaveZeroPlayNothing) {
    // A touch asks for key + 12 * octave. With octave 0 the highest key, 13, is still below 37,
    // the lowest note with a sample.
    for (int key = 0; key <= 13; ++key) EXPECT_EQ(PianoGameScene::getPlayNote_byName(key + 12 * 0, 1.0f), 0u);
    EXPECT_TRUE(recorder->plays.empty());
}

TEST_F(NoteSoundPlayerTest, GainIsPassedOnUnchanged) {
    for (float gain : {0.0f, 0.6f, 1.0f, 2.5f}) {
        recorder->plays.clear();
        EXPECT_EQ(PianoGameScene::getPlayNote_byName(64, gain), 42u);
        ASSERT_EQ(recorder->plays.size(), 1u);
        EXPECT_EQ(recorder->plays[0].gain, gain);
    }
}

TEST_F(NoteSoundPlayerTest, TheEnginesResultIsReturnedAsItIsFailureIncluded) {
    // The failure value must come back as it is, neither turned into the 0 of an unplayable note
    // nor answered with a stop.
    recorder->result = kSoundFailure;
    EXPECT_EQ(PianoGameScene::getPlayNote_byName(64, 1.0f), kSoundFailure);
    recorder->result = 0x1234;
    EXPECT_EQ(PianoGameScene::getPlayNote_byName(64, 1.0f), 0x1234u);
    EXPECT_TRUE(recorder->stops.empty());
}

TEST_F(NoteSoundPlayerTest, SetsBothSampleListsBeforeEachLookUp) {
    note_sounds_array_ID1 = {"1"};
    // "garbage" can't be read as a number, so looking through the old lists would fail. The player
    // has to write both lists before it reads them.
    note_sounds_array_ID2 = {"garbage", "7"};
    PianoGameScene::getPlayNote_byName(61, 1.0f);
    ASSERT_EQ(recorder->plays.size(), 1u);
    EXPECT_EQ(recorder->plays[0].file, "60.caf");
    EXPECT_EQ(note_sounds_array_ID1, (std::vector<std::string>{"36", "40", "44", "48", "52", "56", "84", "88", "92",
                                                              "96", "100", "104"}));
    EXPECT_EQ(note_sounds_array_ID2, (std::vector<std::string>{"60", "62", "64", "66", "68", "70", "72", "74", "76",
                                                              "78", "80", "82"}));
    // Even a note that plays nothing sets them.
    note_sounds_array_ID1.clear();
    note_sounds_array_ID2.clear();
    PianoGameScene::getPlayNote_byName(0, 1.0f);
    EXPECT_EQ(note_sounds_array_ID1.size(), 12u);
    EXPECT_EQ(note_sounds_array_ID2.size(), 12u);
}
