#include "play/PianoGameScene.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "state/GameState.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Format.h"
#include "platform/sound/SoundEngine.h"

namespace {

std::int64_t sampleNumber(const std::string& name) {
    std::int64_t number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

// Step 3 or 4 of the algorithm: the first name of the list whose sample serves v, with d.
const std::string* findSample(const std::vector<std::string>& list, std::int64_t v, float span, float& d) {
    for (const std::string& name : list) {
        // The difference of two 32-bit integers; taken in 64 bits so that no argument overflows
        // (the ones that would are far outside every span either way).
        d = static_cast<float>(v - sampleNumber(name));
        if (d >= 0.0f && d < span) return &name;
    }
    return nullptr;
}

}  // namespace

std::uint32_t PianoGameScene::getPlayNote_byName(int note, float volume) {
    const std::int64_t v = std::int64_t{note} - 1;
    note_sounds_array_ID1 = kNoteSoundNames1;
    note_sounds_array_ID2 = kNoteSoundNames2;

    float d = 0.0f;
    const std::string* name = findSample(note_sounds_array_ID1, v, 4.0f, d);
    if (!name) name = findSample(note_sounds_array_ID2, v, 2.0f, d);
    if (!name) return 0;

    const float pitch = std::pow(2.0f, d / 12.0f);
    return sound::SoundEngine::shared().playEffect(foundation::StringWithFormat("%@.caf", *name), pitch, 0.0f,
                                                   volume);
}

std::shared_ptr<engine::Scene> PianoGameScene::returnScene(const std::string&) {
    return engine::Node::node<engine::Scene>();
}
