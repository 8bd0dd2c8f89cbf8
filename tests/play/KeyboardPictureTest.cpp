// The keyboard layer drawn at 480 x 320 over a mid-grey backdrop and read back.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "KeyboardFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "play/GameControlLayer.h"
#include "state/GameState.h"

namespace keyboardtest {
namespace {

class KeyboardPictureTest : public KeyboardFixture {
protected:
    // A grey sprite under the layer, so that the black bar shows.
    void addBackdrop() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
        auto texture = engine::Texture2D::textureWithSurface(engine::Director::sharedDirector()->sdlRenderer(), s);
        SDL_FreeSurface(s);
        auto backdrop = engine::Sprite::spriteWithTexture(texture, ui::RectMake(0, 0, 480, 320));
        backdrop->setAnchorPoint({0, 0});
        scene->addChild(backdrop, -1);
    }
    static int brightness(engine::Color4B c) { return (c.r + c.g + c.b) / 3; }
};

TEST_F(KeyboardPictureTest, WhiteKeysAcrossTheLowerHalfBlackKeysOverThemAndTheBarAbove) {
    showKeyboard();
    addBackdrop();
    frame();

    // Rows from the top: the bar covers 144 to 159, the keys 160 to 319.
    for (int x : {10, 30, 100, 200, 300, 400, 470}) {
        EXPECT_LT(brightness(pixel(x, 140)), 140) << x;  // backdrop above the bar
        EXPECT_GT(brightness(pixel(x, 140)), 110) << x;
        for (int y : {145, 152, 159}) EXPECT_LT(brightness(pixel(x, y)), 10) << x << ", " << y;
    }
    // White keys in the middle of each key, below the black keys' reach.
    for (int centre : {30, 90, 150, 210, 270, 330, 390, 450}) {
        for (int y : {200, 280, 300}) EXPECT_GT(brightness(pixel(centre, y)), 225) << centre << ", " << y;
    }
    // Black keys from the top edge down to 110 below it (row 270), over the white keys.
    for (int centre : {60, 120, 240, 300, 360}) {
        for (int y : {170, 215, 265}) EXPECT_LT(brightness(pixel(centre, y)), 110) << centre << ", " << y;
        EXPECT_GT(brightness(pixel(centre + 20, 215)), 225) << centre;  // beside it, white
    }
    EXPECT_LT(brightness(pixel(470, 215)), 110);  // the left half of the upper C sharp
    // A darker border between neighbouring white keys, below the black keys.
    EXPECT_LT(brightness(pixel(179, 300)), brightness(pixel(175, 300)) - 60);
    if (HasFailure()) IMG_SavePNG(surface(), "keyboard_layer.png");
}

TEST_F(KeyboardPictureTest, APressedKeyShowsTheKeyDownColourAndFadesBackToWhite) {
    showKeyboard();
    NUN = 5;
    keyBoard_down_color = {1.0f, 0.0f, 0.0f, 1.0f};
    tap({90, 20});  // D
    frame();
    const engine::Color4B pressed = pixel(90, 280);
    EXPECT_GT(pressed.r, 150);
    EXPECT_LT(pressed.g, 40);
    EXPECT_LT(pressed.b, 40);
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_GT(brightness(pixel(90, 280)), 225);
    EXPECT_NEAR(pixel(90, 280).g, pixel(150, 280).g, 2);
}

}  // namespace
}  // namespace keyboardtest
