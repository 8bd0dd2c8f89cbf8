// A falling note as it is made: its kind, volume, column, colour and start height.

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "play/NoteSprite.h"
#include "state/GameState.h"
#include "tests/play/PlayFixture.h"

namespace {

using engine::Color3B;

// Expected colours by column: green for the natural notes and red for the sharps, so key 0 (C) is
// green and key 1 (C sharp) is red.
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kRed{255, 0, 0};

class NotePlacementTest : public playtest::PlayFixture {
protected:
    // The default time of 0 puts the note at the base height of 240 whatever the tempo. The
    // default octave of 0 leaves the key to be worked out from the full note number. A test passes
    // only the arguments it is about, up to the last one it needs to change.
    std::shared_ptr<NoteSprite> make(int note, int channel = 0, float volume = 100.0f, int time = 0, int temp = 1,
                                     bool autoPlay = false, int octave = 0) {
        return NoteSprite::oneSpriteInitWithImage("note.png", note, channel, volume, time, temp, autoPlay, octave);
    }
};

// Only a note on channel 0 that isn't marked to play by itself belongs to the player. The others
// get channel mark -1, are not drawn and sound at 0.6 of their volume. Volume is a percentage and
// isn't capped: 255 gives 2.55 for the player's note and 255 / 100 * 0.6 = 1.53 for one that plays
// by itself.
TEST_F(NotePlacementTest, KindAndVolumeFollowTheChannelAndTheChordMark) {
    struct Case {
        int channel;
        bool autoPlay;
        float volume;
        int chanal;
        bool visible;
        float gain;
    };
    const Case cases[] = {
        {0, false, 100.0f, 0, true, 1.0f},   {0, false, 255.0f, 0, true, 2.55f},
        {0, true, 100.0f, -1, false, 0.6f},  {0, true, 255.0f, -1, false, 1.53f},
        {3, false, 100.0f, -1, false, 0.6f}, {3, true, 100.0f, -1, false, 0.6f},
    };
    for (const Case& c : cases) {
        auto note = make(64, c.channel, c.volume, 0, 1, c.autoPlay);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->note_chanal(), c.chanal) << c.channel << c.autoPlay;
        EXPECT_EQ(note->isVisible(), c.visible) << c.channel << c.autoPlay;
        EXPECT_FLOAT_EQ(note->note_volume(), c.gain) << c.channel << c.autoPlay << c.volume;
        // Exact on purpose: the same float expression, in the same order, must give the same bits,
        // while the check above compares with rounded decimals.
        EXPECT_EQ(note->note_volume(), c.volume / 100.0f * (c.visible ? 1.0f : 0.6f));
        // This flag is separate from isVisible(): it starts false even for the notes whose
        // isVisible() is true.
        EXPECT_FALSE(note->visible()) << "every note starts hidden";
        EXPECT_EQ(note->note_value(), 64);
    }
}

// The key is note - 12 * octave. Exactly 12 is kept as the upper C, and other values are reduced
// to their remainder by 12: note 73 in octave 5 gives 13, hence 1, and note 72 in octave 4 gives
// 24, hence 0. Columns are 30 apart, but 60 apart from E to F and from B to C, where no black key
// lies between.
TEST_F(NotePlacementTest, EveryKeyIndexHasItsColumnAndColour) {
    struct Case {
        int note, octave, key;
        float x;
        Color3B color;
    };
    const Case cases[] = {
        {60, 5, 0, 30, kGreen},  {61, 5, 1, 60, kRed},    {62, 5, 2, 90, kGreen},  {63, 5, 3, 120, kRed},
        {64, 5, 4, 150, kGreen}, {65, 5, 5, 210, kGreen}, {66, 5, 6, 240, kRed},   {67, 5, 7, 270, kGreen},
        {68, 5, 8, 300, kRed},   {69, 5, 9, 330, kGreen}, {70, 5, 10, 360, kRed},  {71, 5, 11, 390, kGreen},
        {72, 5, 12, 450, kGreen},  // 12 above the octave's C: the upper C
        {12, 0, 12, 450, kGreen},  {0, 0, 0, 30, kGreen},   {12, 1, 0, 30, kGreen},
        {60, 4, 12, 450, kGreen},  {72, 4, 0, 30, kGreen},  {61, 4, 1, 60, kRed},
        {73, 5, 1, 60, kRed},      // 13 above: the C sharp column, never the upper C sharp
        {-5, 0, -5, 30, kGreen},   // a negative remainder: the C column
    };
    for (const Case& c : cases) {
        auto note = make(c.note, 0, 100.0f, 0, 1, false, c.octave);
        EXPECT_EQ(note->key_postion(), c.key) << c.note << " in octave " << c.octave;
        EXPECT_EQ(note->note_X(), c.x) << c.note << " in octave " << c.octave;
        EXPECT_EQ(note->position().x, c.x);
        EXPECT_EQ(note->color(), c.color) << c.note << " in octave " << c.octave;
        EXPECT_EQ(note->nun(), c.octave);
    }
}

// Whole-number arithmetic with the division last: 7 * 3 * 3 / 50 is 63 / 50 = 1, so 241. The pair
// 16 and 17 at tempo 1 marks the first step, 48 / 50 = 0 against 51 / 50 = 1. Dividing 3 by 50
// first would give 0 and leave every note at 240.
TEST_F(NotePlacementTest, StartHeightIsTimeTimesTempoTimesThreeOverFiftyAbove240) {
    struct Case {
        int time, temp;
        float y;
    };
    const Case cases[] = {{0, 7, 240}, {0, 255, 240}, {7, 3, 241}, {100, 10, 300}, {16, 1, 240}, {17, 1, 241}};
    for (const Case& c : cases) {
        auto note = make(60, 0, 100.0f, c.time, c.temp);
        EXPECT_EQ(note->note_Y(), c.y) << c.time << " x " << c.temp;
        EXPECT_EQ(note->position().y, c.y);
    }
}

// The note takes its own copy of the global hit line when it is made, so the global must be set
// before the note is created.
TEST_F(NotePlacementTest, TheHitLineIsCopiedTruncatedAndTheImageSizeKept) {
    note_base_position = 170.9f;
    auto note = make(60);
    EXPECT_EQ(note->note_base_bar(), 170);
    EXPECT_EQ(note->note_W(), 40);
    EXPECT_EQ(note->note_H(), 24);
    // A negative value tells truncation from rounding down: -3.7 must become -3, not -4.
    note_base_position = -3.7f;
    EXPECT_EQ(make(60)->note_base_bar(), -3);
}

TEST_F(NotePlacementTest, AnImageThatCantBeLoadedMakesNoNote) {
    EXPECT_EQ(NoteSprite::oneSpriteInitWithImage("missing.png", 60, 0, 100.0f, 0, 1, false, 5), nullptr);
}

// The note's time of 0 puts it at the start height, so a falling note would have left 240 within
// these 120 frames, which are two seconds at the default step.
TEST_F(NotePlacementTest, OutsideGameAndPracticeModeANoteNeverMovesNorShows) {
    GAME_MODE_SELECT = 2;
    auto scene = engine::Node::node<engine::Scene>();
    auto note = make(60, 0, 100.0f, 0, 1, false, 5);
    scene->addChild(note);
    run(scene);
    frames(120);
    EXPECT_EQ(note->note_Y(), 240.0f);
    EXPECT_FALSE(note->visible());
}

}  // namespace
