#pragma once
// A sound-effect engine double that records what it is asked to do (tests of the game code).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound/EffectPlayer.h"

namespace sound::testing {

class RecordingEffectPlayer : public EffectPlayer {
public:
    struct Play {
        std::string file;
        float pitch;
        float pan;
        float gain;
    };

    void preloadEffect(const std::string& file) override {
        preloads.push_back(file);
        if (onPreload) onPreload(file);
    }
    SoundId playEffect(const std::string& file, float pitch, float pan, float gain) override {
        plays.push_back({file, pitch, pan, gain});
        return result;
    }
    void stopEffect(SoundId id) override { stops.push_back(id); }

    std::vector<std::string> preloads;
    std::vector<Play> plays;
    std::vector<SoundId> stops;
    SoundId result = 42;  // what every play returns
    std::function<void(const std::string&)> onPreload;
};

}  // namespace sound::testing
