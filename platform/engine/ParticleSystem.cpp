/*
 * Simulates a pool of particles and draws them as one batch of quads. Entering the stage schedules
 * update(), which turns elapsed time into births, then ages and moves the whole pool, the newborn
 * included; draw() only reads the pool. Each particle gets its rates of change and accelerations
 * at birth in addParticle(), so later changes to those properties reach new particles only, while
 * gravity is read at every move. Stopping ends births alone; living particles run out their time.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"

namespace engine {

namespace {
// The priority of particle steps: after the timed actions, before the interval timers.
constexpr int kParticleUpdatePriority = 1;

float vary(float value, float variance) { return value + variance * Random::minusOneToOne(); }

// The draws run in the order r, g, b, a, which has to stay put for a seeded run to give the same
// colours.
Color4F varyColor(Color4F c, Color4F v) {
    const float r = vary(c.r, v.r), g = vary(c.g, v.g), b = vary(c.b, v.b), a = vary(c.a, v.a);
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f),
            std::clamp(a, 0.0f, 1.0f)};
}
}  // namespace

ParticleSystem::ParticleSystem(int totalParticles) : totalParticles_(std::max(0, totalParticles)) {
    particles_.reserve(std::size_t(totalParticles_));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Again after each clean-up; nothing more while it is scheduled.
    scheduleUpdateWithPriority([this](float dt) { update(dt); }, kParticleUpdatePriority);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::max(0, count);
    if (int(particles_.size()) > totalParticles_) particles_.resize(std::size_t(totalParticles_));
}

void ParticleSystem::addParticle() {
    Particle p{};
    p.pos = {posVar_.x * Random::minusOneToOne(), posVar_.y * Random::minusOneToOne()};
    p.timeToLive = std::max(0.0f, vary(life_, lifeVar_));
    // A zero lifetime would divide the deltas below by zero; such a particle is dropped by the
    // same step that emitted it, before it is drawn.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.color = varyColor(startColor_, startColorVar_);
    const Color4F end = varyColor(endColor_, endColorVar_);
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    p.size = std::max(0.0f, vary(startSize_, startSizeVar_));
    const float endSize = std::max(0.0f, vary(endSize_, endSizeVar_));
    p.deltaSize = (endSize - p.size) / life;
    const float radians = vary(angle_, angleVar_) * std::numbers::pi_v<float> / 180.0f;
    const float speed = vary(speed_, speedVar_);
    p.dir = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.radialAccel = vary(radialAccel_, radialAccelVar_);
    p.tangentialAccel = vary(tangentialAccel_, tangentialAccelVar_);
    particles_.push_back(p);
}

void ParticleSystem::moveParticle(Particle& p, float dt) const {
    ui::Point radial{};
    if (p.pos.x != 0.0f || p.pos.y != 0.0f) {
        const float length = std::hypot(p.pos.x, p.pos.y);
        radial = {p.pos.x / length, p.pos.y / length};
    }
    // The radial direction turned a quarter counterclockwise: outward (1, 0) gives (0, 1). At the
    // emitter itself both are zero and gravity alone acts.
    const ui::Point tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
    const ui::Point accel{radial.x * p.radialAccel + tangential.x + gravity_.x,
                          radial.y * p.radialAccel + tangential.y + gravity_.y};
    p.dir = {p.dir.x + accel.x * dt, p.dir.y + accel.y * dt};
    // Uses the velocity just updated: from rest, under gravity y of -10 and a step of 0.5, dir.y
    // becomes -5 and the particle already falls 2.5.
    p.pos = {p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt};
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0.0f) {
        const float rate = 1.0f / emissionRate_;
        emitCounter_ += dt;
        // At 4 particles a second rate is 0.25, so a step of 0.6 emits two and leaves 0.1 for the
        // next.
        while (int(particles_.size()) < totalParticles_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        // No credit piles up while the system is full.
        if (int(particles_.size()) >= totalParticles_) emitCounter_ = std::min(emitCounter_, rate);
        // Counts only while emitting at a positive rate, so a rate of zero holds the duration
        // still.
        elapsed_ += dt;
        if (duration_ != kParticleDurationInfinity && duration_ < elapsed_) stopSystem();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) {
            moveParticle(p, dt);
            ++i;
        } else {
            // The last particle fills the gap and i stays, so that it gets its own step next; the
            // pool's order, and with it the drawing order, isn't kept.
            p = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const float half = p.size / 2.0f;
        AppendQuad(vertices_, indices_, renderer, nodeToWorld,
                   {p.pos.x - half, p.pos.y - half, p.pos.x + half, p.pos.y + half, 0.0f, 0.0f, 1.0f, 1.0f,
                    ToSDLColor(p.color)});
    }
    renderer.drawGeometry(texture_.get(), blendFunc_, vertices_, indices_);
}

}  // namespace engine
