#pragma once
// The play layer class. For now it holds only the note-sound player; the scene, its layers and
// sprites join it later.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Layer.h"

namespace engine {
class Scene;
}

class PianoGameScene : public engine::Layer {
public:
    // A new play scene for the score named `name` (extension included).
    static std::shared_ptr<engine::Scene> returnScene(const std::string& name);


    // Sounds note number `note` at gain `volume` from the nearest sample at or below note - 1,
    // pitched up by the difference, centred. Returns the sound-effect engine's sound id
    // (or its failure result, passed on), or 0 when no sample serves the note (outside 37 to 108).
    static std::uint32_t getPlayNote_byName(int note, float volume);
};
