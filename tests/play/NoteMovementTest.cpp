// Falling notes frame by frame: capture, fall, halt, answer, release, own sounds, counting.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Log.h"
#include "play/NoteSprite.h"
#include "state/GameState.h"
#include "tests/play/PlayFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Notes are added in score order, then start runs the layer, and the tests step frames while
// watching the globals the notes share. answer stands in for the player's key press.
class NoteMovementTest : public playtest::PlayFixture {
protected:
    // A note of tempo 1 whose height is 240 + time x 3 / 50; in the order of the calls.
    NoteSprite* add(int note, int channel, int time, bool autoPlay = false, float volume = 100.0f) {
        auto sprite = NoteSprite::oneSpriteInitWithImage("note.png", note, channel, volume, time, 1, autoPlay, 5);
        sprite->setScale(0.7f);
        layer->addChild(sprite);
        TOTAL_NOTE_NUMBERS += 1;
        // The layer's child list keeps the note alive, so the raw pointer is good as long as the
        // layer holds it.
        return sprite.get();
    }
    void start() {
        auto scene = engine::Node::node<engine::Scene>();
        scene->addChild(layer);
        run(scene);
        frame();  // the timers' clocks start
    }
    // Frames until the melody halts; the number of frames taken.
    int untilHalt(int limit = 1000) {
        // Draws at least one frame before looking, so a halt already in force gives 1; -1 means
        // the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (GAME_PAUSE) return i;
        }
        return -1;
    }
    void answer() {
        GAME_PAUSE = false;
        GAME_PAUSE_KEYPRESSED = true;
    }
    std::vector<std::string> soundFiles() const {
        std::vector<std::string> files;
        for (const auto& p : sound->plays) files.push_back(p.file);
        return files;
    }

    std::shared_ptr<engine::Layer> layer = engine::Node::node<engine::Layer>();
};

TEST_F(NoteMovementTest, ANoteOfThePlayerIsCapturedFallsHaltsAndIsReleasedAfterTheAnswer) {
    NoteSprite* e = add(64, 0, 0);
    start();

    frame();
    // 64 = 12 x 5 + 4, so 5 goes to NUN and 4 to CURRENT_NOTE_KEY; volume 100 becomes 1.0.
    EXPECT_EQ(CURRENT_NOTE_KEY, 4);
    EXPECT_EQ(NUN, 5);
    EXPECT_EQ(CURRENT_NOTE_VOLUME, 1.0f);
    EXPECT_EQ(VOLUME, 1.0f);
    EXPECT_FALSE(NUN_FLAG);
    EXPECT_EQ(e->color(), engine::kWhite3B);
    EXPECT_TRUE(e->visible());
    frames(7);  // the scale-by's first step starts its clock
    EXPECT_NEAR(e->scaleX(), 0.91f, 1e-5f);
    EXPECT_NEAR(e->scaleY(), 0.91f, 1e-5f);

    const float before = e->note_Y();
    frames(60);
    EXPECT_NEAR(before - e->note_Y(), 60.0f, 1e-3f);

    float last = e->note_Y();
    // last holds the height before the frame that halts, which shows that the halt comes in the
    // very frame that crosses 170.
    while (!GAME_PAUSE) {
        last = e->note_Y();
        frame();
    }
    EXPECT_GE(last, 170.0f);
    EXPECT_LT(e->note_Y(), 170.0f);
    EXPECT_TRUE(e->prac_pause_flag());
    EXPECT_TRUE(NUN_FLAG);

    const float halted = e->note_Y();
    frames(120);
    EXPECT_EQ(e->note_Y(), halted);
    EXPECT_TRUE(e->visible());
    // Halting does not count the note; the count falls on release.
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 1);

    answer();
    frame();
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    EXPECT_FALSE(GAME_PAUSE_KEYPRESSED);
    EXPECT_TRUE(NUN_FLAG);
    EXPECT_FALSE(e->visible());
    const float released = e->note_Y();
    frames(60);
    EXPECT_EQ(e->note_Y(), released);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    EXPECT_TRUE(sound->plays.empty()) << "the player's notes sound only from the keyboard";
}

TEST_F(NoteMovementTest, AnAnswerBeforeTheLineLetsTheNotePassAndReleasesItAsItPasses) {
    NoteSprite* e = add(64, 0, 0);
    NoteSprite* g = add(67, 0, 1000);  // 60 points higher
    start();
    frame();
    answer();
    float last = e->note_Y();
    // The flag set early stays up until the note crosses the line, about 70 frames later, and then
    // spares it the halt.
    while (TOTAL_NOTE_NUMBERS == 2) {
        last = e->note_Y();
        frame();
        ASSERT_FALSE(GAME_PAUSE);
    }
    EXPECT_GE(last, 170.0f);
    EXPECT_LT(e->note_Y(), 170.0f);
    EXPECT_FALSE(e->visible());
    EXPECT_FALSE(GAME_PAUSE_KEYPRESSED);
    EXPECT_EQ(CURRENT_NOTE_KEY, 7) << "the next note is captured in the same frame";
    EXPECT_EQ(g->color(), engine::kWhite3B);
    EXPECT_GT(untilHalt(), 0);
    EXPECT_EQ(g->note_Y() < 170.0f, true);
}

TEST_F(NoteMovementTest, ANoteExactlyOnTheLineHasNotPassedIt) {
    // Steps of 3.75 cannot land on 170 from 240, but reach 165 exactly; each value is a sum of
    // binary fractions, so EXPECT_EQ compares without rounding error.
    note_base_position = 165.0f;
    NoteSprite* e = add(64, 0, 0);
    start();
    // 1/16 s frames fall 3.75 points each: 240 - 20 x 3.75 = 165.
    for (int i = 0; i < 20; ++i) frame(0.0625);
    EXPECT_EQ(e->note_Y(), 165.0f);
    EXPECT_FALSE(GAME_PAUSE);
    frame(0.0625);
    EXPECT_EQ(e->note_Y(), 161.25f);
    EXPECT_TRUE(GAME_PAUSE);
}

TEST_F(NoteMovementTest, AccompanimentSoundsAndIsCountedAsItPassesAndStopsThreeSecondsLater) {
    NoteSprite* bass = add(48, 2, 0, false, 100.0f);
    NoteSprite* failing = add(50, 2, 1000, false, 50.0f);  // one second later; its sound fails
    start();
    float last = bass->note_Y();
    while (sound->plays.empty()) {
        last = bass->note_Y();
        frame();
    }
    EXPECT_GE(last, 170.0f);
    EXPECT_LT(bass->note_Y(), 170.0f);
    ASSERT_EQ(sound->plays.size(), 1u);
    EXPECT_EQ(sound->plays[0].file, "44.caf");  // note 48 from sample 44, 3 semitones up
    EXPECT_FLOAT_EQ(sound->plays[0].gain, 0.6f);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 1);
    EXPECT_FALSE(bass->visible());
    EXPECT_EQ(bass->soundID(), 42u);

    // Changed after the first note has sounded, so the failure reaches the second alone.
    sound->result = sound::kSoundFailure;
    int waited = 0;
    while (sound->stops.empty() && waited < 400) {
        frame();
        ++waited;
    }
    EXPECT_NEAR(waited * kFrame, 3.0, 2.5 * kFrame);  // the stop's first tick starts its clock
    ASSERT_EQ(sound->plays.size(), 2u);
    EXPECT_EQ(sound->plays[1].file, "48.caf");
    EXPECT_FLOAT_EQ(sound->plays[1].gain, 0.3f);
    EXPECT_EQ(failing->soundID(), sound::kSoundFailure);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    // Five more seconds are enough for the second note's stop, one second behind, and would show a
    // repeated one. Stop is called with the failure value too.
    frames(300);
    EXPECT_EQ(sound->stops, (std::vector<sound::SoundId>{42u, sound::kSoundFailure}));
    EXPECT_EQ(sound->plays.size(), 2u);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
}

TEST_F(NoteMovementTest, AccompanimentAtTheHaltingHeightSoundsBeforeTheHaltInScoreOrderAndAfterTheAnswerAfterIt) {
    // All three start at 246 and cross together. Updates run in the order added: 72 sounds, 64
    // halts, and 76 finds the halt in force, so it waits at its height until the answer.
    add(72, 1, 100);              // before the note of the player in the score
    NoteSprite* e = add(64, 0, 100);
    add(76, 2, 100);              // after it
    start();
    untilHalt();
    EXPECT_EQ(soundFiles(), std::vector<std::string>{"70.caf"});
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 2);
    frames(30);
    EXPECT_EQ(sound->plays.size(), 1u);

    answer();
    frame();
    EXPECT_FALSE(e->visible());
    EXPECT_EQ(soundFiles(), (std::vector<std::string>{"70.caf", "74.caf"}));
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
}

TEST_F(NoteMovementTest, AMelodyEndingOnAChordHaltsOnItsFirstNoteAndCountsToZeroOnce) {
    add(60, 0, 0);
    add(64, 0, 300);
    add(67, 0, 300, true);  // later notes of the chord play by themselves
    add(72, 0, 300, true);
    start();
    untilHalt();
    answer();
    frame();
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 3);
    EXPECT_GT(untilHalt(), 0);
    EXPECT_EQ(CURRENT_NOTE_KEY, 4);
    // The self-playing notes follow 64 in order, so its halt holds them back; they sound in the
    // frame of the answer and bring the count from 3 to 0.
    EXPECT_TRUE(sound->plays.empty());
    answer();
    frame();
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    EXPECT_EQ(sound->plays.size(), 2u);
    frames(600);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    EXPECT_EQ(sound->plays.size(), 2u);
}

TEST_F(NoteMovementTest, ANoteAboveTheScreenStaysHiddenUntilAnUpdateBeginsBelowIt) {
    NoteSprite* high = add(64, 0, 1400);  // 240 + 84 = 324
    start();
    // One point a frame: 324 falls to about 320 in four frames. Visibility is settled from the
    // height before the step, so the sixth frame, starting near 319, shows the note.
    for (int i = 0; i < 4; ++i) {
        frame();
        EXPECT_FALSE(high->visible()) << high->note_Y();
    }
    frame();  // began at about 320.0, still not below
    EXPECT_FALSE(high->visible());
    frame();
    EXPECT_TRUE(high->visible());
}

class GameModeTest : public NoteMovementTest {
protected:
    void SetUp() override {
        NoteMovementTest::SetUp();
        // Set after the base SetUp, so this choice stands over whatever mode that leaves.
        GAME_MODE_SELECT = 0;
    }
};

TEST_F(GameModeTest, NotesOfThePlayerAreReleasedInTheirSecondUpdateBelowTheLine) {
    NoteSprite* e = add(64, 0, 0);
    NoteSprite* g = add(67, 0, 1000);
    NoteSprite* bass = add(48, 1, 0);
    start();
    int below = 0;
    // The count goes from 3 to 2 as the bass passes and to 1 as e is released, without a halt or
    // an answer. e crosses in one frame and is released in the next, hence two frames below.
    while (TOTAL_NOTE_NUMBERS > 1) {
        frame();
        ASSERT_FALSE(GAME_PAUSE);
        if (e->note_Y() < 170.0f) ++below;
    }
    EXPECT_EQ(below, 2);
    EXPECT_FALSE(e->visible());
    EXPECT_EQ(CURRENT_NOTE_KEY, 7) << "the next note is captured in that frame";
    EXPECT_EQ(sound->plays.size(), 1u) << "the accompaniment note sounded and was counted";
    const float y = bass->note_Y();
    frame();
    EXPECT_LT(bass->note_Y(), y) << "it keeps falling, hidden";
    EXPECT_FALSE(bass->visible());
    (void)g;
}

TEST_F(GameModeTest, AnAnswerAddsThreeAtTheNextCaptureAndLogsTheDistance) {
    add(64, 0, 0);
    add(67, 0, 1000);  // 300: 130 above the line
    start();
    frame();
    // The answer scores nothing by itself; 3 points come when the next note is captured, and the
    // flag is then cleared.
    GAME_PAUSE_KEYPRESSED = true;
    foundation::LogCapture log;
    while (CURRENT_NOTE_KEY != 7) frame();
    EXPECT_EQ(SCORE, 3);
    EXPECT_FALSE(GAME_PAUSE_KEYPRESSED);
    const auto it = std::find_if(log.lines().begin(), log.lines().end(),
                                 [](const std::string& l) { return l.rfind("distance:", 0) == 0; });
    ASSERT_NE(it, log.lines().end());
    const float distance = std::stof(it->substr(9));
    // The second note stays 60 above the first, so it is about 60 above the line when captured; 2
    // points of slack cover the first note's fall below it.
    EXPECT_NEAR(distance, 60.0f + 170.0f - 170.0f, 2.0f);
    EXPECT_TRUE(it->ends_with("  3")) << *it;
    while (TOTAL_NOTE_NUMBERS > 0) frame();
    EXPECT_EQ(SCORE, 3) << "at most 3 per capture";
}

}  // namespace
