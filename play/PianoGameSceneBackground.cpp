// The play layer's background and rain.

#include <cmath>
#include <cstdlib>

#include "play/PianoGameScene.h"
#include "platform/engine/BlendFunc.h"
#include "platform/engine/ParticleRain.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "state/GameState.h"

namespace {

constexpr float kBackgroundWidth = 512.0f;
// At updateColor's interval of 0.1 s this moves the picture 5 points a tick.
constexpr float kScrollSpeed = 50.0f;

// The darkening over the base colour: none along y = 0, 0.7 along y = h.
void drawGradient(engine::RenderTexture& target, float w, float h) {
    // The corners go in strip order, so the two triangles share the middle pair. The colours
    // follow the same order, and a change to one list must be matched in the other.
    target.drawColorStrip({{0.0f, 0.0f}, {w, 0.0f}, {0.0f, h}, {w, h}},
                          {{0.0f, 0.0f, 0.0f, 0.0f},
                           {0.0f, 0.0f, 0.0f, 0.0f},
                           {0.0f, 0.0f, 0.0f, 0.7f},
                           {0.0f, 0.0f, 0.0f, 0.7f}});
}

void multiplyNoise(engine::RenderTexture& target, float w, float h) {
    auto noise = engine::Sprite::spriteWithFile("noise.png");
    // Without the image the background keeps its plain gradient.
    if (!noise) return;
    noise->setBlendFunc(engine::kBlendFuncMultiply);
    noise->setPosition({w / 2.0f, h / 2.0f});
    target.visit(*noise);
}

}  // namespace

engine::Color4F PianoGameScene::randomBrightColor() { return randomBrightColor([] { return arc4random(); }); }

engine::Color4F PianoGameScene::randomBrightColor(const std::function<std::uint32_t()>& random) {
    // Draws again until one channel is strictly above BLIGHT. A draw is 0 to 254, so BLIGHT must
    // stay below 254 or the loop never ends. With BLIGHT at 100, 40, 90, 120 is accepted and 40,
    // 90, 100 is drawn again.
    for (;;) {
        const float blight = static_cast<float>(BLIGHT);
        const float red = static_cast<float>(random() % 255);
        const float green = static_cast<float>(random() % 255);
        const float blue = static_cast<float>(random() % 255);
        if (red > blight || blue > blight || green > blight) {
            return {red / 255.0f, green / 255.0f, blue / 255.0f, 255.0f / 255.0f};
        }
    }
}

std::shared_ptr<engine::Sprite> PianoGameScene::spriteWithColor(engine::Color4F base, engine::Color4F, float w,
                                                                float h, int) {
    auto target = engine::RenderTexture::renderTextureWithWidthAndHeight(static_cast<int>(w), static_cast<int>(h));
    if (!target) return nullptr;
    // Both drawing steps must stay between begin and end, and the noise comes second because it
    // multiplies what is already there.
    target->beginWithClear(base);
    drawGradient(*target, w, h);
    multiplyNoise(*target, w, h);
    target->end();
    return engine::Sprite::spriteWithTexture(target->texture(), ui::RectMake(0.0f, 0.0f, w, h));
}

void PianoGameScene::genBackground() {
    // The field is a plain pointer to a child, so it is cleared with the removal; if no new sprite
    // can be made, updateColor then finds null.
    if (_background) {
        _background->removeFromParentAndCleanup(true);
        _background = nullptr;
    }
    const engine::Color4F base = randomBrightColor();
    keyBoard_down_color = base;
    const engine::Color4F color2 = randomBrightColor();
    const float h = screen_height - background_base_position;
    auto sprite = spriteWithColor(base, color2, kBackgroundWidth, h, 1);
    if (!sprite) return;
    sprite->setAnchorPoint({0.0f, 0.0f});
    sprite->setPosition({0.0f, background_base_position});
    // Repeat is what lets updateColor move the texture rectangle past the image's edge and still
    // fill the sprite.
    sprite->texture()->setTexParameters({engine::TextureFilter::Linear, engine::TextureFilter::Linear,
                                         engine::TextureWrap::Repeat, engine::TextureWrap::Repeat});
    _background = sprite.get();
    addChild(std::move(sprite), -1);
}

void PianoGameScene::runEffect() {
    auto emitter = engine::ParticleRain::node();
    emitter->setEndColor(randomBrightColor());
    emitter->setTotalParticles(5);
    emitter->setSpeed(0.1f);
    emitter->setStartSize(60.0f);
    emitter->setEndSize(20.0f);
    emitter->setLife(10.0f);
    emitter->setPosition({240.0f, 350.0f});
    // Kept before the move empties emitter. updateColor uses rain unchecked, so this must run
    // before the first tick, as init's order ensures.
    rain = emitter.get();
    addChild(std::move(emitter), -1);
}

void PianoGameScene::updateColor(float dt) {
    // Shared by every play layer; only its value modulo the width shows.
    static float offset = 0.0f;
    rain->setEndColor(randomBrightColor());
    // fmod keeps the sign of its first argument, so offset stays above -512 and at most 0: from
    // -510 a step of 5 gives -515, which becomes -3.
    offset = std::fmod(offset - kScrollSpeed * dt, kBackgroundWidth);
    if (!_background) return;
    const ui::Rect rect = _background->textureRect();
    _background->setTextureRect(ui::RectMake(offset, 0.0f, rect.size.width, rect.size.height));
}
