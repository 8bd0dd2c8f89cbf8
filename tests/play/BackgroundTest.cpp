// The play layer's background and rain, read back from the renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "play/PianoGameScene.h"
#include "state/GameState.h"
#include "tests/play/PlayFixture.h"

namespace {

using engine::Color4B;
using engine::Color4F;

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Difference of two offsets on the 512-point circle, in (-256, 256].
float circular(float a) { return std::remainder(a, 512.0f); }

class BackgroundTest : public playtest::PlayFixture {
protected:
    // A play layer without notes in a running scene, its rain hidden, after its first frame.
    PianoGameScene& show() {
        pathName = "none.pm";
        auto layer = engine::Node::node<PianoGameScene>();
        // Particles drawn over the background would change the pixels that the tests read back.
        layer->rainEmitter()->setVisible(false);
        auto scene = engine::Node::node<engine::Scene>();
        scene->addChild(layer);
        if (engine::Director::sharedDirector()->runningScene())
            engine::Director::sharedDirector()->replaceScene(scene);
        else
            run(scene);
        frame(0.1);  // the timers' clocks start
        // The local pointers end here, so the layer lives only as long as its scene. A reference
        // from an earlier show() must not be used once a later one has replaced that scene.
        return *layer;
    }
    // Reads one line across the 480-point screen. y counts down from the top, so row 80 crosses
    // the middle of the 160-point background.
    std::vector<Color4B> row(int y) const {
        std::vector<Color4B> out;
        for (int x = 0; x < 480; ++x) out.push_back(pixel(x, y));
        return out;
    }
    // The factor is the byte that a channel of 1.0 becomes: a channel of 0.5 gives 64 under a
    // noise grey of 128, and 128 under 255, which stands for no noise.
    static Color4B scaled(Color4F c, float factor) {
        const auto byte = [factor](float v) { return static_cast<std::uint8_t>(std::lround(v * factor)); };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }
};

TEST_F(BackgroundTest, TheBaseColourLiesAlongTheTopAndThreeTenthsOfItAlongTheBottomTimesTheNoise) {
    struct Case {
        bool noise;
        float factor;  // the noise's grey
    };
    for (const Case c : {Case{true, 128.0f}, Case{false, 255.0f}}) {
        if (c.noise)
            writeSolidImage("noise.png", 512, 256, Color4B{128, 128, 128, 255});
        else
            removeFile("noise.png");
        // Without this the second case could still draw with the noise texture cached by the
        // first, although its file is gone.
        engine::Director::sharedDirector()->purgeCachedData();
        PianoGameScene& layer = show();
        const Color4F base = keyBoard_down_color;
        EXPECT_EQ(base.a, 1.0f);
        for (int x : {0, 240, 479}) {
            EXPECT_TRUE(enginetest::ColorNear(pixel(x, 0), scaled(base, c.factor), 3)) << x;
            // Row 159 is the last of the background's 160 rows, where the fade has reached three
            // tenths; row 161 is already past its lower edge.
            EXPECT_TRUE(enginetest::ColorNear(pixel(x, 159), scaled(base, 0.3f * c.factor), 3)) << x;
            EXPECT_TRUE(enginetest::ColorNear(pixel(x, 161), kBlack)) << "nothing below the keyboard top edge";
        }
        engine::Sprite& bg = *layer.background();
        EXPECT_EQ(bg.anchorPoint(), (ui::Point{0.0f, 0.0f}));
        EXPECT_EQ(bg.position(), (ui::Point{0.0f, 160.0f}));
        EXPECT_EQ(bg.contentSize(), (ui::Size{512.0f, 160.0f}));
        EXPECT_EQ(bg.zOrder(), -1);
        // The background scrolls by moving its texture rectangle, whose origin runs below zero, so
        // the texture has to wrap.
        EXPECT_TRUE(bg.texture()->repeatsS());
        EXPECT_TRUE(bg.texture()->repeatsT());
    }
}

TEST_F(BackgroundTest, ItScrollsRightAtFiftyPointsASecondAndRepeatsEvery512) {
    // Two dark stripes half the width apart: one of them is always on screen.
    writeImage("noise.png", 512, 256, [](int x, int) { return x % 256 < 16 ? kBlack : kWhite; });
    PianoGameScene& layer = show();
    frame(0.1);
    const float o0 = layer.background()->textureRect().origin.x;
    const std::vector<Color4B> r0 = row(80);

    frames(10, 0.1);
    const float o1 = layer.background()->textureRect().origin.x;
    // Ten frames of 0.1 s make 50 points, and the origin falls as the picture moves right. If it
    // wraps on the way, say from -490 to -28, the plain difference is 462 and circular turns that
    // into -50.
    EXPECT_NEAR(circular(o1 - o0), -50.0f, 0.01f);
    EXPECT_GT(o1, -512.0f);
    EXPECT_LE(o1, 0.0f);
    const std::vector<Color4B> r1 = row(80);
    // The first 50 columns are left out because what they show now was off the screen before.
    for (int x = 50; x < 480; ++x) ASSERT_TRUE(enginetest::ColorNear(r1[x], r0[x - 50], 3)) << x;
    // No seam: lit everywhere but on the two stripes (the base colour has a channel above 192).
    for (int x = 0; x < 480; ++x) {
        // Finds the texture column under screen column x, then its place within the 256-point
        // stripe pattern. Adding 1024 keeps the value positive for fmod: with o1 = -55 and x = 0
        // it is 969, then 457, then 201, which is outside the stripe. The bounds below skip a
        // point or so at each stripe edge, where neighbouring columns may blend.
        const float inStripe = std::fmod(std::fmod(x + o1 + 1024.0f, 512.0f), 256.0f);
        const int lit = std::max({r1[x].r, r1[x].g, r1[x].b});
        if (inStripe > 1.0f && inStripe < 15.0f) {
            EXPECT_LT(lit, 30) << x;
        } else if (inStripe > 17.0f && inStripe < 255.0f) {
            EXPECT_GT(lit, 60) << x;
        }
    }

    // At 50 points a second this is 512 points, one full turn, so both the offset and the picture
    // must come back to where they were.
    frames(64, 0.16);  // 10.24 s
    EXPECT_NEAR(circular(layer.background()->textureRect().origin.x - o1), 0.0f, 0.01f);
    const std::vector<Color4B> r2 = row(80);
    for (int x = 0; x < 480; ++x) ASSERT_TRUE(enginetest::ColorNear(r2[x], r1[x], 3)) << x;
}

TEST_F(BackgroundTest, TheNextMelodysBackgroundCarriesOnFromTheOffsetLeft) {
    PianoGameScene& first = show();
    frames(11, 0.1);
    const float left = first.background()->textureRect().origin.x;
    PianoGameScene& second = show();
    // The new layer's rectangle is still at its start after show(). The next frame takes up the
    // offset the first layer left and moves it 5 points on: if that was -55, the origin becomes
    // -60. The offset therefore has to outlast the first layer.
    EXPECT_EQ(second.background()->textureRect().origin.x, 0.0f);
    frame(0.1);
    EXPECT_NEAR(circular(second.background()->textureRect().origin.x - (left - 5.0f)), 0.0f, 0.01f);
}

TEST_F(BackgroundTest, WithNoRoomAboveTheKeyboardThereIsNoBackground) {
    // This equals the screen's height, so no strip is left above the keyboard.
    background_base_position = 320.0f;
    PianoGameScene& layer = show();
    EXPECT_EQ(layer.background(), nullptr);
    // Runs the layer's timers with no background to scroll; the one child left is the rain.
    frames(5, 0.1);
    EXPECT_EQ(layer.children().size(), 1u);
}

TEST_F(BackgroundTest, TheRainKeepsAtMostFiveParticlesAndTakesANewBrightEndColourEachTenthOfASecond) {
    PianoGameScene& layer = show();
    engine::ParticleSystem& rain = *layer.rainEmitter();
    // The rain and the background share z order -1, so the child list decides that the rain comes
    // after the background.
    EXPECT_EQ(layer.children()[1].get(), &rain);
    EXPECT_EQ(rain.zOrder(), -1);
    EXPECT_EQ(rain.totalParticles(), 5);
    EXPECT_EQ(rain.speed(), 0.1f);
    EXPECT_EQ(rain.startSize(), 60.0f);
    EXPECT_EQ(rain.endSize(), 20.0f);
    EXPECT_EQ(rain.life(), 10.0f);
    // 30 points above the top edge of the 320-point screen.
    EXPECT_EQ(rain.position(), (ui::Point{240.0f, 350.0f}));
    int changes = 0, most = 0;
    Color4F previous = rain.endColor();
    for (int i = 0; i < 600; ++i) {
        frame();
        most = std::max(most, rain.particleCount());
        ASSERT_LE(rain.particleCount(), 5);
        const Color4F c = rain.endColor();
        if (!(c == previous)) ++changes;
        previous = c;
        ASSERT_TRUE(c.r > 192.0f / 255.0f || c.g > 192.0f / 255.0f || c.b > 192.0f / 255.0f);
    }
    // Shows that the limit is reached, where the check in the loop shows only that it is not
    // exceeded.
    EXPECT_EQ(most, 5);
    // 600 frames cover about ten seconds, hence about 100 new colours. A new colour equal to the
    // one before is not counted, which the tolerance also allows for.
    EXPECT_NEAR(changes, 100, 10);
}

TEST(RandomBrightColorTest, AColourNeedsOneChannelAboveBlightAndNoneReaches255) {
    // This test has no fixture, so it sets the global itself and puts it back to 0 at the end.
    BLIGHT = 192;
    struct Case {
        std::vector<std::uint32_t> draws;
        Color4F color;
    };
    // Each colour takes three draws modulo 255, and all three are drawn again if no channel
    // exceeds 192. So 192, 192, 192 is refused, 255 + 193 = 448 becomes 193, and 255, 255, 255
    // becomes black and is refused too.
    const Case cases[] = {
        {{192, 192, 192, 193, 0, 0}, {193 / 255.0f, 0, 0, 1}},
        {{0, 193, 0}, {0, 193 / 255.0f, 0, 1}},
        {{0, 0, 193}, {0, 0, 193 / 255.0f, 1}},
        {{255 + 193, 254, 0}, {193 / 255.0f, 254 / 255.0f, 0, 1}},
        {{255, 255, 255, 1, 2, 200}, {1 / 255.0f, 2 / 255.0f, 200 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        // at() throws if the function draws more numbers than the case lists, and the check of
        // next below catches it drawing fewer.
        const Color4F color = PianoGameScene::randomBrightColor([&] { return c.draws.at(next++); });
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(next, c.draws.size());
    }

    // The fixed seed gives the same thousand colours on every run.
    std::mt19937 seeded(7);
    for (int i = 0; i < 1000; ++i) {
        const Color4F color = PianoGameScene::randomBrightColor([&] { return std::uint32_t(seeded()); });
        EXPECT_TRUE(color.r > 192 / 255.0f || color.g > 192 / 255.0f || color.b > 192 / 255.0f);
        EXPECT_LE(std::max({color.r, color.g, color.b}), 254 / 255.0f);
        EXPECT_EQ(color.a, 1.0f);
    }
    BLIGHT = 0;
}

}  // namespace
