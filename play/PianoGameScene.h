#pragma once
// The play layer: the scrolling background, the rain and one falling note per score record.
// Its class also makes the whole play scene and carries the note-sound player.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Layer.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class PianoGameScene : public engine::Layer {
public:
    // A new play scene for the score named `name` (extension included): the play layer, the
    // keyboard layer and the progress layer, bottom to top.
    static std::shared_ptr<engine::Scene> returnScene(const std::string& name);

    // Sounds note number `note` at gain `volume` from the nearest sample at or below note - 1,
    // pitched up by the difference, centred. Returns the sound-effect engine's sound id
    // (or its failure result, passed on), or 0 when no sample serves the note (outside 37 to 108).
    static std::uint32_t getPlayNote_byName(int note, float volume);

    // Reads the score named by pathName; the keyboard layer must exist already.
    bool init() override;
    // Resets the halt flags and the score.
    void initValue();

    // A colour with at least one of red, green, blue above BLIGHT, drawn from arc4random.
    static engine::Color4F randomBrightColor();
    // The same from another source of 32-bit draws.
    static engine::Color4F randomBrightColor(const std::function<std::uint32_t()>& random);

    // A sprite on a new w x h texture: the base colour darkened from 1 at its top to 0.3 at its
    // bottom, "noise.png" multiplied over its centre. color2 and stripes are not used. nullptr
    // when no texture of that size can be made.
    static std::shared_ptr<engine::Sprite> spriteWithColor(engine::Color4F base, engine::Color4F color2, float w,
                                                           float h, int stripes);
    // The background above the keyboard, 512 wide; its colour becomes keyBoard_down_color.
    void genBackground();
    // The rain emitter.
    void runEffect();
    // Every 0.1 s: a new end colour for the rain, the background scrolled right at 50 points a second.
    void updateColor(float dt);

    engine::Sprite* background() const { return _background; }
    engine::ParticleSystem* rainEmitter() const { return rain; }

private:
    void addNotes();

    engine::Sprite* _background = nullptr;
    engine::ParticleSystem* rain = nullptr;
};
