#pragma once
// A falling note: one score record drawn as a sprite that falls towards the hit line.
//
// A note of the player (the playing channel, not auto-played) shows once on screen, becomes
// the current note and, in practice mode, halts the melody below the hit line until its key
// is answered. An accompaniment note stays hidden and sounds by itself as it passes the line.
// Each release lowers TOTAL_NOTE_NUMBERS by one.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Sprite.h"

class NoteSprite : public engine::Sprite {
public:
    // A new note, moving by the selected mode; nullptr when the image can't be loaded.
    static std::shared_ptr<NoteSprite> oneSpriteInitWithImage(const std::string& image, int note, int channel,
                                                              float volume, int time, int temp, bool autoPlay,
                                                              int lastNun);

    bool initWithImage(const std::string& image, int note, int channel, float volume, int time, int temp,
                       bool autoPlay, int lastNun);
    void initValue();

    // The key position of the note; sets nun, key_postion and the colour.
    float returnNote_X(int note, int lastNun);
    // The start height: time x temp x 3 / 50 + 240, in integers.
    float returnNote_Y(int time, int temp);

    void positionPracticeUpdate(float dt);
    void positionGameUpdate(float dt);
    // Starts the note's own sound; its stop follows 3.0 s later.
    void playSound(int note);
    void stopSoundPlay(float dt);

    float note_X() const { return note_X_; }
    void setNote_X(float x) { note_X_ = x; }
    float note_Y() const { return note_Y_; }
    void setNote_Y(float y) { note_Y_ = y; }
    int note_H() const { return note_H_; }
    void setNote_H(int h) { note_H_ = h; }
    int note_W() const { return note_W_; }
    void setNote_W(int w) { note_W_ = w; }
    int note_value() const { return note_value_; }
    void setNote_value(int value) { note_value_ = value; }
    bool isVisible() const { return isVisible_; }
    void setIsVisible(bool visible) { isVisible_ = visible; }
    float note_volume() const { return note_volume_; }
    void setNote_volume(float volume) { note_volume_ = volume; }

    // Read-only views of the other fields.
    int note_chanal() const { return note_chanal_; }
    int note_base_bar() const { return note_base_bar_; }
    int nun() const { return nun_; }
    int key_postion() const { return key_postion_; }
    std::uint32_t soundID() const { return soundID_; }
    bool prac_pause_flag() const { return prac_pause_flag_; }

private:
    bool isPlayersNote() const;
    void capture();
    void show();
    void fall(float dt);
    bool passed() const;
    void playOwnSoundOnce();
    void release();

    float note_X_ = 0.0f;
    float note_Y_ = 0.0f;
    int note_H_ = 0;
    int note_W_ = 0;
    int note_value_ = 0;
    int note_chanal_ = 0;
    float note_volume_ = 0.0f;
    bool isVisible_ = false;
    int note_base_bar_ = 0;
    int note_skip_y_ = 1;
    int nun_ = 0;
    float sound_fix_ = 0.6f;
    std::uint32_t soundID_ = 0;
    bool prac_pause_flag_ = false;
    bool play_once_ = true;
    bool run_action_flag_ = true;
    int key_postion_ = 0;
};
