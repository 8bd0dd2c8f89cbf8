/*
 * Checks EngineView as the link between a ui window and the director: the view gives the director
 * its size, shows its frames and passes touches to the layers. The window tests launch
 * EngineDelegate through the driver, step the application and read the pixels back. Layers count y
 * up from the bottom and the window counts it down from the top, so in a window 480 high a node at
 * y 80 appears at row 400.
 */
#include "platform/engine/EngineView.h"

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/ui/ApplicationDelegate.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestDriver.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

namespace {

using engine::Director;
using engine::EngineView;

class KeyLayer : public engine::Layer {
public:
    // Draws one red key of 40 x 20, stretched to 80 x 20 around (100, 80). The texture needs the
    // director's renderer, so the director must have its view before such a layer is made.
    bool init() override {
        setIsTouchEnabled(true);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        key = engine::Sprite::spriteWithTexture(
            engine::Texture2D::textureWithSurface(Director::sharedDirector()->sdlRenderer(), s),
            ui::RectMake(0, 0, 40, 20));
        SDL_FreeSurface(s);
        key->setPosition({100.0f, 80.0f});
        key->setScaleX(2.0f);
        addChild(key);
        return true;
    }
    void touchesBegan(const ui::TouchSet& touches, const ui::Event*) override {
        // Gives the touch relative to the key's anchor in the key's own units, so the key's
        // position and scale are both undone.
        for (const auto& t : touches.allObjects()) began.push_back(key->convertTouchToNodeSpaceAR(t.get()));
    }
    std::shared_ptr<engine::Sprite> key;
    std::vector<ui::Point> began;
};

class EngineDelegate : public ui::ApplicationDelegate {
public:
    void applicationDidFinishLaunching(ui::Application*) override {
        window = ui::Window::windowWithFrame(ui::Screen::mainScreen().bounds());
        view = EngineView::viewWithFrame(window->bounds(), engine::ColorFormat::RGB565, 0);
        Director* director = Director::sharedDirector();
        // Comes before the layer is made, whose sprite takes its renderer from the director.
        director->setOpenGLView(view);
        view->setMultipleTouchEnabled(true);
        director->setAnimationInterval(1.0 / 60.0);
        director->setDisplayFPS(true);
        window->addSubview(view);
        window->makeKeyAndVisible();
        auto scene = engine::Node::node<engine::Scene>();
        layer = engine::Node::node<KeyLayer>();
        scene->addChild(layer);
        director->runWithScene(scene);
    }
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<EngineView> view;
    std::shared_ptr<KeyLayer> layer;
};

class EngineViewTest : public ::testing::Test {
protected:
    // Runs before the driver member is destroyed, so the director lets go of its scene first.
    void TearDown() override { Director::sharedDirector()->end(); }
    ui::TestDriver driver;
};

TEST_F(EngineViewTest, TheDirectorTakesItsSizeFromTheViewThenAndAtEachLayout) {
    auto view = EngineView::viewWithFrame(ui::RectMake(0, 0, 320, 480));
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(view->sdlRenderer(), &info), 0);
    bool has565 = false;
    // The expected format depends on the renderer: 565 where it is listed among the texture
    // formats, otherwise RGBA8888.
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) has565 |= info.texture_formats[i] == SDL_PIXELFORMAT_RGB565;
    EXPECT_EQ(view->pixelFormat(), has565 ? engine::ColorFormat::RGB565 : engine::ColorFormat::RGBA8888);

    Director* director = Director::sharedDirector();
    director->setOpenGLView(view);
    EXPECT_EQ(director->winSize(), (ui::Size{320.0f, 480.0f}));
    view->setFrame(ui::RectMake(0, 0, 480, 320));
    EXPECT_EQ(director->winSize(), (ui::Size{320.0f, 480.0f}));  // until laid out
    // A new frame alone leaves the director's size as it was; the layout passes it on.
    view->layoutIfNeeded();
    EXPECT_EQ(director->winSize(), (ui::Size{480.0f, 320.0f}));
    EXPECT_EQ(director->winSizeInPixels(), (ui::Size{480.0f, 320.0f}));
    // The y axis is turned over within the new height: 320 - 20 = 300.
    EXPECT_EQ(director->convertToGL({10.0f, 20.0f}), (ui::Point{10.0f, 300.0f}));
}

TEST_F(EngineViewTest, TheViewShowsTheDirectorsFramesAndHandsItsTouchesToTheLayers) {
    auto app = std::make_shared<EngineDelegate>();
    driver.launch(app);
    for (int i = 0; i < 40; ++i) driver.step();
    ui::Frame shown = driver.readFrame();
    // The key covers x 60..140 and y 70..90 up from the bottom: rows 390..410 of 480.
    EXPECT_EQ(shown.at(100, 400).r, 255);
    EXPECT_EQ(shown.at(100, 400).g, 0);
    // Ten rows above the key's top edge at 390, so still background.
    EXPECT_EQ(shown.at(100, 380).r, 0);
    // The frame-rate counter in the lower-left corner.
    bool counter = false;
    for (int y = 464; y < 478; ++y) {
        // The key has no green at all, so a bright green value can only come from the white
        // digits.
        for (int x = 2; x < 40; ++x) counter |= shown.at(x, y).g >= 250;
    }
    EXPECT_TRUE(counter);

    driver.fingerDown(1, {100.0f, 400.0f});
    driver.fingerDown(2, {130.0f, 395.0f});
    driver.step();
    ASSERT_EQ(app->layer->began.size(), 2u);
    EXPECT_NEAR(app->layer->began[0].x, 0.0f, 0.5f);
    EXPECT_NEAR(app->layer->began[0].y, 0.0f, 0.5f);
    EXPECT_NEAR(app->layer->began[1].x, 15.0f, 0.5f);  // 30 points right at scale 2
    // Row 395 is 85 up from the bottom, 5 above the key's centre. The key is not scaled in y, so
    // the 5 stays.
    EXPECT_NEAR(app->layer->began[1].y, 5.0f, 0.5f);
}

TEST_F(EngineViewTest, EachNewFrameIsShown) {
    auto app = std::make_shared<EngineDelegate>();
    driver.launch(app);
    driver.step();
    EXPECT_EQ(driver.readFrame().at(100, 400).r, 255);
    app->layer->key->setPosition({100.0f, 40.0f});  // rows 430..450
    driver.step();
    const ui::Frame moved = driver.readFrame();
    // The old place must be dark again: the new frame replaces the last one and is not drawn over
    // it.
    EXPECT_EQ(moved.at(100, 400).r, 0);
    EXPECT_EQ(moved.at(100, 440).r, 255);
}

// At a whole window scale each point of the frame becomes a block of pixels: the key's left edge
// (x 60) stays sharp, as drawn, with nothing blended across it.
TEST_F(EngineViewTest, AtAWholeScaleTheFrameIsShownInBlocksOfPixels) {
    auto app = std::make_shared<EngineDelegate>();
    driver.launch(app);
    ui::Screen::setPreferredScale(2);
    for (int i = 0; i < 3; ++i) driver.step();
    driver.readFrame();
    SDL_Renderer* renderer = ui::Screen::mainScreen().renderer();
    ASSERT_EQ(SDL_RenderGetIntegerScale(renderer), SDL_TRUE);
    // Window pixels 118..121 of row 800 (key rows 390..410 at scale 2).
    Uint32 pixels[4] = {};
    const SDL_Rect row{118, 800, 4, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &row, SDL_PIXELFORMAT_ARGB8888, pixels, sizeof pixels), 0);
    // Point 60 starts at window pixel 120, so 118 and 119 are black and 120 and 121 full red.
    // Blending would leave a darker red at the edge. The mask drops the alpha.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pixels[i] & 0xffffff, i < 2 ? 0x000000u : 0xff0000u) << "pixel " << 118 + i;
    // The scale belongs to the shared screen and would carry over into later tests.
    ui::Screen::setPreferredScale(1);
}

}  // namespace
