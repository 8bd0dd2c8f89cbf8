/*
 * Sets up a gravity-mode emitter for endless rain across the window's width; once it is
 * constructed, the base class does the emitting, moving and drawing.
 */
#include "platform/engine/ParticleRain.h"

#include "platform/engine/BuiltinImages.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextureCache.h"

namespace engine {

std::shared_ptr<ParticleRain> ParticleRain::node() { return std::make_shared<ParticleRain>(); }

ParticleRain::ParticleRain(int totalParticles) : ParticleSystem(totalParticles) {
    const ui::Size win = Director::sharedDirector()->winSize();
    setDuration(kParticleDurationInfinity);
    setGravity({10.0f, -10.0f});
    setAngle(-90.0f);
    setAngleVar(5.0f);
    setSpeed(130.0f);
    setSpeedVar(30.0f);
    setRadialAccel(0.0f);
    setRadialAccelVar(1.0f);
    setTangentialAccel(0.0f);
    setTangentialAccelVar(1.0f);
    setPosition({win.width / 2.0f, win.height});
    // Half the width either side of the centre covers the whole top edge: in a 480-point window x
    // runs from 0 to 480.
    setPosVar({win.width / 2.0f, 0.0f});
    setLife(4.5f);
    setLifeVar(0.0f);
    setStartSize(4.0f);
    setStartSizeVar(2.0f);
    setEndSize(4.0f);
    setEndSizeVar(0.0f);
    setStartColor({0.7f, 0.8f, 1.0f, 1.0f});
    setStartColorVar({0.0f, 0.0f, 0.0f, 0.0f});
    setEndColor({0.7f, 0.8f, 1.0f, 0.5f});
    setEndColorVar({0.0f, 0.0f, 0.0f, 0.0f});
    // At 20 a second and 4.5 seconds of life about 90 drops are alive, well under the default
    // maximum of 1000.
    setEmissionRate(20.0f);
    setBlendFunc(kBlendFuncDefault);
    setTexture(TextureCache::sharedTextureCache().addGenerated("engine_rain", DrawRainParticleImage));
}

}  // namespace engine
