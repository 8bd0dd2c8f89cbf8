// The play scene as built from a score: the note loop, the three layers, the progress layer.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "play/GameControlLayer.h"
#include "play/GameScoreLayer.h"
#include "play/NoteSprite.h"
#include "play/PianoGameScene.h"
#include "select/MelodySelectScene.h"
#include "state/GameState.h"
#include "tests/play/PlayFixture.h"

namespace {

using engine::Director;
using playtest::Record;

constexpr double kEighth = 0.125;  // exact in binary: a 1.0 s interval is eight frames

// Keeps the order of the children, which for a newly built layer is the order of the score's
// records. The background and the rain fail the cast and are left out. The pointers are not owned
// and hold only while the layer lives.
std::vector<NoteSprite*> notesOf(const engine::Node& layer) {
    std::vector<NoteSprite*> notes;
    for (const auto& child : layer.children())
        if (auto* note = dynamic_cast<NoteSprite*>(child.get())) notes.push_back(note);
    return notes;
}

// Counts whole lines only, so "num = 1" doesn't match "num = 10".
std::size_t countLines(const foundation::LogCapture& log, const std::string& line) {
    return static_cast<std::size_t>(std::count(log.lines().begin(), log.lines().end(), line));
}

class PlayLayerTest : public playtest::PlayFixture {
protected:
    // The scene takes no arguments and reads its score through the global pathName, so the file
    // and the name must be in place before the node is made. A second build overwrites the first
    // file.
    std::shared_ptr<PianoGameScene> build(const std::vector<Record>& records, std::uint8_t tempo = 10) {
        writeScore("fixture.pm", records, tempo);
        pathName = "fixture.pm";
        return engine::Node::node<PianoGameScene>();
    }
};

TEST_F(PlayLayerTest, LaterNotesOfAChordOfThePlayingChannelPlayByThemselves) {
    // Running times 0, 0, 5, 5, 5, 9.
    auto layer = build({{0, 0, 60, 100}, {0, 0, 64, 100}, {5, 0, 62, 100},
                        {0, 0, 65, 100}, {0, 0, 69, 100}, {4, 0, 64, 100}});
    std::vector<int> chanals;
    for (NoteSprite* n : notesOf(*layer)) chanals.push_back(n->note_chanal());
    // The first channel-0 note at a running time is the player's (0). Others at that same time get
    // -1: with times 0, 0, 5, 5, 5, 9 the player is left with the first, third and last.
    EXPECT_EQ(chanals, (std::vector<int>{0, -1, 0, -1, -1, 0}));
}

TEST_F(PlayLayerTest, AChordSpansTheRecordsBetweenItsNotesWhateverTheirChannel) {
    struct Case {
        std::uint8_t accompanimentStep;
        int lastChanal;
    };
    // With a step of 0 the running times are 3, 3, 3, so the last note shares its time with the
    // first and plays by itself. With a step of 1 they are 3, 4, 4: the last shares its time only
    // with the accompaniment note and stays the player's.
    for (const Case c : {Case{0, -1}, Case{1, 0}}) {
        auto layer = build({{3, 0, 60, 100}, {c.accompanimentStep, 1, 48, 100}, {0, 0, 64, 100}});
        const auto notes = notesOf(*layer);
        ASSERT_EQ(notes.size(), 3u);
        EXPECT_EQ(notes[0]->note_chanal(), 0);
        EXPECT_EQ(notes[2]->note_chanal(), c.lastChanal) << int(c.accompanimentStep);
    }
}

TEST_F(PlayLayerTest, TheOctaveFollowsThePlayingChannelOnly) {
    auto layer = build({{0, 1, 90, 100}, {1, 0, 0, 100}, {1, 0, 12, 100}, {1, 0, 60, 100}, {1, 1, 90, 100},
                        {1, 0, 72, 100}, {1, 0, 73, 100}, {1, 0, 59, 100}});
    std::vector<int> octaves;
    for (NoteSprite* n : notesOf(*layer)) octaves.push_back(n->nun());
    // Accompaniment notes take the current octave without changing it, so the first 90 gets 0 and
    // the second 5. A playing note keeps the octave while it is 0 to 12 above its C: 12 stays in
    // octave 0 and 72 in 5. Outside that span the octave becomes note / 12, so 60 gives 5, 73
    // gives 6 and 59 gives 4.
    EXPECT_EQ(octaves, (std::vector<int>{0, 0, 0, 5, 5, 5, 6, 4}));
}

TEST_F(PlayLayerTest, NotesAreMadeAtTheirRunningTimeAt0_7AboveTheBackgroundAndTheRain) {
    foundation::LogCapture log;
    auto layer = build({{0, 0, 60, 100}, {50, 1, 48, 100}, {50, 0, 62, 100}}, 10);
    EXPECT_EQ(countLines(log, "音符数为：3"), 1u);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 3);
    const auto& children = layer->children();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0].get(), layer->background());
    EXPECT_EQ(children[1].get(), layer->rainEmitter());
    EXPECT_EQ(children[0]->zOrder(), -1);
    EXPECT_EQ(children[1]->zOrder(), -1);
    const auto notes = notesOf(*layer);
    // Times in a score are steps from the record before: 0, 50, 50 run to 0, 50, 100. At tempo 10
    // that adds 0, 50 * 10 * 3 / 50 = 30 and 60 to the base height of 240.
    const float heights[] = {240.0f, 270.0f, 300.0f};
    const int values[] = {60, 48, 62};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The background and the rain hold the first two places because their z-order is lower, so
        // note i is child i + 2.
        EXPECT_EQ(children[i + 2].get(), notes[i]);
        EXPECT_EQ(notes[i]->zOrder(), 0);
        EXPECT_EQ(notes[i]->scaleX(), 0.7f);
        EXPECT_EQ(notes[i]->scaleY(), 0.7f);
        EXPECT_EQ(notes[i]->note_Y(), heights[i]);
        EXPECT_EQ(notes[i]->note_value(), values[i]);
    }
}

TEST_F(PlayLayerTest, AScoreWithoutRecordsHoldsOnlyTheBackgroundAndTheRain) {
    for (const char* name : {"empty.pm", "missing.pm"}) {
        // Only "empty.pm" is written. "missing.pm" has no file at all, and both must end the same
        // way.
        if (std::string(name) == "empty.pm") writeScore(name, {}, 10);
        foundation::LogCapture log;
        pathName = name;
        // A value left from an earlier score, which the build has to replace with 0.
        TOTAL_NOTE_NUMBERS = 7;
        auto layer = engine::Node::node<PianoGameScene>();
        EXPECT_TRUE(notesOf(*layer).empty()) << name;
        EXPECT_EQ(layer->children().size(), 2u) << name;
        EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0) << name;
        EXPECT_EQ(countLines(log, "音符数为：0"), 1u) << name;
    }
}

TEST_F(PlayLayerTest, WithoutTheNoteImageEveryRecordIsSkippedWithItsCount) {
    notePath = "gone.png";
    foundation::LogCapture log;
    auto layer = build({{0, 0, 60, 100}, {1, 1, 48, 100}, {1, 0, 62, 100}});
    EXPECT_TRUE(notesOf(*layer).empty());
    // Each skipped note must leave the count too. The progress layer returns to the chooser only
    // once the count is zero or less, so notes that were never made would keep the scene open for
    // good.
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
    const auto naming = std::count_if(log.lines().begin(), log.lines().end(),
                                      [](const std::string& l) { return l.find("gone.png") != std::string::npos; });
    // The image is named once in the log, although three records fail on it.
    EXPECT_EQ(naming, 1);
}

TEST_F(PlayLayerTest, BuildingResetsTheHaltFlagsAndTheScoreButNotTheCurrentNote) {
    GAME_PAUSE = GAME_PAUSE_KEYPRESSED = true;
    SCORE = 12;
    CURRENT_NOTE_KEY = 7;
    NUN = 4;
    CURRENT_NOTE_VOLUME = 0.5f;
    // The returned layer is dropped at once. Only the globals it leaves behind are checked.
    build({{0, 0, 60, 100}});
    EXPECT_FALSE(GAME_PAUSE);
    EXPECT_FALSE(GAME_PAUSE_KEYPRESSED);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(CURRENT_NOTE_KEY, 7);
    EXPECT_EQ(NUN, 4);
    EXPECT_EQ(CURRENT_NOTE_VOLUME, 0.5f);
}

class PlaySceneTest : public playtest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        copyFromGame({"sz.png", "white_key.png", "black_up.png", "play_bar.png"});
        // Undoes the positions set by the base fixture, so that values other than zero later on
        // can only come from the scene being built.
        background_base_position = note_base_position = 0.0f;
        NUN_FLAG = false;
    }
};

TEST_F(PlaySceneTest, TheSceneStacksThePlayKeyboardAndProgressLayersOnTheHitLineJustBuilt) {
    writeScore("song.pm", {{0, 0, 60, 100}, {10, 0, 62, 100}}, 10);
    foundation::LogCapture log;
    auto scene = PianoGameScene::returnScene("song.pm");
    EXPECT_TRUE(NUN_FLAG);
    EXPECT_EQ(pathName, "song.pm");
    // Both were 0 before the call, so this holds only if building the keyboard has set them.
    EXPECT_GT(note_base_position, background_base_position);
    const auto& layers = scene->children();
    ASSERT_EQ(layers.size(), 3u);
    auto* play = dynamic_cast<PianoGameScene*>(layers[0].get());
    ASSERT_NE(play, nullptr);
    EXPECT_NE(dynamic_cast<GameControlLayer*>(layers[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameScoreLayer*>(layers[2].get()), nullptr);
    for (const auto& layer : layers) EXPECT_EQ(layer->zOrder(), 0);

    const auto hitLine = std::find(log.lines().begin(), log.lines().end(),
                                   foundation::StringWithFormat("%f", note_base_position));
    const auto count = std::find(log.lines().begin(), log.lines().end(), "音符数为：2");
    ASSERT_NE(hitLine, log.lines().end());
    // The hit line must be worked out before the notes are made, because a note copies it at
    // creation. In the other order the notes would carry the old value of 0.
    EXPECT_LT(hitLine, count);
    for (NoteSprite* note : notesOf(*play))
        EXPECT_EQ(note->note_base_bar(), static_cast<int>(note_base_position));
    EXPECT_EQ(play->background()->position().y, background_base_position);
}

TEST_F(PlaySceneTest, AScoreWithNoRecordsReturnsToTheChooserAfterAboutOneSecond) {
    const auto playScene = PianoGameScene::returnScene("missing.pm");
    run(playScene);
    Director* director = Director::sharedDirector();
    frame();
    int frames = 1;
    // The local shared pointer keeps the play scene alive, so its address can't be reused by the
    // scene that follows and the comparison stays valid. The limit of 200 frames ends the loop if
    // the switch never comes.
    while (director->runningScene() == playScene && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.0, 0.1);  // the check, then the switch at the next frame
    EXPECT_TRUE(director->isPaused());
    ASSERT_EQ(director->runningScene()->children().size(), 1u);
    EXPECT_NE(dynamic_cast<MelodySelectScene*>(director->runningScene()->children()[0].get()), nullptr);
}

class ProgressLayerTest : public playtest::PlayFixture {
protected:
    // The progress layer runs alone here, so the count changes only when the test changes it.
    void start() {
        scene = engine::Node::node<engine::Scene>();
        scene->addChild(engine::Node::node<GameScoreLayer>());
        run(scene);
    }
    std::shared_ptr<engine::Scene> scene;
};

TEST_F(ProgressLayerTest, ItLogsTheCountEverySecondWhileNotesRemain) {
    TOTAL_NOTE_NUMBERS = 1;
    foundation::LogCapture log;
    start();
    frame(kEighth);  // the clock starts
    // Seven eighths of a second have passed since the clock started, just short of the first
    // check. The next frame reaches 1.0 s.
    frames(7, kEighth);
    EXPECT_EQ(countLines(log, "num = 1"), 0u);
    frame(kEighth);
    EXPECT_EQ(countLines(log, "num = 1"), 1u) << "the first check 1.0 s after the start";
    frames(24, kEighth);
    // 24 frames of 0.125 s are 3 s more, hence three more lines after the first.
    EXPECT_EQ(countLines(log, "num = 1"), 4u);
    EXPECT_EQ(Director::sharedDirector()->runningScene(), scene);
}

TEST_F(ProgressLayerTest, ACountOfZeroOrLessReturnsToTheChooserWithOneLastLine) {
    for (const int count : {0, -1}) {
        TOTAL_NOTE_NUMBERS = 5;
        foundation::LogCapture log;
        start();
        // One frame starts the clock and eight reach the first check, which still sees 5. The new
        // count is set right after it, so the next check falls exactly eight frames later.
        frames(9, kEighth);
        TOTAL_NOTE_NUMBERS = count;
        Director* director = Director::sharedDirector();
        frames(8, kEighth);
        const std::string last = foundation::StringWithFormat("num = %d", count);
        EXPECT_EQ(countLines(log, last), 1u);
        EXPECT_TRUE(director->isPaused());
        // The check only asks for the new scene and pauses the director. The switch itself happens
        // in the frame after.
        frame();
        EXPECT_NE(director->runningScene(), scene);
        ASSERT_EQ(director->runningScene()->children().size(), 1u);
        EXPECT_NE(dynamic_cast<MelodySelectScene*>(director->runningScene()->children()[0].get()), nullptr);
        // A full minute of frames, in which a check still scheduled would log the line again.
        frames(240, 0.25);
        EXPECT_EQ(countLines(log, last), 1u) << "no line after the return";
        // The director is shared by both rounds: it is ended and resumed so that the second count
        // starts with no scene running and no pause.
        director->end();
        director->resume();
    }
}

}  // namespace
