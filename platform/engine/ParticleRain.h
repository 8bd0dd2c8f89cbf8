#pragma once
// The rain preset: an endless gravity emitter along a horizontal line above the window.

#include <memory>

#include "platform/engine/ParticleSystem.h"

namespace engine {

class ParticleRain : public ParticleSystem {
public:
    // Made with the window size of that moment.
    static std::shared_ptr<ParticleRain> node();

    explicit ParticleRain(int totalParticles = 1000);
};

}  // namespace engine
