/*
 * Moves a note down to the hit line and ties it to the keyboard through shared game state.
 * initWithImage works out key, column and height, then schedules the update for the game mode. The
 * player's notes take turns: while NUN_FLAG is true one may capture the current key, octave and
 * volume, and the flag is set again once that note has passed. Practice mode halts the notes at
 * the line until the right key is pressed, while game mode lets them fall on. The other notes stay
 * hidden and sound by themselves.
 */
#include "play/NoteSprite.h"

#include "play/PianoGameScene.h"
#include "platform/engine/IntervalActions.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "state/GameState.h"

namespace {

constexpr float kUpdateInterval = 0.01f;
constexpr float kSoundLength = 3.0f;
const std::string kMoveKey = "positionUpdate";
const std::string kStopKey = "stopSoundPlay";

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

// The key positions of the key indexes 0 to 11, and which of them are sharps.
float* const kKeyX[12] = {&note_C, &note_C1, &note_D, &note_D1, &note_E, &note_F,
                          &note_F1, &note_G, &note_G1, &note_A, &note_A1, &note_B};
constexpr bool kSharp[12] = {false, true, false, true, false, false, true, false, true, false, true, false};

}  // namespace

std::shared_ptr<NoteSprite> NoteSprite::oneSpriteInitWithImage(const std::string& image, int note, int channel,
                                                               float volume, int time, int temp, bool autoPlay,
                                                               int lastNun) {
    auto sprite = std::make_shared<NoteSprite>();
    if (!sprite->initWithImage(image, note, channel, volume, time, temp, autoPlay, lastNun)) return nullptr;
    return sprite;
}

bool NoteSprite::initWithImage(const std::string& image, int note, int channel, float volume, int time, int temp,
                               bool autoPlay, int lastNun) {
    if (!initWithFile(image)) return false;
    initValue();
    setNote_value(note);
    if (channel == channal_play && !autoPlay) {
        setNote_volume(volume / 100.0f);
        note_chanal_ = channel;
        isVisible_ = true;
    } else {
        setNote_volume(volume / 100.0f * sound_fix_);
        // Marks a note that plays itself, so isPlayersNote() is false and it never takes a turn or
        // waits for a key.
        note_chanal_ = -1;
        isVisible_ = false;
    }
    setVisible(false);
    note_X_ = returnNote_X(note, lastNun);
    note_H_ = static_cast<int>(contentSize().height);
    note_W_ = static_cast<int>(contentSize().width);
    note_Y_ = returnNote_Y(time, temp);
    setPosition({note_X_, note_Y_});
    note_base_bar_ = static_cast<int>(note_base_position);

    if (GAME_MODE_SELECT == 1) {
        schedule([this](float dt) { positionPracticeUpdate(dt); }, kUpdateInterval, kMoveKey);
    } else if (GAME_MODE_SELECT == 0) {
        schedule([this](float dt) { positionGameUpdate(dt); }, kUpdateInterval, kMoveKey);
    }
    return true;
}

void NoteSprite::initValue() {
    note_skip_y_ = 1;
    prac_pause_flag_ = false;
    play_once_ = true;
    run_action_flag_ = true;
}

float NoteSprite::returnNote_X(int note, int lastNun) {
    nun_ = lastNun;
    // The C that ends the octave has its own key at the right: with lastNun 5, note 72 becomes key
    // 12 at note_CH, where the remainder alone would give key 0.
    if (note == 12 * lastNun + 12) {
        setColor(kGreen);
        key_postion_ = 12;
        return note_CH;
    }
    key_postion_ = note % 12;
    // The remainder of a negative note is negative too and would index before the tables.
    if (key_postion_ < 0) {
        setColor(kGreen);
        return note_C;
    }
    setColor(kSharp[key_postion_] ? kRed : kGreen);
    return *kKeyX[key_postion_];
}

float NoteSprite::returnNote_Y(int time, int temp) {
    // 32-bit arithmetic, wrapping like the integers it models.
    std::uint32_t p = static_cast<std::uint32_t>(time) * static_cast<std::uint32_t>(temp);
    p = p * 3u;
    // Time 480 at temp 10 gives 14400 / 50 = 288, so the note starts at 528.
    const std::int32_t q = static_cast<std::int32_t>(p) / 50;
    return static_cast<float>(q + 240);
}

bool NoteSprite::isPlayersNote() const { return note_chanal_ == channal_play; }

void NoteSprite::capture() {
    CURRENT_NOTE_KEY = key_postion_;
    // The note grows and turns white once, however often it is captured.
    if (run_action_flag_) {
        runAction(engine::ScaleBy::actionWithDuration(0.1f, 1.3f));
        run_action_flag_ = false;
        setColor(engine::kWhite3B);
    }
    // Closes the turn, so no other note can replace the key awaited until this one has passed.
    NUN_FLAG = false;
    NUN = nun_;
    VOLUME = CURRENT_NOTE_VOLUME = note_volume_;
}

void NoteSprite::show() {
    if (note_Y_ < screen_height) setVisible(isVisible_);
}

void NoteSprite::fall(float dt) {
    // At a skip of 1 this is 60 units a second, 0.6 for a step of 0.01 s, whatever the update
    // rate.
    note_Y_ = note_Y_ + static_cast<float>(note_skip_y_) * dt * -60.0f;
    setPosition({note_X_, note_Y_});
}

bool NoteSprite::passed() const { return note_Y_ < static_cast<float>(note_base_bar_); }

void NoteSprite::playOwnSoundOnce() {
    if (isVisible_ || !play_once_) return;
    playSound(note_value_);
    play_once_ = false;
}

void NoteSprite::release() {
    TOTAL_NOTE_NUMBERS = TOTAL_NOTE_NUMBERS - 1;
    // Stops the fall alone; the timer that ends the sound has its own key and runs on.
    unschedule(kMoveKey);
    setVisible(false);
}

void NoteSprite::positionPracticeUpdate(float dt) {
    const bool keyPressed = GAME_PAUSE_KEYPRESSED;
    // During a pause nothing moves. The right key sets GAME_PAUSE_KEYPRESSED, which lets the
    // waiting note through to be released below.
    if (!keyPressed && GAME_PAUSE) return;

    if (note_Y_ >= static_cast<float>(note_base_bar_) && NUN_FLAG && isPlayersNote()) capture();
    show();
    fall(dt);
    if (!passed()) return;

    if (keyPressed) {
        playOwnSoundOnce();
        release();
        if (isPlayersNote()) {
            NUN_FLAG = true;
            GAME_PAUSE_KEYPRESSED = false;
        }
    } else if (isPlayersNote()) {
        NUN_FLAG = true;
        GAME_PAUSE = true;
        prac_pause_flag_ = true;
    } else {
        playOwnSoundOnce();
        release();
    }
}

void NoteSprite::positionGameUpdate(float dt) {
    if (note_Y_ >= static_cast<float>(note_base_bar_) && NUN_FLAG && isPlayersNote()) {
        // A press pending when this note takes its turn earns 3 points and is cleared here, so it
        // can't score twice.
        if (GAME_PAUSE_KEYPRESSED) {
            const float distance = note_Y_ - static_cast<float>(note_base_bar_);
            GAME_PAUSE_KEYPRESSED = false;
            SCORE = SCORE + 3;
            foundation::Log("distance:%f  %d", distance, SCORE);
        }
        capture();
    }
    show();
    fall(dt);
    if (!passed()) return;

    // Lowers the count here because release() serves just the player's notes in this mode;
    // play_once_ keeps later updates from lowering it again.
    if (!isVisible_ && play_once_) {
        playSound(note_value_);
        TOTAL_NOTE_NUMBERS = TOTAL_NOTE_NUMBERS - 1;
        play_once_ = false;
    }
    if (isPlayersNote() && prac_pause_flag_) {
        release();
        NUN_FLAG = true;
    }
    // The first update past the line only sets this flag, so a player's note is released, and the
    // turn handed on, one update later.
    if (!prac_pause_flag_) prac_pause_flag_ = true;
}

void NoteSprite::playSound(int note) {
    soundID_ = PianoGameScene::getPlayNote_byName(note, note_volume_);
    // stopSoundPlay removes this timer when it fires, so the sound is stopped once, after three
    // seconds.
    schedule([this](float dt) { stopSoundPlay(dt); }, kSoundLength, kStopKey);
}

void NoteSprite::stopSoundPlay(float) {
    sound::SoundEngine::shared().stopEffect(soundID_);
    unschedule(kStopKey);
}
