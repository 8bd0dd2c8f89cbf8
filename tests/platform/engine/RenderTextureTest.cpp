/*
 * Draws into off-screen targets and reads single pixels back. Reads of a target happen between
 * beginWithClear() and end(), while it is the one being drawn to. Row 0 of a target lies at y = 0,
 * whereas in the window y points up and row 0 is the top; the last test depends on how the two fit
 * together.
 */
#include "platform/engine/RenderTexture.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"

namespace {

using engine::Color4B;
using engine::Color4F;
using engine::RenderTexture;

class RenderTextureTest : public enginetest::EngineFixture {
protected:
    // The base colour, darkened from 1 along y = 0 to 0.3 along y = h.
    std::shared_ptr<RenderTexture> gradient(int w, int h, Color4F base) {
        auto target = RenderTexture::renderTextureWithWidthAndHeight(w, h);
        // The target is still open on return, so that callers can read its pixels; each of them
        // has to call end().
        target->beginWithClear(base);
        const float fw = float(w), fh = float(h);
        // Black with an alpha from 0 to 0.7 leaves 1 - 0.7 = 0.3 of the base at y = h. The corners
        // go in strip order, near pair and then far pair, so the two triangles share a diagonal.
        target->drawColorStrip({{0, 0}, {fw, 0}, {0, fh}, {fw, fh}},
                               {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0.7f}, {0, 0, 0, 0.7f}});
        return target;
    }
};

TEST_F(RenderTextureTest, AGradientQuadOverAColourDarkensFromTheFirstRowToTheLast) {
    auto target = gradient(512, 160, {0.8f, 0.4f, 1.0f, 1.0f});
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->texture()->pixelsWide(), 512);
    // Storage is larger than asked for: 160 rows take a texture 256 high, while contentSize()
    // keeps the requested size.
    EXPECT_EQ(target->texture()->pixelsHigh(), 256);
    EXPECT_EQ(target->texture()->contentSize(), (ui::Size{512.0f, 160.0f}));
    for (int x : {0, 255, 511}) {
        EXPECT_TRUE(enginetest::ColorNear(pixel(x, 0), {204, 102, 255, 255}));
        // 0.3 of (204, 102, 255) is about (61, 31, 77). The centre of the last row lies slightly
        // short of y = h, hence the wider tolerance. Row 80 is halfway, where 0.65 of the base
        // remains.
        EXPECT_TRUE(enginetest::ColorNear(pixel(x, 159), {61, 31, 77, 255}, 3));
    }
    EXPECT_TRUE(enginetest::ColorNear(pixel(100, 80), {133, 66, 166, 255}, 3));
    target->end();
}

TEST_F(RenderTextureTest, ANodeDrawnIntoItLandsAtItsPositionFromTheFirstRow) {
    writeSolidImage("noise.png", 16, 8, {128, 128, 128, 255});
    auto target = RenderTexture::renderTextureWithWidthAndHeight(64, 32);
    target->beginWithClear({1.0f, 0.5f, 1.0f, 1.0f});
    auto noise = engine::Sprite::spriteWithFile("noise.png");
    noise->setBlendFunc(engine::kBlendFuncMultiply);
    noise->setPosition({32.0f, 4.0f});  // rows 0..7, columns 24..39
    target->visit(*noise);
    // Multiplying by 128 / 255 halves the background: 255 becomes 128 and 128 becomes 64. The
    // first two reads are opposite corners of the sprite; the next two lie one row and one column
    // outside it.
    EXPECT_TRUE(enginetest::ColorNear(pixel(24, 0), {128, 64, 128, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(39, 7), {128, 64, 128, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(30, 8), {255, 128, 255, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(23, 0), {255, 128, 255, 255}));
    target->end();
}

TEST_F(RenderTextureTest, ASpriteOnItsTextureShowsItAsStoredAfterTheTargetIsGone) {
    std::shared_ptr<engine::Sprite> sprite;
    {
        auto target = gradient(512, 160, {0.8f, 0.4f, 1.0f, 1.0f});
        target->end();
        // The rectangle leaves out the unused rows from 160 to 255 of the texture.
        sprite = engine::Sprite::spriteWithTexture(target->texture(), ui::RectMake(0, 0, 512, 160));
    }
    sprite->setAnchorPoint({0.0f, 0.0f});
    sprite->setPosition({0.0f, 160.0f});  // the upper half of the window
    engine::Renderer renderer(sdl());
    renderer.pushTarget(nullptr, {480.0f, 320.0f}, true);
    sprite->visit(renderer, engine::AffineTransform::identity());
    EXPECT_TRUE(enginetest::ColorNear(pixel(10, 0), {204, 102, 255, 255}));  // top: undarkened
    EXPECT_TRUE(enginetest::ColorNear(pixel(10, 159), {61, 31, 77, 255}, 3));
    renderer.popTarget();
}

}  // namespace
