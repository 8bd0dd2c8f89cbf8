#pragma once
// What the game asks of the sound-effect engine: preload a sound file, play it once with pitch,
// pan and gain, stop it by the sound id that the play returned. SoundEngine is the real one;
// tests install a recording double in its place (SoundEngine::setShared).

#include <cstdint>
#include <string>

namespace sound {

using SoundId = std::uint32_t;

// What a play returns when it cannot start the sound: the file cannot be loaded, the engine is
// off, or no voice is to be had. Never 0 and never a sound id; stopping it does nothing.
inline constexpr SoundId kSoundFailure = 0xFFFFFFFFu;

class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;

    // Loads the bundle resource of that exact name ("36.caf") and keeps it under that name. A file
    // that is missing or cannot be decoded is skipped silently and tried again next time.
    virtual void preloadEffect(const std::string& file) = 0;

    // Plays the file once, not looped: pitch multiplies the playback rate, pan goes from -1 (left)
    // through 0 (centre) to 1 (right), gain is a linear factor. Returns the sound's id, or
    // kSoundFailure.
    virtual SoundId playEffect(const std::string& file, float pitch, float pan, float gain) = 0;

    // Stops the sound if it still plays; 0, kSoundFailure and stale ids are harmless.
    virtual void stopEffect(SoundId id) = 0;
};

}  // namespace sound
