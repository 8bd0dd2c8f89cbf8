#pragma once
// A particle emitter in gravity mode. Particles are born at the emitter (plus the spawn
// area's variance), move along their angle at their speed under gravity and their radial
// and tangential accelerations, and change size and colour linearly over their life. They
// live in the emitter's own space. Every random draw goes through engine::Random.
// Each property X with a variance V takes, per particle, X + V x a draw from -1 to 1.

#include <memory>
#include <vector>

#include <SDL_render.h>

#include "platform/engine/BlendFunc.h"
#include "platform/engine/Color.h"
#include "platform/engine/Node.h"

namespace engine {

class Texture2D;

inline constexpr float kParticleDurationInfinity = -1.0f;

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(int totalParticles);
    ~ParticleSystem() override;

    // At most this many alive at once.
    int totalParticles() const { return totalParticles_; }
    void setTotalParticles(int count);
    int particleCount() const { return int(particles_.size()); }
    // Particles a second while fewer than the maximum are alive.
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    // Seconds of emission; kParticleDurationInfinity: endless.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    void stopSystem() { active_ = false; }

    // Degrees; 90 is up.
    float angle() const { return angle_; }
    void setAngle(float a) { angle_ = a; }
    float angleVar() const { return angleVar_; }
    void setAngleVar(float v) { angleVar_ = v; }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    float speedVar() const { return speedVar_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    ui::Point gravity() const { return gravity_; }
    void setGravity(ui::Point g) { gravity_ = g; }
    float radialAccel() const { return radialAccel_; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    float radialAccelVar() const { return radialAccelVar_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    float tangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    float tangentialAccelVar() const { return tangentialAccelVar_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
    // The spawn area: half its width and height around the emitter.
    ui::Point posVar() const { return posVar_; }
    void setPosVar(ui::Point v) { posVar_ = v; }
    float life() const { return life_; }
    void setLife(float seconds) { life_ = seconds; }
    float lifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float startSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s; }
    float startSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float endSize() const { return endSize_; }
    void setEndSize(float s) { endSize_ = s; }
    float endSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    Color4F startColor() const { return startColor_; }
    void setStartColor(Color4F c) { startColor_ = c; }
    Color4F startColorVar() const { return startColorVar_; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    Color4F endColor() const { return endColor_; }
    void setEndColor(Color4F c) { endColor_ = c; }
    Color4F endColorVar() const { return endColorVar_; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    BlendFunc blendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc func) { blendFunc_ = func; }

    struct Particle {
        ui::Point pos, dir;
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize;
        float timeToLive;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    // One step: emit, then move every particle; dead ones go. Runs every frame while the
    // system is on stage.
    void update(float dt);

    void onEnter() override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void addParticle();
    void moveParticle(Particle& p, float dt) const;

    int totalParticles_;
    float emissionRate_ = 0.0f, emitCounter_ = 0.0f, elapsed_ = 0.0f;
    float duration_ = kParticleDurationInfinity;
    bool active_ = true;
    float angle_ = 0.0f, angleVar_ = 0.0f, speed_ = 0.0f, speedVar_ = 0.0f;
    ui::Point gravity_;
    float radialAccel_ = 0.0f, radialAccelVar_ = 0.0f, tangentialAccel_ = 0.0f, tangentialAccelVar_ = 0.0f;
    ui::Point posVar_;
    float life_ = 0.0f, lifeVar_ = 0.0f;
    float startSize_ = 0.0f, startSizeVar_ = 0.0f, endSize_ = 0.0f, endSizeVar_ = 0.0f;
    Color4F startColor_, startColorVar_, endColor_, endColorVar_;
    std::shared_ptr<Texture2D> texture_;
    BlendFunc blendFunc_ = kBlendFuncDefault;
    std::vector<Particle> particles_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
