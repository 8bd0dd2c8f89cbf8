#pragma once
// Rendering what the sound engine plays on its loopback device, for the tests that listen to it.

#include <cstddef>
#include <vector>

#include "platform/sound/SoundEngine.h"

namespace sound::testing {

inline constexpr double kRate = SoundEngine::kLoopbackRate;

inline std::size_t frames(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Renders `seconds` of the mix, then stops the sound and renders past the mixer's fade-out, so
// that the next sound starts in silence.
inline std::vector<float> renderThenStop(SoundEngine& engine, SoundId id, double seconds) {
    std::vector<float> mix = engine.renderSamples(frames(seconds));
    engine.stopEffect(id);
    engine.renderSamples(1024);
    return mix;
}

}  // namespace sound::testing
