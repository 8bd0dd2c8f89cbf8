// The keyboard layer's layout: keys, play bar, pause icon, and what it publishes.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "KeyboardFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/engine/TextureCache.h"
#include "platform/foundation/Log.h"
#include "play/GameControlLayer.h"
#include "play/KeyBoardSprite.h"
#include "state/GameState.h"
#include "tests/support/TemporaryBundle.h"

namespace keyboardtest {
namespace {

class KeyboardLayoutTest : public KeyboardFixture {
protected:
    // A bundle with the shipped images, some of them replaced or left out.
    void useBundleWithout(std::initializer_list<std::string> missing) {
        // Freeing the old bundle first keeps two from existing at once; a plain assignment would
        // build the new one before running the old one's destructor.
        bundle.reset();
        bundle = std::make_unique<testing_support::TemporaryBundle>("keyboard");
        for (const char* name : {"white_key.png", "black_up.png", "play_bar.png", "sz.png"}) {
            if (std::find(missing.begin(), missing.end(), name) == missing.end()) bundle->copyFromOriginal(name);
        }
    }
    // Fills the gap useBundleWithout leaves: call it after that, with the same name, to give the
    // layer an opaque white image of w x h pixels.
    void writeImage(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, (bundle->root() / name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    void TearDown() override {
        // The layer, scene and director are done with before the bundle holding their images goes.
        KeyboardFixture::TearDown();
        bundle.reset();
    }
    // x and y are the key's centre; width and height are the size drawn, content size times scale.
    struct KeyPlace {
        int tag;
        float x, y, width, height;
    };
    void expectKeys(std::initializer_list<KeyPlace> places) const {
        for (const KeyPlace& p : places) {
            const KeyBoardSprite* k = key(p.tag);
            ASSERT_NE(k, nullptr) << "tag " << p.tag;
            EXPECT_FLOAT_EQ(k->position().x, p.x) << "tag " << p.tag;
            EXPECT_FLOAT_EQ(k->position().y, p.y) << "tag " << p.tag;
            EXPECT_FLOAT_EQ(k->contentSize().width * k->scaleX(), p.width) << "tag " << p.tag;
            EXPECT_FLOAT_EQ(k->contentSize().height * k->scaleY(), p.height) << "tag " << p.tag;
            EXPECT_EQ(k->anchorPoint(), (ui::Point{0.5f, 0.5f})) << "tag " << p.tag;
        }
    }
    std::unique_ptr<testing_support::TemporaryBundle> bundle;
};

}  // namespace

TEST_F(KeyboardLayoutTest, ShippedImagesOnA480By320Window) {
    showKeyboard();
    // The unit is 480 / 16 = 30: white keys stand at its odd multiples, 60 apart, black ones at 2,
    // 4, 8, 10, 12 and 16 units. A black key's top is 105 + 110 / 2 = 160, level with the white
    // keys; the last is centred on the right edge, so half of it shows.
    expectKeys({{6, 30, 80, 60, 160}, {7, 90, 80, 60, 160}, {8, 150, 80, 60, 160}, {9, 210, 80, 60, 160},
                {10, 270, 80, 60, 160}, {11, 330, 80, 60, 160}, {12, 390, 80, 60, 160}, {13, 450, 80, 60, 160},
                {0, 60, 105, 36, 110}, {1, 120, 105, 36, 110}, {2, 240, 105, 36, 110}, {3, 300, 105, 36, 110},
                {4, 360, 105, 36, 110}, {5, 480, 105, 36, 110}});
    EXPECT_EQ(key(0)->scaleY(), 1.1f);
    for (int tag = 0; tag < 14; ++tag) EXPECT_EQ(key(tag)->zOrder(), tag < 6 ? 98 : 97) << tag;

    EXPECT_EQ(background_base_position, 160.0f);
    EXPECT_EQ(note_base_position, 170.0f);

    // Children by drawing order: the icon, the bar, the white keys, the black keys over them.
    const auto& children = layer->children();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].get(), icon());
    EXPECT_EQ(children[0]->zOrder(), 0);
    EXPECT_EQ(children[1].get(), playBar());
    EXPECT_EQ(children[1]->zOrder(), 70);
    EXPECT_EQ(children[2].get(), batchHolding(6));
    EXPECT_EQ(children[2]->zOrder(), 80);
    EXPECT_EQ(children[3].get(), batchHolding(0));
    EXPECT_EQ(children[3]->zOrder(), 80);
    EXPECT_EQ(batchHolding(6)->children().size(), 8u);
    EXPECT_EQ(batchHolding(0)->children().size(), 6u);

    const engine::Sprite* bar = playBar();
    EXPECT_EQ(bar->position(), (ui::Point{0, 160}));
    EXPECT_EQ(bar->anchorPoint(), (ui::Point{0, 0}));
    EXPECT_EQ(bar->contentSize().width * bar->scaleX(), 480.0f);
    EXPECT_FLOAT_EQ(bar->contentSize().height * bar->scaleY(), 16.0f);
    EXPECT_EQ(bar->color(), (engine::Color3B{0, 0, 0}));

    EXPECT_EQ(icon()->position(), (ui::Point{5, 315}));
    EXPECT_EQ(icon()->anchorPoint(), (ui::Point{0, 1}));
}

TEST_F(KeyboardLayoutTest, AWindowWidthNoMultipleOfSixteen) {
    useWindow(568, 320);
    showKeyboard();
    for (int i = 0; i < 8; ++i) {
        const KeyBoardSprite* k = key(6 + i);
        // 568 / 16 = 35.5 is cut to 35, so centres are odd multiples of 35, while widths are 568 /
        // 8 = 71. Neighbours therefore overlap by one point, and the last white key ends at 560.5,
        // short of the window's edge.
        const float centres[] = {35, 105, 175, 245, 315, 385, 455, 525};
        EXPECT_EQ(k->position().x, centres[i]) << i;
        EXPECT_FLOAT_EQ(k->contentSize().width * k->scaleX(), 71.0f) << i;
    }
    EXPECT_EQ(key(5)->position().x, 560.0f);
    EXPECT_EQ(background_base_position, 160.0f);
    EXPECT_EQ(note_base_position, 170.0f);
}

TEST_F(KeyboardLayoutTest, AWhiteKeyImageOfOtherProportionsIsScaledUnevenly) {
    useBundleWithout({"white_key.png"});
    writeImage("white_key.png", 64, 200);
    showKeyboard();
    const KeyBoardSprite* c = key(6);
    EXPECT_EQ(c->scaleX(), 0.9375f);
    EXPECT_EQ(c->scaleY(), 0.8f);
    EXPECT_EQ(c->position(), (ui::Point{30, 80}));
    EXPECT_FLOAT_EQ(c->contentSize().width * c->scaleX(), 60.0f);
    EXPECT_FLOAT_EQ(c->contentSize().height * c->scaleY(), 160.0f);
    EXPECT_EQ(key(0)->scaleX(), 0.9375f);
    // Black keys take the white key's scales, with the height a further 1.1: 88 points, centred at
    // 160 - 44 = 116. The product is formed in double and then narrowed, as the exact comparison
    // needs.
    EXPECT_EQ(key(0)->scaleY(), static_cast<float>(0.8f * 1.1));
    EXPECT_FLOAT_EQ(key(0)->position().y, 160.0f - 100.0f * static_cast<float>(0.8f * 1.1) / 2);
    EXPECT_EQ(background_base_position, 160.0f);

    // Each key answers over its area as drawn.
    const struct {
        ui::Point at;
        int key;
    } hits[] = {{{0, 0}, 0}, {{40, 159.9f}, 0}, {{40, 160}, -1}, {{59.9f, 10}, 0}, {{60, 10}, 2}, {{479.9f, 10}, 12}};
    // Left and lower edges belong to a key, right and upper ones do not: x = 59.9 is C and 60 is
    // D, y = 160 is none. Results count semitones from the low C, hence 2 for the second white key
    // and 12 for the eighth.
    for (const auto& h : hits) {
        auto t = touchAt(h.at);
        EXPECT_EQ(layer->returnTagFromTouches(batchHolding(0), batchHolding(6), t.get()), h.key) << h.at.x << ", " << h.at.y;
    }
}

TEST_F(KeyboardLayoutTest, TheHitLineFollowsTheBarImagesOwnHeight) {
    useBundleWithout({"play_bar.png"});
    writeImage("play_bar.png", 300, 30);
    showKeyboard();
    EXPECT_EQ(background_base_position, 160.0f);
    // The line lies half the unscaled image height above the keys: 160 + 30 / 2 = 175, whereas the
    // bar is drawn 30 x 0.8 = 24 high. Width 300 is kept, not stretched to the window.
    EXPECT_EQ(note_base_position, 175.0f);
    EXPECT_FLOAT_EQ(playBar()->contentSize().height * playBar()->scaleY(), 24.0f);
    EXPECT_EQ(playBar()->contentSize().width * playBar()->scaleX(), 300.0f);
}

TEST_F(KeyboardLayoutTest, AMissingImageIsLoggedAndLeftOutAndTheRestStillWorks) {
    struct Case {
        const char* missing;
        int whiteKeys, blackKeys;
        bool bar, icon;
    };
    for (const Case& c : {Case{"white_key.png", 0, 6, true, true}, Case{"black_up.png", 8, 0, true, true},
                          Case{"play_bar.png", 8, 6, false, true}, Case{"sz.png", 8, 6, true, false}}) {
        SCOPED_TRACE(c.missing);
        // Textures cached by an earlier round would stand in for the image left out, and nothing
        // would be logged.
        engine::TextureCache::sharedTextureCache().removeAllTextures();
        useBundleWithout({c.missing});
        foundation::LogCapture log;
        showKeyboard();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.missing), std::string::npos) << log.lines()[0];

        int white = 0, black = 0;
        // The conditional yields a reference to one of the two counters, which += then raises by 0
        // or 1.
        for (int tag = 0; tag < 14; ++tag) (tag < 6 ? black : white) += key(tag) != nullptr;
        EXPECT_EQ(white, c.whiteKeys);
        EXPECT_EQ(black, c.blackKeys);
        EXPECT_EQ(playBar() != nullptr, c.bar);
        EXPECT_EQ(icon() != nullptr, c.icon);
        EXPECT_EQ(background_base_position, 160.0f);
        EXPECT_EQ(note_base_position, 170.0f);
        if (c.blackKeys) {
            EXPECT_FLOAT_EQ(key(0)->position().y, 105.0f);
        }

        // The keys that are there still sound; without an icon, a touch ending at its place
        // does nothing.
        NUN = 5;
        recorder->plays.clear();
        tap({55, 140});  // C sharp, over C
        tap({90, 20});   // D
        // With NUN at 5 the C key is note 12 x 5 = 60. The point (55, 140) lies in both C, x 0 to
        // 60, and C sharp, x 42 to 78: the black key wins while it exists, otherwise C sounds.
        std::vector<Sound> expected;
        if (c.blackKeys) {
            expected.push_back({61, 0.0f});
        } else {
            expected.push_back({60, 0.0f});
        }
        if (c.whiteKeys) expected.push_back({62, 0.0f});
        EXPECT_EQ(sounds(), expected);
        if (!c.icon) {
            tap({5, 315});
            // A scene change would take effect with the next frame, so one is drawn before
            // looking.
            frame();
            EXPECT_EQ(engine::Director::sharedDirector()->runningScene(), scene);
            EXPECT_FALSE(engine::Director::sharedDirector()->isPaused());
        }
        // Ending the director lets the next round start afresh with runWithScene.
        engine::Director::sharedDirector()->end();
    }
}

}  // namespace keyboardtest
