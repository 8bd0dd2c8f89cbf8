/*
 * Checks TintBy's arithmetic directly through colorAt, then runs tint and scale actions on a
 * sprite in a live scene, one frame() at a time. An action's first step only shows its start
 * value, so the tests spend one frame before any duration counts. Later frames stay at 0.2 s or
 * less, because the director counts a frame of 0.25 s as a sixtieth.
 */
#include "platform/engine/IntervalActions.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

namespace {

using engine::Color3B;
using engine::Director;
using engine::TintBy;

// The deltas are signed 16-bit, since a change runs from -255 to 255 and fits no byte.
struct TintCase {
    Color3B start;
    std::int16_t dr, dg, db;
    float t;
    Color3B expected;
};

TEST(TintBy, EachComponentIsStartPlusDeltaTimesTTruncatedAndExactAtTheEnd) {
    const TintCase cases[] = {
        {{82, 34, 85}, 173, 221, 170, 0.0f, {82, 34, 85}},
        {{82, 34, 85}, 173, 221, 170, 1.0f, {255, 255, 255}},
        {{0, 0, 0}, 255, 255, 255, 0.5f, {127, 127, 127}},        // 127.5 truncated
        {{100, 0, 192}, 155, 255, 63, 0.999f, {254, 254, 254}},   // not yet at the end
        {{255, 200, 10}, -255, -100, 0, 0.5f, {127, 150, 10}},    // negative deltas
        {{192, 157, 0}, 63, 98, 255, 0.25f, {207, 181, 63}},
    };
    // For the 0.999 case, 100 + 155 * 0.999 = 254.845 gives 254: rounding would reach 255 too
    // early.
    for (const auto& c : cases) {
        EXPECT_EQ(TintBy::colorAt(c.start, c.dr, c.dg, c.db, c.t), c.expected) << "t = " << c.t;
    }
}

class ActionFrames : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        writeSolidImage("key.png", 4, 4, {255, 255, 255, 255});
        scene = engine::Node::node<engine::Scene>();
        sprite = engine::Sprite::spriteWithFile("key.png");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
        // The scene enters only at the next frame, so one is run here before a test starts its
        // actions.
        Director::sharedDirector()->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        scene.reset();
        sprite.reset();  // its texture goes before the renderer
        EngineFixture::TearDown();
    }
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<engine::Sprite> sprite;
};

// The change is 0.7 * 1.3 - 0.7 = 0.21, so halfway the scale is 0.7 + 0.105 = 0.805.
TEST_F(ActionFrames, ScaleByGrowsLinearlyToStartTimesFactor) {
    sprite->setScale(0.7f);
    sprite->runAction(engine::ScaleBy::actionWithDuration(0.1f, 1.3f));
    frame(0.05);  // the first step is t = 0
    EXPECT_FLOAT_EQ(sprite->scaleX(), 0.7f);
    frame(0.05);
    EXPECT_NEAR(sprite->scaleX(), 0.805f, 1e-5f);
    EXPECT_NEAR(sprite->scaleY(), 0.805f, 1e-5f);
    frame(0.05);
    EXPECT_NEAR(sprite->scaleX(), 0.91f, 1e-5f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(ActionFrames, TheLaterStartedActionSetsItsValueAfterTheEarlierOne) {
    sprite->setColor({82, 34, 85});
    sprite->runAction(TintBy::actionWithDuration(0.8f, 173, 221, 170));
    frame(0.1);  // t = 0
    frame(0.2);
    frame(0.2);  // halfway
    sprite->setColor({0, 0, 0});
    sprite->runAction(TintBy::actionWithDuration(0.8f, 255, 255, 255));
    frame(0.1);  // the new one starts from its own start colour, after the first
    EXPECT_EQ(sprite->color(), (Color3B{0, 0, 0}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 2u);
    frame(0.2);
    // 255 * 0.3 / 0.8 = 95.625, truncated to 95.
    frame(0.1);  // the first ends here at white; the second, at 0.3 of 0.8, shows
    EXPECT_EQ(sprite->color(), (Color3B{95, 95, 95}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    frame(0.2);
    frame(0.2);
    frame(0.1);
    EXPECT_EQ(sprite->color(), (Color3B{255, 255, 255}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(ActionFrames, ActionsStopWhileTheDirectorIsPaused) {
    sprite->setColor({0, 0, 0});
    sprite->runAction(TintBy::actionWithDuration(1.0f, 200, 200, 200));
    frame(0.1);
    Director::sharedDirector()->pause();
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(sprite->color(), (Color3B{0, 0, 0}));
    Director::sharedDirector()->resume();
    frame(0.2);
    frame(0.2);
    frame(0.1);
    // After the t = 0 frame only the 0.5 s since resume() count: half of 200.
    EXPECT_EQ(sprite->color(), (Color3B{100, 100, 100}));
}

}  // namespace
