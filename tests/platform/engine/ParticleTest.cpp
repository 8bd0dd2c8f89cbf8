/*
 * Checks the rain particle system in two ways. The first tests call update() by hand with fixed
 * steps and a fixed random seed, so births, sizes and colours can be worked out on paper. The last
 * one puts the system into a running scene and lets the director step it, to show that being on
 * stage is what drives it.
 */
#include "platform/engine/ParticleRain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace {

using engine::Color4F;
using engine::ParticleRain;

using ParticleTest = enginetest::EngineFixture;

// Covers the values the preset supplies by itself. Those that rainAfter() sets, such as speed,
// life, start size and end colour, are left out here.
TEST_F(ParticleTest, TheRainPresetHasItsValues) {
    auto rain = ParticleRain::node();
    EXPECT_EQ(rain->duration(), engine::kParticleDurationInfinity);
    EXPECT_EQ(rain->gravity(), (ui::Point{10.0f, -10.0f}));
    EXPECT_EQ(rain->angle(), -90.0f);
    EXPECT_EQ(rain->angleVar(), 5.0f);
    EXPECT_EQ(rain->speedVar(), 30.0f);
    EXPECT_EQ(rain->radialAccel(), 0.0f);
    EXPECT_EQ(rain->radialAccelVar(), 1.0f);
    EXPECT_EQ(rain->tangentialAccel(), 0.0f);
    EXPECT_EQ(rain->tangentialAccelVar(), 1.0f);
    EXPECT_EQ(rain->posVar(), (ui::Point{240.0f, 0.0f}));  // half the window width
    EXPECT_EQ(rain->lifeVar(), 0.0f);
    EXPECT_EQ(rain->startSizeVar(), 2.0f);
    EXPECT_EQ(rain->endSizeVar(), 0.0f);
    EXPECT_EQ(rain->startColor(), (Color4F{0.7f, 0.8f, 1.0f, 1.0f}));
    EXPECT_EQ(rain->startColorVar(), (Color4F{}));
    EXPECT_EQ(rain->endColorVar(), (Color4F{}));
    EXPECT_EQ(rain->emissionRate(), 20.0f);
    EXPECT_EQ(rain->blendFunc(), engine::kBlendFuncDefault);
    EXPECT_NE(rain->texture(), nullptr);
}

// Returns a copy of each drop as it stood after the update that bore it. Seeding comes before the
// system is made, so equal arguments give equal rain. The life of 10 seconds is far longer than
// the runs used here, so no drop dies and the count can only grow.
std::vector<ParticleRain::Particle> rainAfter(unsigned seed, int frames) {
    engine::Random::seed(seed);
    auto rain = ParticleRain::node();
    rain->setEndColor({1.0f, 0.0f, 0.5f, 1.0f});
    rain->setTotalParticles(5);
    rain->setSpeed(0.1f);
    rain->setStartSize(60.0f);
    rain->setEndSize(20.0f);
    rain->setLife(10.0f);
    rain->setPosition({240.0f, 350.0f});
    std::vector<ParticleRain::Particle> born;
    for (int i = 0; i < frames; ++i) {
        rain->update(1.0f / 60.0f);
        EXPECT_LE(rain->particleCount(), 5);
        // One push a frame is enough: at twenty births a second and sixty updates, a drop is due
        // every third frame. The newest drop is the last in the list.
        if (born.size() < rain->particles().size()) born.push_back(rain->particles().back());
    }
    return born;
}

TEST_F(ParticleTest, AsTheGameSetsItUpFiveDropsAreBornAlongTheSpawnLineAtTwentyASecond) {
    // Sixty frames would bear about twenty drops, but the limit of five set by setTotalParticles()
    // holds.
    const auto born = rainAfter(7, 60);
    ASSERT_EQ(born.size(), 5u);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& p : born) {
        // A frame after birth: at most 30 points a second along the angle.
        EXPECT_LE(std::abs(p.pos.y), 0.51f);
        // Positions are relative to the emitter, so its own (240, 350) does not appear. The spawn
        // line reaches 240 to either side, and the top speed of 0.1 + 30 adds about 0.5 in one
        // frame.
        EXPECT_LE(std::abs(p.pos.x), 240.51f);
        minX = std::min(minX, p.pos.x), maxX = std::max(maxX, p.pos.x);
        // Drops start at 60 plus or minus 2 and shrink by less than 0.1 in their first frame,
        // which the margin of 1 covers.
        EXPECT_GE(p.size, 58.0f - 1.0f);
        EXPECT_LE(p.size, 62.0f);
        EXPECT_NEAR(p.color.r, 0.7f, 0.01f);
        EXPECT_NEAR(p.color.b, 1.0f, 0.01f);
        EXPECT_NEAR(p.timeToLive, 10.0f - 1.0f / 60.0f, 1e-4f);
    }
    EXPECT_GT(maxX - minX, 60.0f);  // spread along the line

    // Twenty a second: the fifth is born in about a quarter of a second.
    EXPECT_EQ(rainAfter(7, 14).size(), 4u);
    EXPECT_EQ(rainAfter(7, 16).size(), 5u);

    // A fixed seed repeats the same rain.
    const auto again = rainAfter(7, 60);
    for (std::size_t i = 0; i < born.size(); ++i) EXPECT_EQ(again[i].pos, born[i].pos);
}

TEST_F(ParticleTest, ADropMovesTowardsTheEndColourOfItsBirthAndShrinksOverItsLife) {
    engine::Random::seed(3);
    auto rain = ParticleRain::node();
    rain->setTotalParticles(1);
    rain->setLife(2.0f);
    rain->setStartSize(60.0f);
    // The preset varies the start size by 2, which would shift the size at half life by up to 1,
    // far outside the tolerance below.
    rain->setStartSizeVar(0.0f);
    rain->setEndSize(20.0f);
    rain->setEndColor({1.0f, 0.0f, 0.0f, 1.0f});
    rain->update(0.1f);
    ASSERT_EQ(rain->particleCount(), 1);
    rain->setEndColor({0.0f, 1.0f, 0.0f, 1.0f});  // later births only
    // With the first update this makes 1.0 of the 2 seconds of life, so values stand halfway: size
    // (60 + 20) / 2 = 40, red (0.7 + 1) / 2 = 0.85, green (0.8 + 0) / 2 = 0.4. Had the drop taken
    // the later end colour, red would be 0.35 and green 0.9.
    for (int i = 0; i < 9; ++i) rain->update(0.1f);
    const auto& p = rain->particles().front();
    EXPECT_NEAR(p.size, 40.0f, 0.01f);
    EXPECT_NEAR(p.color.r, 0.85f, 0.01f);
    EXPECT_NEAR(p.color.g, 0.4f, 0.01f);
    EXPECT_LT(p.dir.y, 0.0f);  // gravity pulls it down
    EXPECT_GT(p.dir.x, 0.0f);  // and to the right
}

TEST_F(ParticleTest, ASystemStepsOnlyOnStageAndAgainAfterBeingRemovedWithCleanupAndAddedBack) {
    auto* director = engine::Director::sharedDirector();
    auto scene = engine::Node::node<engine::Scene>();
    auto rain = ParticleRain::node();
    director->runWithScene(scene);
    frame();
    frame(0.2);
    EXPECT_EQ(rain->particleCount(), 0);  // not on stage yet
    scene->addChild(rain);
    frame(0.2);
    const int before = rain->particleCount();
    EXPECT_GT(before, 0);
    // Cleanup ends what a node has scheduled, and the drops stay frozen while it is off stage. For
    // the count to rise again, the system has to schedule its update anew when it comes back.
    rain->removeFromParentAndCleanup(true);
    frame(0.2);
    EXPECT_EQ(rain->particleCount(), before);
    scene->addChild(rain);
    frame(0.2);
    EXPECT_GT(rain->particleCount(), before);
}

}  // namespace
