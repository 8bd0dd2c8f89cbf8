/*
 * Loads small generated images, draws sprites made from them into the window and reads the pixels
 * back. The fixture keeps one renderer with the window as its target for the length of a test, and
 * its draw() visits a node and counts the draw calls that took. Points have y up while pixel rows
 * count down from the top of a window 320 high, so a point at y lies near row 320 - y. Textures
 * come from a shared cache, whose sharing and purging are checked as well.
 */
#include "platform/engine/Sprite.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureCache.h"

namespace {

using engine::Color4B;
using engine::Sprite;
using engine::SpriteBatchNode;
using engine::TextureCache;

// Adds nothing to Sprite; it exists so that the factory can be seen to return the class it was
// asked for.
class KeySprite : public Sprite {};

class SpriteTest : public enginetest::EngineFixture {
protected:
    // The base class goes first because sdl() is used right after it. The window is cleared to
    // black, so a pixel that no sprite touched reads (0, 0, 0).
    void SetUp() override {
        EngineFixture::SetUp();
        renderer.setSDLRenderer(sdl());
        renderer.pushTarget(nullptr, {480.0f, 320.0f}, true);
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
        SDL_RenderClear(sdl());
    }
    void TearDown() override {
        // Undoes the pushTarget() of SetUp while the SDL renderer still exists, before the base
        // class takes its part down.
        renderer.popTarget();
        EngineFixture::TearDown();
    }
    // Resets the counter first, so drawCalls() covers this one visit. The window is not cleared,
    // so what an earlier draw left stays visible.
    void draw(engine::Node& node) {
        renderer.resetDrawCalls();
        node.visit(renderer, engine::AffineTransform::identity());
    }
    engine::Renderer renderer;
};

TEST_F(SpriteTest, MadeFromAFileAsTheAskingClassWithTheImageSizeThroughTheCache) {
    writeSolidImage("white_key.png", 60, 160, {255, 255, 255, 255});
    auto key = Sprite::spriteWithFile<KeySprite>("white_key.png");
    ASSERT_NE(key, nullptr);
    static_assert(std::is_same_v<decltype(key), std::shared_ptr<KeySprite>>);
    // The scale must not leak into contentSize(), which stays at the 60 x 160 of the image.
    key->setScale(0.5f);
    EXPECT_EQ(key->contentSize(), (ui::Size{60.0f, 160.0f}));
    EXPECT_EQ(key->anchorPoint(), (ui::Point{0.5f, 0.5f}));
    auto other = Sprite::spriteWithFile("white_key.png");
    EXPECT_EQ(other->texture(), key->texture());
    // A missing file, a path that climbs out through "..", and a file that is no image all give
    // null, with no exception.
    EXPECT_EQ(Sprite::spriteWithFile("missing.png"), nullptr);
    EXPECT_EQ(Sprite::spriteWithFile("../white_key.png"), nullptr);
    writeGarbage("broken.png");
    EXPECT_EQ(Sprite::spriteWithFile("broken.png"), nullptr);

    // Purged only once nothing holds it.
    TextureCache::sharedTextureCache().removeUnusedTextures();
    EXPECT_NE(TextureCache::sharedTextureCache().textureForKey("white_key.png"), nullptr);
    key.reset();
    other.reset();
    engine::Director::sharedDirector()->purgeCachedData();
    EXPECT_EQ(TextureCache::sharedTextureCache().textureForKey("white_key.png"), nullptr);
}

TEST_F(SpriteTest, ImagesWithAlphaTakeTheDefaultPixelFormat) {
    writeSolidImage("alpha.png", 4, 4, {255, 0, 0, 128});
    // A surface without an alpha channel, made by hand as the counterpart: the default alpha
    // format must not affect it, and its texture stays RGB888.
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    auto alpha = TextureCache::sharedTextureCache().addImage("alpha.png");
    auto plain = engine::Texture2D::textureWithSurface(sdl(), opaque);
    SDL_FreeSurface(opaque);
    // The default is shared by the whole process. It is put back before the first ASSERT, which
    // could leave the test early and pass the changed format on to later tests.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->pixelFormat(), engine::PixelFormat::RGBA4444);
    Uint32 format = 0;
    SDL_QueryTexture(alpha->sdlTexture(), &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGBA4444);
    EXPECT_EQ(plain->pixelFormat(), engine::PixelFormat::RGB888);
    // The default has changed back by now, yet the same RGBA4444 texture is returned: the format
    // is settled on loading.
    EXPECT_EQ(TextureCache::sharedTextureCache().addImage("alpha.png"), alpha);  // loaded once
}

TEST_F(SpriteTest, DrawsTintedAtItsPlaceWithYUp) {
    writeSolidImage("key.png", 10, 20, {255, 255, 255, 255});
    auto key = Sprite::spriteWithFile("key.png");
    key->setPosition({100.0f, 50.0f});  // centre; covers x 95..105, y 40..60 (rows 260..280)
    // A tint multiplies the image, so on white it shows as the colour itself. The reads below take
    // a corner pixel inside the sprite, then the first column and the first row outside it.
    key->setColor({255, 0, 128});
    draw(*key);
    EXPECT_TRUE(enginetest::ColorNear(pixel(100, 270), {255, 0, 128, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(95, 279), {255, 0, 128, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(94, 270), {0, 0, 0, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(100, 259), {0, 0, 0, 255}));
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(SpriteTest, AMultiplyBlendMultipliesTheDestination) {
    writeSolidImage("noise.png", 8, 8, {128, 255, 64, 255});
    // Needs a background other than black, as black stays black under any multiply. Each channel
    // is source * destination / 255: 128 * 200 / 255 is 100, 255 * 100 / 255 is 100 and 64 * 255 /
    // 255 is 64.
    SDL_SetRenderDrawColor(sdl(), 200, 100, 255, 255);
    SDL_RenderClear(sdl());
    auto noise = Sprite::spriteWithFile("noise.png");
    noise->setBlendFunc(engine::kBlendFuncMultiply);
    noise->setPosition({20.0f, 20.0f});
    draw(*noise);
    EXPECT_TRUE(enginetest::ColorNear(pixel(20, 300), {100, 100, 64, 255}));
    // The sprite covers x 16 to 24, so this pixel must keep the background colour.
    EXPECT_TRUE(enginetest::ColorNear(pixel(40, 300), {200, 100, 255, 255}));
}

TEST_F(SpriteTest, ARepeatingTextureWrapsAcrossItsEdges) {
    // Eight columns of distinct red values, drawn 1:1 from (0, 0).
    writeImage("stripes.png", 8, 2, [](int x, int) { return Color4B{Uint8(x * 30), 0, 0, 255}; });
    auto stripes = Sprite::spriteWithFile("stripes.png");
    // Nearest filtering keeps neighbouring columns from mixing, so each one can be told by its
    // exact red value.
    stripes->texture()->setTexParameters({engine::TextureFilter::Nearest, engine::TextureFilter::Nearest,
                                          engine::TextureWrap::Repeat, engine::TextureWrap::Repeat});
    stripes->setAnchorPoint({0.0f, 0.0f});
    // Starting three columns left of the image, screen column x shows image column (x - 3) modulo
    // 8: column 0 shows 5, column 3 shows 0.
    stripes->setTextureRect(ui::RectMake(-3.0f, 0.0f, 8.0f, 2.0f));
    draw(*stripes);
    const int expected[] = {5, 6, 7, 0, 1, 2, 3, 4};
    for (int x = 0; x < 8; ++x) {
        EXPECT_TRUE(enginetest::ColorNear(pixel(x, 319), {Uint8(expected[x] * 30), 0, 0, 255})) << "column " << x;
    }
    // Past a whole turn it shows the same picture.
    stripes->setTextureRect(ui::RectMake(-19.0f, 0.0f, 8.0f, 2.0f));
    draw(*stripes);
    for (int x = 0; x < 8; ++x) {
        EXPECT_TRUE(enginetest::ColorNear(pixel(x, 318), {Uint8(expected[x] * 30), 0, 0, 255})) << "column " << x;
    }
    // Wrapping cuts the picture into pieces, but they still go out in a single call.
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(SpriteTest, ABatchDrawsItsSpritesInOneCallAndRefusesForeignOrMissingOnes) {
    writeSolidImage("white_key.png", 10, 10, {255, 255, 255, 255});
    writeSolidImage("black_up.png", 10, 10, {0, 0, 0, 255});
    auto batch = SpriteBatchNode::batchNodeWithFile("white_key.png");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(SpriteBatchNode::batchNodeWithFile("missing.png"), nullptr);
    // Three kinds of child are refused: a sprite on another texture, a null pointer and a node
    // that is no sprite. The count of 8 further down shows that none of them was kept.
    EXPECT_FALSE(batch->addChild(Sprite::spriteWithFile("black_up.png"), 97, 1));
    EXPECT_FALSE(batch->addChild(nullptr, 97, 2));
    EXPECT_FALSE(batch->addChild(engine::Node::node(), 97, 3));
    for (int tag = 6; tag < 14; ++tag) {
        auto key = Sprite::spriteWithFile("white_key.png");
        // Places the keys 20 apart from x = 10, so tag 7 stands at 30, tag 8 at 50 and the last,
        // tag 13, at 150.
        key->setPosition({10.0f + 20.0f * float(tag - 6), 10.0f});
        EXPECT_TRUE(batch->addChild(key, 97, tag));
    }
    EXPECT_EQ(batch->children().size(), 8u);
    batch->getChildByTag(7)->setVisible(false);
    batch->getChildByTag(8)->setPosition({-50.0f, 10.0f});
    draw(*batch);
    EXPECT_EQ(renderer.drawCalls(), 1);
    EXPECT_TRUE(enginetest::ColorNear(pixel(10, 310), {255, 255, 255, 255}));
    EXPECT_TRUE(enginetest::ColorNear(pixel(30, 310), {0, 0, 0, 255}));  // hidden
    EXPECT_TRUE(enginetest::ColorNear(pixel(50, 310), {0, 0, 0, 255}));  // moved off
    EXPECT_TRUE(enginetest::ColorNear(pixel(150, 310), {255, 255, 255, 255}));

    // Nothing visible on the target: no draw call at all.
    for (const auto& child : batch->children()) child->setPosition({1000.0f, 1000.0f});
    draw(*batch);
    EXPECT_EQ(renderer.drawCalls(), 0);
}

}  // namespace
