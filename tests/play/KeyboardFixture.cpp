/*
 * Puts the shared game state, clock and sound engine into a fixed launch condition, runs a
 * keyboard layer on an SDL software renderer, and reads back what it drew and sounded. SetUp opens
 * the default window; a test may call useWindow for another size, then showKeyboard, which fills
 * the layer that the lookups search. Touches pass through the director's dispatcher, while played
 * samples collect in the recorder until sounds turns them into notes.
 */
#include "KeyboardFixture.h"

#include <cmath>
#include <ostream>
#include <string>

#include "LaunchState.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/Clock.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Touch.h"
#include "play/GameControlLayer.h"
#include "play/KeyBoardSprite.h"
#include "state/GameState.h"

namespace keyboardtest {

using engine::Director;

std::ostream& operator<<(std::ostream& out, const Sound& s) {
    return out << "{note " << s.note << ", gain " << s.gain << "}";
}

void KeyboardFixture::SetUp() {
    playtest::UseLaunchState();
    sound::SoundEngine::setShared(recorder);
    ui::Clock::useManualTime(100.0);
    useWindow(480, 320);
}

// Scene objects go and the director ends before the renderer is destroyed, since SDL frees a
// renderer's textures with it.
void KeyboardFixture::TearDown() {
    layer.reset();
    scene.reset();
    Director::sharedDirector()->end();
    Director::sharedDirector()->setSDLRenderer(nullptr);
    ui::RunLoop::main().removeAll();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    ui::Clock::useSystemTime();
    sound::SoundEngine::setShared(nullptr);
    ResetSharedGameState();
}

void KeyboardFixture::useWindow(int width, int height) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    Director* director = Director::sharedDirector();
    director->setSDLRenderer(renderer_);
    director->reshape({static_cast<float>(width), static_cast<float>(height)});
    height_ = height;

    playtest::UseScreen(static_cast<float>(width), static_cast<float>(height));
}

GameControlLayer& KeyboardFixture::showKeyboard() {
    layer = engine::Node::node<GameControlLayer>();
    scene = engine::Node::node<engine::Scene>();
    scene->addChild(layer);
    Director* director = Director::sharedDirector();
    // A test may show a second keyboard: the scene already running is then replaced, and the frame
    // below makes the new one current.
    if (director->runningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    frame();
    return *layer;
}

void KeyboardFixture::frame(double seconds) {
    ui::Clock::advance(seconds);
    Director::sharedDirector()->drawScene();
}

std::shared_ptr<ui::Touch> KeyboardFixture::touchAt(ui::Point p) {
    // On a 320-high window the engine point y = 20 becomes 300 from the top. The serial starts at
    // 1 and grows with each call, so touches made in one test have distinct serials.
    return std::make_shared<ui::Touch>(++serial_, ui::Point{p.x, static_cast<float>(height_) - p.y},
                                       ui::Clock::now(), 1);
}

void KeyboardFixture::moveTo(ui::Touch& touch, ui::Point p) {
    touch.moveTo({p.x, static_cast<float>(height_) - p.y}, ui::Clock::now());
}

void KeyboardFixture::send(engine::TouchDispatcher::Phase phase,
                           std::initializer_list<std::shared_ptr<ui::Touch>> touches) {
    Director::sharedDirector()->touchDispatcher().dispatch(phase, ui::TouchSet(touches), nullptr);
}

void KeyboardFixture::tap(ui::Point p) {
    auto t = touchAt(p);
    send(engine::TouchDispatcher::Phase::Began, {t});
    send(engine::TouchDispatcher::Phase::Ended, {t});
}

engine::SpriteBatchNode* KeyboardFixture::batchHolding(int tag) const {
    for (const auto& child : layer->children()) {
        auto* batch = dynamic_cast<engine::SpriteBatchNode*>(child.get());
        // White and black keys sit in separate batches, so a tag picks its batch: 0 gives the
        // black one, 6 the white one.
        if (batch && batch->getChildByTag(tag)) return batch;
    }
    return nullptr;
}

KeyBoardSprite* KeyboardFixture::key(int tag) const {
    engine::SpriteBatchNode* batch = batchHolding(tag);
    return batch ? batch->getChildByTag<KeyBoardSprite>(tag).get() : nullptr;
}

KeyBoardSprite* KeyboardFixture::icon() const {
    for (const auto& child : layer->children()) {
        if (auto* icon = dynamic_cast<KeyBoardSprite*>(child.get())) return icon;
    }
    return nullptr;
}

engine::Sprite* KeyboardFixture::playBar() const {
    for (const auto& child : layer->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && !dynamic_cast<KeyBoardSprite*>(sprite)) return sprite;
    }
    return nullptr;
}

std::vector<Sound> KeyboardFixture::sounds() const {
    std::vector<Sound> out;
    for (const auto& play : recorder->plays) {
        const int sample = std::stoi(play.file);
        // stoi reads the number up to the dot of a name such as 44.caf. A pitch of about 1.189 is
        // 12 x log2 = 3 semitones, so the note is 44 + 1 + 3 = 48; rounding absorbs the float
        // error.
        const int shift = static_cast<int>(std::lround(12.0 * std::log2(play.pitch)));
        out.push_back({sample + 1 + shift, play.gain});
    }
    return out;
}

engine::Color4B KeyboardFixture::pixel(int x, int y) const {
    Uint8 px[4] = {};
    const SDL_Rect r{x, y, 1, 1};
    // RGBA32 stores bytes in the order r, g, b, a on either endianness, which is what the four
    // indexes rely on.
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2], px[3]};
}

}  // namespace keyboardtest
